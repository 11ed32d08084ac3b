#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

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

/// Fetches microphone calibration files and the update channel's version file.
/// Every download has its own reply, file and callbacks, so downloads may
/// overlap; the callbacks run on the controller's (GUI) thread. A download is
/// written to a temporary file that replaces the target only once it has
/// fully succeeded, so a failed download never touches an existing file.
class download_controller : public QObject {
    Q_OBJECT

public:
    using finished_callback = std::function<void(QString)>;
    using progress_callback = std::function<void(qint64, qint64)>;
    using error_callback = std::function<void()>;

    struct callbacks {
        finished_callback on_finished;  ///< the target's full path
        progress_callback on_progress;  ///< received, total (-1 when unknown)
        error_callback on_error;
    };

    /// A calibration file shorter than this cannot be one.
    static constexpr qint64 minimum_calibration_file_size = 500;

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

    /// The common step: GET `url` into `target_path`. A body shorter than
    /// `minimum_size` bytes is a failure. When the target cannot be opened,
    /// `on_error` is called at once and nothing is requested.
    void start_download(const QUrl& url, const QString& target_path, callbacks handlers,
                        qint64 minimum_size = 0);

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

    file_controller& folders_;
    server_addresses servers_;
    QNetworkAccessManager network_manager_;
    std::vector<std::unique_ptr<transfer>> transfers_;
};

}  // namespace vyk3_qml_cpp
