// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "facade/vyk_lib.h"
#include "file_management/app_settings.h"
#include "pals/file_functions.h"
#include "pals/log_helper.h"
#include "pals/memory.h"
#include "runtime/worker_threadpool.h"

#include "bridge/core/back_end_base.h"

#include <algorithm>
#include <chrono>

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "bridge/core/qheaders.h"
#include "bridge/core/qscreen_base.h"
#include "bridge/downloads/download_controller.h"
#include "bridge/downloads/file_controller.h"
#include "bridge/preferences/application_preferences.h"
#include "bridge/shell/context.h"
#include "bridge/windows/window_controller.h"

namespace vyk3_qml_cpp {
namespace {

std::string config_folder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return QDir(folder).absolutePath().toStdString();
}

constexpr int grid_zoom_min = vyk::app_settings::grid_zoom_min;
constexpr int grid_zoom_max = vyk::app_settings::grid_zoom_max;
constexpr int grid_zoom_step = 15;

}  // namespace

back_end_base::back_end_base(const server_addresses& servers)
    : prompt(std::make_unique<qprompt>()),
      header(std::make_unique<qheaders>(this)),
      open_file(std::make_unique<vyk::file>()),
      settings_controller(std::make_shared<vyk::app_settings_controller>(config_folder())),
      preferences(std::make_unique<application_preferences>(*settings_controller)),
      file_manager(std::make_unique<vyk::file_manager>(config_folder(), worker_pool.get())),
      auto_save_writer([this](const vyk::persisted_file& project) {
          file_manager->update_auto_save(project, current_file_path);
      }),
      release_free_memory(vyk::mini_pals::release_free_memory) {
    memory_release_.setSingleShot(true);
    connect(&memory_release_, &QTimer::timeout, this, [this]() {
        if (release_free_memory) release_free_memory();
    });
    edit_wake_.setSingleShot(true);
    connect(&edit_wake_, &QTimer::timeout, this, [this]() {
        if (edit_wake_action_) edit_wake_action_();
    });
    auto_save_clock.now = []() { return std::chrono::steady_clock::now(); };
    auto_save_clock.wake_after = [this](std::chrono::steady_clock::duration delay, std::function<void()> wake) {
        edit_wake_action_ = std::move(wake);
        edit_wake_.start(
            static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(std::max(delay, delay.zero())).count()));
    };
    file_controller_ = new file_controller(this, QString::fromStdString(config_folder()));
    download_controller_ = new download_controller(*file_controller_, servers, this);
    window_controller_ = new window_controller(this, prompt.get(), library->models_by_brand(), settings_controller,
                                               file_controller_->read_license_text());
    // The popup shows the file as it is when it opens, not as it was when the
    // program started (the first launch writes the mode after that).
    connect(window_controller_, &window_controller::show_preferences_changed, this, [this]() {
        if (window_controller_->show_preferences()) preferences->refresh();
    });
    // A finished report leaves its pages and charts behind as free memory.
    qwindow_export_pdf* export_window = window_controller_->window_export_pdf();
    connect(export_window, &qwindow_export_pdf::busy_changed, this, [this, export_window]() {
        if (!export_window->busy()) memory_release_.start(memory_release_delay);
    });
    library->set_demo_mode(settings_controller->get_settings().is_demo_mode);
    // A full disk or a folder without the right to write: the user learns
    // that crash recovery and the recent list are off.
    file_manager->on_write_failure = [this, gui = gui_context()]() {
        gui->run_async([this]() { tell_unwritable(true, false); });
    };
}

void back_end_base::check_writable_folders() {
    tell_unwritable(!vyk::mini_pals::folder_takes_write(config_folder()),
                    !vyk::mini_pals::logging::LogHelper::writing_file());
}

void back_end_base::tell_unwritable(bool settings_folder, bool log_file) {
    settings_folder = settings_folder && !told_settings_folder_;
    log_file = log_file && !told_log_file_;
    if (!settings_folder && !log_file) return;
    told_settings_folder_ = told_settings_folder_ || settings_folder;
    told_log_file_ = told_log_file_ || log_file;
    QStringList parts;
    if (settings_folder) {
        parts << tr("VYK Solvane cannot write to the folder %1. Settings, recent files and crash recovery are off "
                    "until it can.")
                     .arg(QDir::toNativeSeparators(QString::fromStdString(config_folder())));
    }
    if (log_file) {
        const std::string log_path = vyk::mini_pals::logging::log_directory_file("VykLog.txt");
        parts << tr("VYK Solvane cannot write its log file %1. The log goes to the console only.")
                     .arg(QDir::toNativeSeparators(QString::fromStdString(log_path)));
    }
    const QString message = parts.join(QStringLiteral("\n\n"));
    qWarning().noquote() << message;
    show_notice_when_prompt_free(tr("Cannot write to folder"), message);
}

// A question showing keeps its place: the notice follows once it is answered,
// behind whatever its handler queued (another question, for one).
void back_end_base::show_notice_when_prompt_free(const QString& title, const QString& message) {
    if (!prompt->active()) {
        prompt->show_ok(title, message, [] {});
        return;
    }
    auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = connect(prompt.get(), &qprompt::active_changed, this, [this, watch, title, message]() {
        if (prompt->active()) return;
        disconnect(*watch);
        gui_context()->run_async([this, title, message]() { show_notice_when_prompt_free(title, message); });
    });
}

// The controllers go first, while the prompt and the settings they hold are
// still there: a download aborted now reports to a live file controller.
// Members then go in reverse declaration order: the holders of the device, the
// connection and the microphone first, the prompt last; the initializer then
// stops the library, the context, the dispatcher and the pool.
back_end_base::~back_end_base() {
    // The file manager outlives this body and may still finish a write: no
    // report of it may reach a back end that is gone.
    if (file_manager) {
        file_manager->finish_auto_save();
        file_manager->on_write_failure = nullptr;
    }
    delete window_controller_;
    window_controller_ = nullptr;
    delete download_controller_;
    download_controller_ = nullptr;
    delete file_controller_;
    file_controller_ = nullptr;
}

QAbstractListModel* back_end_base::get_application_settings() const { return preferences->rows(); }

QString back_end_base::formatted_file_path() const {
    if (current_file_path.empty()) {
        return {};
    }
    const auto slash = current_file_path.find_last_of('/');
    const std::string name = slash == std::string::npos ? current_file_path : current_file_path.substr(slash + 1);
    return QStringLiteral(" (") + QString::fromStdString(name) + QStringLiteral(")");
}

void back_end_base::set_current_file_path(std::string path) {
    current_file_path = std::move(path);
    emit formatted_file_path_changed();
}

int back_end_base::grid_zoom() const { return settings_controller->get_settings().grid_zoom; }

void back_end_base::increase_grid_zoom() {
    const int zoom = grid_zoom();
    if (zoom < grid_zoom_max) {
        settings_controller->set_grid_zoom(zoom + grid_zoom_step);
        emit grid_zoom_changed();
    }
}

void back_end_base::decrease_grid_zoom() {
    const int zoom = grid_zoom();
    if (zoom > grid_zoom_min) {
        settings_controller->set_grid_zoom(zoom - grid_zoom_step);
        emit grid_zoom_changed();
    }
}

QString back_end_base::get_application_version() const { return QStringLiteral("1.11.3"); }

QString back_end_base::get_library_version() const {
    return QString::fromUtf8(vyk::vyk_lib::version.data(), static_cast<int>(vyk::vyk_lib::version.size()));
}

// The rows edit a copy: writing the controller's record would write whatever
// was last read, without the user's edits.
void back_end_base::submit_application_settings() { preferences->submit(); }

bool back_end_base::is_wizard_mode() {
    return settings_controller->get_settings().is_professional_app_mode == vyk::app_mode::auto_mode;
}

void back_end_base::open_website(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

void back_end_base::prompt_updates_available(const QString& current, const QString& newer) {
    if (prompt->active()) {
        return;
    }
    const bool beta = settings_controller->get_settings().beta_update;
    const QString title = beta ? tr("Beta Update Available") : tr("Update Avalaible");
    const QString message =
        (beta ? tr("There is a beta update availble for VYK Solvane. Press 'Download' to update from version %1 "
                   "to version %2.")
              : tr("There is an update availble for VYK Solvane. Press 'Download' to update from version %1 to "
                   "version %2."))
            .arg(current, newer);
    const QUrl page = download_controller_ ? download_controller_->installer_page(beta) : QUrl();
    prompt->show(
        title, message, tr("Download"), [page]() { QDesktopServices::openUrl(page); }, tr("Cancel"), [] {}, QString(),
        [] {});
}

void back_end_base::load_views() {
    if (!engine) {
        return;
    }
    engine->load(QUrl(QStringLiteral("qrc:/views/windows/VYK.qml")));
    engine->load(QUrl(QStringLiteral("qrc:/views/windows/AppModeSelection.qml")));
}

void back_end_base::new_file_clicked() {
    reset_project();
    set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT, nullptr);
}

void back_end_base::quick_measure_clicked() {
    reset_project();
    set_current_quick_measure_state(QUICK_MEASURE_STATE::DISCOVERY);
}

void back_end_base::erase_eq_clicked() {
    reset_project();
    set_current_reset_equalization_state(RESET_EQUALIZATION_STATE::DISCOVERY);
}

void back_end_base::go_to_firmware_update() { set_current_firmware_update_state(FIRMWARE_UPDATE_STATE::DISCOVERY); }

void back_end_base::go_to_pairing_tool() { set_current_pairing_tool_state(PAIRING_TOOL_STATE::DISCOVERY); }

void back_end_base::go_to_data_terminal() { set_current_data_terminal_state(DATA_TERMINAL_STATE::DISCOVERY); }

void back_end_base::reset_project(bool another_project) {
    // Assigned in place: screens keep a reference to the open project.
    *open_file = vyk::file();
    // An empty project has no file: a Save must ask for a name rather than
    // write over the file of a project that is no longer open.
    if (!current_file_path.empty()) set_current_file_path({});
    selected_device.reset();
    microphone.reset();
    device_connection.reset();
    in_detour = false;
    emit project_reset();
    if (another_project) {
        emit another_project_started();
    }
}

void back_end_base::set_device_connection(std::shared_ptr<vyk::connection_holder> connection) {
    device_connection = std::move(connection);
}

void back_end_base::set_microphone(std::shared_ptr<vyk::microphone_handle> handle) { microphone = std::move(handle); }

}  // namespace vyk3_qml_cpp

#include "moc_back_end_base.cpp"
