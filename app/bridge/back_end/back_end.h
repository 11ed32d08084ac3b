#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include <QString>
#include <QUrl>

#include "bridge/back_end/back_end_model_impl.h"

namespace vyk {
struct recovered_work;
enum class own_file_kind;
}

namespace vyk3_qml_cpp {

/// The back end as QML sees it, published as "back_end_singleton": the state
/// machine and the screens below, and the project commands here (open, save,
/// save as, close, quit, recent files, update check), each of which asks
/// before unsaved wizard work would be lost.
class back_end : public back_end_model_impl {
    Q_OBJECT
    Q_PROPERTY(bool show_save_as READ show_save_as WRITE set_show_save_as NOTIFY show_save_as_changed)
    Q_PROPERTY(QUrl last_used_file_path READ last_used_file_path WRITE set_last_used_file_path NOTIFY
                   last_used_file_path_changed)

public:
    /// Offers an auto-saved project left by an earlier run.
    /// `servers` are the download servers (the compiled-in ones by default).
    explicit back_end(const server_addresses& servers = {});
    ~back_end() override;

    bool show_save_as() const noexcept { return show_save_as_; }
    /// Always announced, also when unchanged: QML re-opens the dialog on it.
    void set_show_save_as(bool show);
    /// Where the file dialogs start: the folder last used while it exists,
    /// else the documents folder (else home).
    QUrl last_used_file_path() const;
    /// Also kept in the settings (as a local path), so that the dialogs open
    /// there next time.
    void set_last_used_file_path(const QUrl& url);

    /// Shows the save dialog; `completion` runs once a save under the chosen
    /// name has succeeded.
    void go_to_save_as_window(std::function<void()> completion);

    /// The file the save dialog proposes: the file last chosen in it for the
    /// open project (in the folder the dialogs start in when its own folder
    /// is not there), else the name of the project's own file in the folder
    /// the dialogs start in; never one of the program's own files, nor a
    /// name refused as naming no file (empty: nothing to propose).
    Q_INVOKABLE QUrl proposed_save_file() const;

    /// As File > Close: asks whether to save unsaved wizard work first.
    void close_project() override { go_to_close_vyk_file(); }

    /// True while the auto-saved project offered at start still waits to be
    /// saved under a name.
    bool auto_save_pending() const { return pending_auto_save_.valid(); }

    /// Ends the event loop; replaceable so that quitting can be observed.
    std::function<void()> quit_application;

public slots:
    /// Opens the project at `file_path`, asking first whether to save
    /// unsaved wizard work; one of the program's own files is refused with
    /// the reason. Without such work, while the offer of an earlier run's
    /// work waits for its answer (a file named on the command line at
    /// start), the project waits too: it opens once that work was saved
    /// under a name or discarded and no other work is offered, or once its
    /// save was cancelled or failed (the work then stays aside for the next
    /// start).
    void go_to_open_file(const QString& file_path);
    /// The open dialog's choice: as above, and the folder of a file not
    /// refused becomes the one the file dialogs start in.
    void go_to_open_file(const QUrl& url);
    void go_to_save();
    void go_to_save_as_window();
    /// The save dialog's choice. One of the program's own files is refused
    /// with the reason and the dialog comes back; any other folder becomes
    /// the one the file dialogs start in.
    void go_to_save_as(const QUrl& file_path);
    void save_as_dismissed();
    void go_to_close_vyk_file();
    /// The window's close request; true when the window may close. With
    /// unsaved wizard work it asks whether to save first, unless a message
    /// or question shows: that one is answered first (false, nothing asked).
    bool go_to_quit();
    void go_remove_recent_file(const QString& file_path);
    void check_for_updates();

signals:
    void show_save_as_changed();
    void last_used_file_path_changed();

private:
    bool has_unsaved_work() const;
    /// The program's own file that a save to `path` would write, with its
    /// kind: the name given, or the one the save writes ("auto_save" writes
    /// "auto_save.vyk3"); none when it writes no such file.
    std::optional<std::pair<std::string, vyk::own_file_kind>> own_file_written(const QString& path) const;
    /// go_to_open_file; false when the file was refused as one of the
    /// program's own.
    bool open_unless_own_file(const QString& file_path);
    /// Asks again to open the project that waited for the answer to the
    /// offer (see go_to_open_file).
    void open_after_offer();
    /// The folder of `chosen` becomes last_used_file_path.
    void remember_dialog_folder(const QUrl& chosen);
    void open_now(const std::string& path);
    void launch_then_open(const std::string& path);
    void close_now();
    void queue_close_now();
    void quit_now();
    void save_then(std::function<void()> then, std::function<void()> on_failure);
    /// Saves the open project to `path`; on a failure the message names the
    /// path and the reason, and its "OK" runs `on_failure`.
    bool save_or_say_why(const std::string& path, std::function<void()> on_failure);
    void show_save_failed(const std::string& path, const QString& reason, std::function<void()> on_ok);
    void save_as_now(const std::string& path);
    void refresh_recent_files();
    void queue(std::function<void()> task);
    /// Offers the auto-save at `path`, or the newest recovered one when
    /// `path` is empty (none: nothing is asked).
    void offer_auto_save(std::string path);
    /// Asks whether to save or discard the offered auto-save.
    void ask_about_offered_auto_save();
    /// The offer's message: which project the work belongs to (or that it
    /// was never saved) and when it was written, then the question.
    static QString recovered_work_text(const vyk::recovered_work& work);
    void forget_offered_auto_save();

    std::future<vyk::persisted_file> pending_auto_save_;
    // The recovered auto-save whose project `pending_auto_save_` reads: it is
    // deleted once that project was saved under a name, or discarded.
    std::string offered_auto_save_;
    // The offer was shown and neither "Save" nor "Discard" was pressed: the
    // refusal of one of the program's own files, shown over it, brings it
    // back.
    bool offer_unanswered_ = false;
    // The project asked to be opened while the offer waited for its answer.
    std::string open_after_offer_;
    // The file last chosen in the save dialog for the open project, unless
    // it was refused as one of the program's own files or as no file's name.
    QString typed_save_path_;
    std::function<void()> save_as_completion_;
    bool show_save_as_ = false;
    QUrl last_used_file_path_;
};

}  // namespace vyk3_qml_cpp
