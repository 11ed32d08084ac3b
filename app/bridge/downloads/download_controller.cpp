/*
 * Fetches calibration and version files over HTTP into target files, one transfer record per
 * download. start_download builds the record (save file, reply, two timers) and keeps it in
 * transfers_; the reply's signals reach the slots, which find the record by sender. Each record
 * leaves the list exactly once, through downloadFinished or abandon, and always before its
 * callback runs. Late signals, timer expiries and metadata for a record already off the list are
 * ignored. A download is stored only when its save file commits, after every size and status check
 * has passed.
 */
#include "bridge/downloads/download_controller.h"

#include "bridge/downloads/file_controller.h"

#include <QDebug>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <utility>

namespace vyk3_qml_cpp {

namespace {

QUrl endpoint(const QUrl& base, const QString& path, const QUrlQuery& query) {
    QUrl url = base;
    QString prefix = base.path();
    while (prefix.endsWith(QLatin1Char('/'))) prefix.chop(1);
    url.setPath(prefix + path);
    url.setQuery(query);
    return url;
}

// The value of the "build" query item: "beta" or "current".
QString channel(bool beta) { return beta ? QStringLiteral("beta") : QStringLiteral("current"); }

// Only these 3xx codes count as redirects; 300 and 304 fall through to the status check in
// downloadFinished.
bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

// A single-shot QTimer whose timeout runs `expired` with the timer itself as context, so
// destroying the qt_timer also ends the connection.
class qt_timer final : public download_timer {
public:
    explicit qt_timer(std::function<void()> expired) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(expired));
    }
    void start(std::chrono::milliseconds after) override { timer_.start(after); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace

QUrl server_addresses::default_calibration_server() { return QUrl(QStringLiteral(VYK_CALIBRATION_SERVER)); }
QUrl server_addresses::default_update_server() { return QUrl(QStringLiteral(VYK_UPDATE_SERVER)); }

struct download_controller::transfer {
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QSaveFile> file;
    QString target;
    callbacks handlers;
    qint64 minimum_size = 0;
    qint64 maximum_size = 0;
    // Bytes actually written so far, checked against both size limits.
    qint64 written = 0;
    std::chrono::milliseconds stall_limit{0};
    /// Restarted by every byte that arrives.
    std::unique_ptr<download_timer> stall;
    std::unique_ptr<download_timer> total;
};

download_controller::download_controller(file_controller& folders, server_addresses servers, QObject* parent)
    : QObject(parent),
      folders_(folders),
      servers_(std::move(servers)),
      make_timer_([](std::function<void()> expired) { return std::make_unique<qt_timer>(std::move(expired)); }) {
    // Redirects are never followed, so a 3xx answer finishes as it is and is then reported as a
    // failure.
    network_manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

download_controller::~download_controller() {
    // Unfinished downloads end silently: their temporary files are discarded
    // and no callback runs into an owner that is going away.
    for (const auto& t : transfers_) {
        // Disconnected before the abort so that the abort's signals reach none of the slots.
        disconnect(t->reply, nullptr, this, nullptr);
        t->reply->abort();
        t->file->cancelWriting();
    }
}

// Compares code units against '0'..'9', so non-ASCII digits fail. For example, "012345" passes,
// while "12345" and "12345a" fail.
bool download_controller::is_valid_serial(const QString& serial) {
    return serial.size() == 6 &&
           std::all_of(serial.begin(), serial.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QUrl download_controller::calibration_file_url(const QString& serial) const {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("serial"), serial);
    // For example, serial "123456" gives ".../downloads/cal.php?serial=123456".
    return endpoint(servers_.calibration, QStringLiteral("/downloads/cal.php"), query);
}

QUrl download_controller::version_file_url(bool beta) const {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("build"), channel(beta));
    return endpoint(servers_.update, QStringLiteral("/downloads/current.php"), query);
}

QUrl download_controller::installer_page(bool beta) const {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("build"), channel(beta));
    // The same endpoint as the version file, with "os=win64" added after the build channel.
    query.addQueryItem(QStringLiteral("os"), QStringLiteral("win64"));
    return endpoint(servers_.update, QStringLiteral("/downloads/current.php"), query);
}

void download_controller::download_calibration_file(const QString& serial, finished_callback on_finished,
                                                    progress_callback on_progress, error_callback on_error) {
    // Checked before the serial is put into a file name or an address.
    if (!is_valid_serial(serial)) {
        qWarning().noquote() << "ERROR: not a calibration serial number:" << serial;
        if (on_error) on_error();
        return;
    }
    const QString target = folders_.calibration_folder + QStringLiteral("/") + serial + QStringLiteral(".") +
                           folders_.calibration_extension;
    // The calibration file must hold at least minimum_calibration_file_size bytes, and at most the
    // current calibration limit.
    start_download(calibration_file_url(serial), target,
                   {std::move(on_finished), std::move(on_progress), std::move(on_error)},
                   minimum_calibration_file_size, limits_.calibration_file_bytes);
}

void download_controller::check_for_updates(bool beta, finished_callback on_finished,
                                            progress_callback on_progress, error_callback on_error) {
    // A version file has no minimum size.
    start_download(version_file_url(beta), folders_.temp_folder + QStringLiteral("/version.json"),
                   {std::move(on_finished), std::move(on_progress), std::move(on_error)}, 0,
                   limits_.version_file_bytes);
}

void download_controller::start_download(const QUrl& url, const QString& target_path, callbacks handlers,
                                         qint64 minimum_size, qint64 maximum_size) {
    auto t = std::make_unique<transfer>();
    t->target = target_path;
    t->handlers = std::move(handlers);
    t->minimum_size = minimum_size;
    t->maximum_size = maximum_size;
    // Only logged: the existing file stays as it is until a commit replaces it.
    if (QFile::exists(target_path)) {
        qDebug() << "Output exists over-writting";
    }
    t->file = std::make_unique<QSaveFile>(target_path);
    // On failure the record is dropped before it is listed, so on_error runs synchronously and no
    // request is made.
    if (!t->file->open(QIODevice::WriteOnly)) {
        qWarning().noquote().nospace() << "Problem opening save file: " << t->file->errorString();
        if (t->handlers.on_error) t->handlers.on_error();
        return;
    }
    qDebug().noquote().nospace() << "download file " << url.toString();
    qDebug().nospace() << "Support SSL: " << QSslSocket::supportsSsl();
    qDebug().noquote().nospace() << "sslLibraryBuildVersionString: " << QSslSocket::sslLibraryBuildVersionString();
    qDebug().noquote().nospace() << "sslLibraryVersionString " << QSslSocket::sslLibraryVersionString();

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    t->reply = network_manager_.get(request);
    connect(t->reply, &QNetworkReply::downloadProgress, this, &download_controller::downloadProgress);
    connect(t->reply, &QNetworkReply::finished, this, &download_controller::downloadFinished);
    connect(t->reply, &QNetworkReply::readyRead, this, &download_controller::downloadReadyRead);
    // The lambdas below capture this raw pointer. They are owned by the record's timers, or
    // abandon looks the pointer up before use.
    transfer* const raw = t.get();
    // A body announced larger than the limit is not waited for.
    connect(t->reply, &QNetworkReply::metaDataChanged, this, [this, raw] {
        const QVariant length = raw->reply->header(QNetworkRequest::ContentLengthHeader);
        // For example, with a 4 KiB limit, a Content-Length of 10000 ends the transfer before any
        // body arrives.
        if (length.isValid() && length.toLongLong() > raw->maximum_size) {
            abandon(raw, QStringLiteral("announced %1 bytes, more than %2").arg(length.toLongLong()).arg(raw->maximum_size));
        }
    });
    // These int copies serve only the failure messages; the timers receive the chrono values.
    const auto stall_ms = static_cast<int>(limits_.stall.count());
    const auto total_ms = static_cast<int>(limits_.total.count());
    t->stall_limit = limits_.stall;
    t->stall = make_timer_([this, raw, stall_ms] { abandon(raw, QStringLiteral("no data for %1 ms").arg(stall_ms)); });
    t->total = make_timer_(
        [this, raw, total_ms] { abandon(raw, QStringLiteral("not finished within %1 ms").arg(total_ms)); });
    // Both timers start before any answer, so a server that never replies is caught by the stall
    // limit.
    t->stall->start(limits_.stall);
    t->total->start(limits_.total);
    qDebug().noquote() << "Downloading" << url.toString() << "to" << target_path;
    // Listed only once fully set up; downloads_in_flight counts it from here.
    transfers_.push_back(std::move(t));
}

// An empty read neither restarts the stall timer nor counts.
bool download_controller::take_in(transfer& t) {
    const QByteArray bytes = t.reply->readAll();
    if (bytes.isEmpty()) return true;
    t.stall->start(t.stall_limit);
    // Checked before writing, so no byte past the limit reaches the file. For example, with a
    // limit of 4096, 4000 bytes written and a 200-byte chunk give 4200 and the transfer is
    // abandoned.
    if (t.written + bytes.size() > t.maximum_size) {
        abandon(&t, QStringLiteral("larger than %1 bytes").arg(t.maximum_size));
        return false;
    }
    // A failed write is remembered by the save file and fails its commit.
    const qint64 n = t.file->write(bytes);
    // write returns -1 on failure, which must not lower the count.
    if (n > 0) t.written += n;
    return true;
}

void download_controller::abandon(transfer* found, const QString& reason) {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(), [found](const auto& p) { return p.get() == found; });
    // A timer or metadata signal may name a record already finished or abandoned; that is a no-op.
    if (it == transfers_.end()) return;
    // Off the list and deaf to its reply before anything runs, so that the
    // abort's own finished signal and a callback that starts the next
    // download find nothing of it.
    const std::unique_ptr<transfer> t = take_transfer(found);
    t->stall->stop();
    t->total->stop();
    disconnect(t->reply, nullptr, this, nullptr);
    t->reply->abort();
    // Deferred, since abandon may run inside one of the reply's own signals.
    t->reply->deleteLater();
    // The temporary file is discarded and the target is left untouched.
    t->file->cancelWriting();
    qWarning().noquote() << "ERROR: Download Failed:" << reason << t->target;
    if (t->handlers.on_error) t->handlers.on_error();
}

// Null for a reply that is no longer listed, which is how each slot ignores signals that arrive
// after the end.
download_controller::transfer* download_controller::transfer_of(QObject* reply) const {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [reply](const auto& t) { return t->reply == reply; });
    return it == transfers_.end() ? nullptr : it->get();
}

// Callers pass only a record they have just found in the list.
std::unique_ptr<download_controller::transfer> download_controller::take_transfer(transfer* t) {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(), [t](const auto& p) { return p.get() == t; });
    std::unique_ptr<transfer> owned = std::move(*it);
    transfers_.erase(it);
    return owned;
}

void download_controller::downloadProgress(qint64 bytesReceived, qint64 bytesTotal) {
    transfer* t = transfer_of(sender());
    if (t == nullptr) return;
    qDebug().noquote().nospace() << "Progress: " << bytesReceived << "/" << bytesTotal << " bytes";
    if (t->handlers.on_progress) t->handlers.on_progress(bytesReceived, bytesTotal);
}

// A false result needs nothing more here: take_in has already reported the failure.
void download_controller::downloadReadyRead() {
    transfer* t = transfer_of(sender());
    if (t == nullptr) return;
    take_in(*t);
}

void download_controller::downloadFinished() {
    transfer* found = transfer_of(sender());
    if (found == nullptr) return;
    // Bytes still buffered are taken in first; if they break the size limit, the transfer has
    // already been abandoned.
    if (!take_in(*found)) return;
    // Off the list before any callback runs, so that a callback may start the
    // next download.
    const std::unique_ptr<transfer> t = take_transfer(found);
    t->stall->stop();
    t->total->stop();
    // Deletion waits for the event loop, so the reply's status and error are still readable below.
    t->reply->deleteLater();

    // Zero when the reply carries no HTTP status, which the 2xx check below lets pass.
    const int status = t->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = false;
    // The size is checked first, so a short error page of a failed request is reported as too
    // small.
    if (t->written < t->minimum_size) {
        qWarning().noquote() << "ERROR: Calibration File size < 500" << t->target;
    } else if (t->reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "ERROR: Download Failed:" << t->reply->errorString();
    } else if (is_redirect(status)) {
        qWarning() << "ERROR: url redirected";
    } else if (status != 0 && (status < 200 || status > 299)) {
        // Neither an error nor a redirect for Qt (300, 304): still no file.
        qWarning() << "ERROR: Download Failed: HTTP status" << status;
    } else if (!t->file->commit()) {
        qWarning().noquote() << "ERROR: Download Failed:" << t->file->errorString();
    } else {
        ok = true;
    }
    if (!ok) {
        t->file->cancelWriting();
        if (t->handlers.on_error) t->handlers.on_error();
        return;
    }
    qDebug() << "Download succeeded";
    // Runs after the record is off the list, so it may start another download at once.
    if (t->handlers.on_finished) t->handlers.on_finished(t->target);
}

}  // namespace vyk3_qml_cpp

#include "moc_download_controller.cpp"
