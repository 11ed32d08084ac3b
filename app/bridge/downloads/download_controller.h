#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace vyk3_qml_cpp {

class file_controller;

/// Base addresses (scheme, host, optional port and path prefix) of the two
/// servers the program fetches from. The defaults are compiled in from the
/// build's VYK_CALIBRATION_SERVER and VYK_UPDATE_SERVER.
struct server_addresses {
    QUrl calibration = default_calibration_server();
    QUrl update = default_update_server();

    static QUrl default_calibration_server();
    static QUrl default_update_server();
};

/// How large and how long a download may get before it is ended as failed,
/// so that a server that sends without end or stops sending cannot fill the
/// disk or keep the screen waiting.
struct download_limits {
    /// A calibration file holds 24 bytes per point and 28 more: a
    /// 1/25-octave table from 5 Hz to 24 kHz is under 8 KB, so 256 KiB
    /// leaves room for over 10,000 points.
    qint64 calibration_file_bytes = 256 * 1024;
    /// A version file is one version text of a few bytes.
    qint64 version_file_bytes = 4 * 1024;
    /// A transfer that brings no byte for this long (also while it waits for
    /// the server's first answer) has stalled.
    std::chrono::milliseconds stall{30000};
    /// A transfer ends at the latest this long after it was started, however
    /// slowly bytes keep coming.
    std::chrono::milliseconds total{120000};
};

/// A one-shot timer of a download's time limits.
class download_timer {
public:
    virtual ~download_timer() = default;
    /// Fires once, `after` from now, unless started again or stopped first;
    /// starting it again replaces the earlier time.
    virtual void start(std::chrono::milliseconds after) = 0;
    virtual void stop() = 0;
};

/// Fetches microphone calibration files and the update channel's version file.
/// Every download has its own reply, file and callbacks, so downloads may
/// overlap; the callbacks run on the controller's (GUI) thread. A download is
/// written to a temporary file that replaces the target only once it has
/// fully succeeded, so a failed download never touches an existing file.
/// A download that grows past its size limit, stalls or takes too long
/// (`download_limits`) is aborted and reported like any failed one.
class download_controller : public QObject {
    Q_OBJECT

public:
    using finished_callback = std::function<void(QString)>;
    using progress_callback = std::function<void(qint64, qint64)>;
    using error_callback = std::function<void()>;
    /// Makes a stopped timer that calls `expired` on the controller's thread.
    using timer_factory = std::function<std::unique_ptr<download_timer>(std::function<void()> expired)>;

    struct callbacks {
        finished_callback on_finished;  ///< the target's full path
        progress_callback on_progress;  ///< received, total (-1 when unknown)
        error_callback on_error;
    };

    /// A calibration file shorter than this cannot be one.
    static constexpr qint64 minimum_calibration_file_size = 500;
    /// The size limit of a download that names none.
    static constexpr qint64 default_maximum_size = 1024 * 1024;

    explicit download_controller(file_controller& folders, server_addresses servers = {},
                                 QObject* parent = nullptr);
    ~download_controller() override;

    /// Exactly six ASCII digits: the only serial numbers that reach a path or
    /// an address.
    static bool is_valid_serial(const QString& serial);

    /// Downloads "<serial>.cal" into the calibration folder. Any other serial
    /// than six ASCII digits calls `on_error` at once, before any request.
    void download_calibration_file(const QString& serial, finished_callback on_finished,
                                   progress_callback on_progress, error_callback on_error);

    /// Downloads the version file of the beta or the current channel into the
    /// temp folder's "version.json".
    void check_for_updates(bool beta, finished_callback on_finished, progress_callback on_progress,
                           error_callback on_error);

    /// The page the user downloads the installer of a channel from.
    QUrl installer_page(bool beta) const;

    QUrl calibration_file_url(const QString& serial) const;
    QUrl version_file_url(bool beta) const;

    /// Replaces the limits of the downloads started from now on.
    void set_limits(const download_limits& limits) { limits_ = limits; }
    const download_limits& limits() const noexcept { return limits_; }

    /// Replaces the timers of the downloads started from now on: Qt timers
    /// by default, which a test may replace by timers on a clock of its own.
    void set_timers(timer_factory make) { make_timer_ = std::move(make); }

    /// The common step: GET `url` into `target_path`. A body shorter than
    /// `minimum_size` bytes or longer than `maximum_size` bytes is a failure.
    /// When the target cannot be opened, `on_error` is called at once and
    /// nothing is requested.
    void start_download(const QUrl& url, const QString& target_path, callbacks handlers, qint64 minimum_size = 0,
                        qint64 maximum_size = default_maximum_size);

    /// Downloads started and not yet finished.
    int downloads_in_flight() const { return static_cast<int>(transfers_.size()); }

private slots:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();
    void downloadReadyRead();

private:
    struct transfer;

    transfer* transfer_of(QObject* reply) const;
    std::unique_ptr<transfer> take_transfer(transfer* t);
    /// Takes in what the reply has; false (after ending the transfer as
    /// failed) when that brings it past its size limit.
    bool take_in(transfer& t);
    /// Ends a transfer still in flight as failed: the request is aborted,
    /// nothing is stored and the error callback runs.
    void abandon(transfer* t, const QString& reason);

    file_controller& folders_;
    server_addresses servers_;
    download_limits limits_;
    timer_factory make_timer_;
    QNetworkAccessManager network_manager_;
    std::vector<std::unique_ptr<transfer>> transfers_;
};

}  // namespace vyk3_qml_cpp
