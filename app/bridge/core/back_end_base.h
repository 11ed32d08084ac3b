#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QTimer>

#include "bridge/core/back_end_initializer.h"
// Whole, not declared: the `header` property hands QML a qheaders*, whose
// meta type is made only for a complete class.
#include "bridge/core/qheaders.h"
#include "bridge/downloads/download_controller.h"
#include "bridge/enums/qml_enums.h"
#include "bridge/widgets/qprompt.h"
#include "bridge/windows/window_controller.h"
#include "file_management/app_settings_controller.h"
#include "file_management/file_manager.h"
#include "file_management/project_record.h"

class QQmlApplicationEngine;

namespace vyk {
class dev_info_t;
struct connection_holder;
struct microphone_handle;
class speaker_profile;
}  // namespace vyk

namespace vyk3_qml_cpp {

class qscreen_base;
class application_preferences;
class file_controller;
class download_controller;

using APP_STATE = APP_STATE_WRAPPER::APP_STATE;
using RUN_VYK_STATE = RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE;
using QUICK_MEASURE_STATE = QUICK_MEASURE_STATE_WRAPPER::QUICK_MEASURE_STATE;
using RESET_EQUALIZATION_STATE = RESET_EQUALIZATION_STATE_WRAPPER::RESET_EQUALIZATION_STATE;
using FIRMWARE_UPDATE_STATE = FIRMWARE_UPDATE_STATE_WRAPPER::FIRMWARE_UPDATE_STATE;
using PAIRING_TOOL_STATE = PAIRING_TOOL_STATE_WRAPPER::PAIRING_TOOL_STATE;
using DATA_TERMINAL_STATE = DATA_TERMINAL_STATE_WRAPPER::DATA_TERMINAL_STATE;

/// One wizard screen registered for its step.
struct run_vyk_screen_entry {
    std::function<void()> action;
    qscreen_base* screen = nullptr;
    RUN_VYK_STATE state = RUN_VYK_STATE::DISCOVERY;
};

/// The back end's state machine and the parts every screen shares: the prompt,
/// the wizard headers, the open project, the settings, the file manager and the
/// device, connection and microphone chosen on the screens.
///
/// The application is in one APP_STATE at a time and each flow in one
/// sub-state; every change asks the current screen whether it may be left,
/// deactivates it, publishes the change and activates the screen registered
/// for the new state. Everything here runs on the GUI thread.
class back_end_base : public QObject, public back_end_initializer {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qprompt* prompt READ get_prompt CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::window_controller* window_controller READ get_window_controller CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qheaders* header READ get_header NOTIFY header_changed)
    Q_PROPERTY(QAbstractListModel* application_settings READ get_application_settings NOTIFY
                   application_settings_changed)
    Q_PROPERTY(APP_STATE_WRAPPER::APP_STATE current_state READ get_current_state NOTIFY current_state_changed)
    Q_PROPERTY(RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE run_vyk_state READ get_run_vyk_state NOTIFY
                   current_run_vyk_state_changed)
    Q_PROPERTY(QUICK_MEASURE_STATE_WRAPPER::QUICK_MEASURE_STATE quick_measure_state READ get_quick_measure_state
                   NOTIFY current_quick_measure_state_changed)
    Q_PROPERTY(RESET_EQUALIZATION_STATE_WRAPPER::RESET_EQUALIZATION_STATE reset_equalization_state READ
                   get_reset_equalization_state NOTIFY current_reset_equalization_state_changed)
    Q_PROPERTY(FIRMWARE_UPDATE_STATE_WRAPPER::FIRMWARE_UPDATE_STATE firmware_update_state READ
                   get_firmware_update_state NOTIFY current_firmware_update_state_changed)
    Q_PROPERTY(PAIRING_TOOL_STATE_WRAPPER::PAIRING_TOOL_STATE pairing_tool_state READ get_pairing_tool_state NOTIFY
                   current_pairing_tool_state_changed)
    Q_PROPERTY(DATA_TERMINAL_STATE_WRAPPER::DATA_TERMINAL_STATE data_terminal_state READ get_data_terminal_state
                   NOTIFY current_data_terminal_state_changed)
    Q_PROPERTY(QString formatted_file_path READ formatted_file_path NOTIFY formatted_file_path_changed)
    Q_PROPERTY(int grid_zoom READ grid_zoom NOTIFY grid_zoom_changed)

public:
    /// `servers` are the download servers (the compiled-in ones by default).
    explicit back_end_base(const server_addresses& servers = {});
    ~back_end_base() override;

    // State changes (the screens, the headers and the project commands use them).

    /// Subject to the leave protocol; `done` runs after the change, and is
    /// dropped with the change when the current screen is busy.
    void set_current_state(APP_STATE state, std::function<void()> done);
    /// Subject to the leave protocol; switches to RUN_VYK. A null profile keeps
    /// the current one.
    void set_current_run_vyk_state(RUN_VYK_STATE step, const vyk::speaker_profile* profile);
    /// The wizard screens' Continue.
    void navigate_forward();
    /// The wizard screens' Cancel and the discovery screen's back button.
    /// From the calculation it returns to the step the calculation was asked
    /// from; a wizard road that leads out of the project closes it through
    /// close_project.
    void navigate_back();
    /// Leaves the wizard's project for the launch screen. Here at once; the
    /// back end with the project commands asks first, as File > Close does,
    /// whether to save unsaved wizard work.
    virtual void close_project();
    /// The step the current speaker profile has reached.
    void go_to_profile_progress();
    // Tool sub-states change at once: no busy check, no leave request.
    void set_current_quick_measure_state(QUICK_MEASURE_STATE state);
    void set_current_reset_equalization_state(RESET_EQUALIZATION_STATE state);
    void set_current_firmware_update_state(FIRMWARE_UPDATE_STATE state);
    void set_current_pairing_tool_state(PAIRING_TOOL_STATE state);
    void set_current_data_terminal_state(DATA_TERMINAL_STATE state);
    /// Empty project, no file, no device, connection or microphone, no detour.
    /// `another_project` is false when a screen only clears what it shows
    /// (the launch screen on each activation): nothing new was started.
    void reset_project(bool another_project = true);
    void set_device_connection(std::shared_ptr<vyk::connection_holder> connection);
    void set_microphone(std::shared_ptr<vyk::microphone_handle> handle);
    /// Runs `action` once the current screen may be left (dropped while it is busy).
    void leave_current_screen_then(std::function<void()> action);
    /// Stores the open project's path and announces the changed display text.
    void set_current_file_path(std::string path);
    /// The work a save writes: the open project, or, when the current screen
    /// holds work it has not stored in it yet, that work laid over a copy of
    /// its saved part, made in `copy`. Every save and the auto-save write
    /// what this gives.
    const vyk::file& work_to_save(std::optional<vyk::file>& copy) const;
    /// Writes that work to the auto-save on the worker pool once the project
    /// is past its configuration: on every step change, as the measurement
    /// step finishes each position, and after edits within a step (see
    /// work_edited).
    void auto_save();
    /// A step's work changed (a row of its cards took another value): the
    /// auto-save follows once the edits pause for `edit_quiet_time`, and no
    /// later than `edit_longest_delay` after the first edit not yet written.
    /// A step change writes the auto-save anyway and ends the wait. While the
    /// current screen is busy (storing its work in the project on the pool)
    /// the write waits another quiet time. GUI thread.
    void work_edited();
    /// Offers the newer release `newer` over `current`, unless a prompt is
    /// showing: an update offer never hides another question.
    void prompt_updates_available(const QString& current, const QString& newer);

    /// Tells the user, once per run each, that the settings folder cannot be
    /// written (settings, recent files and crash recovery are off until it
    /// can) or that the log file cannot be (the log goes to the console
    /// only). The notice waits while the prompt shows another question.
    void tell_unwritable(bool settings_folder, bool log_file);
    /// Looks whether the settings folder takes a write and whether the log
    /// goes to its file, and tells the user when not.
    void check_writable_folders();

    /// Loads the main window and the mode-selection window into `engine`.
    void load_views();

    // QML property readers.
    qprompt* get_prompt() const noexcept { return prompt.get(); }
    window_controller* get_window_controller() const noexcept { return window_controller_; }
    qheaders* get_header() const noexcept { return header.get(); }
    /// The preferences list, or the program-wide empty list while none was built.
    QAbstractListModel* get_application_settings() const;
    APP_STATE get_current_state() const noexcept { return current_state; }
    RUN_VYK_STATE get_run_vyk_state() const noexcept { return run_vyk_state; }
    QUICK_MEASURE_STATE get_quick_measure_state() const noexcept { return quick_measure_state; }
    RESET_EQUALIZATION_STATE get_reset_equalization_state() const noexcept { return reset_equalization_state; }
    FIRMWARE_UPDATE_STATE get_firmware_update_state() const noexcept { return firmware_update_state; }
    PAIRING_TOOL_STATE get_pairing_tool_state() const noexcept { return pairing_tool_state; }
    DATA_TERMINAL_STATE get_data_terminal_state() const noexcept { return data_terminal_state; }
    QString formatted_file_path() const;
    int grid_zoom() const;

    // Declaration order is destruction order (reversed): see the destructor.
    std::unique_ptr<qprompt> prompt;
    std::unique_ptr<qheaders> header;
    std::vector<std::pair<APP_STATE, qscreen_base*>> app_screens;
    std::vector<run_vyk_screen_entry> run_vyk_screens;
    std::vector<std::pair<QUICK_MEASURE_STATE, qscreen_base*>> quick_measure_screens;
    std::vector<std::pair<RESET_EQUALIZATION_STATE, qscreen_base*>> reset_equalization_screens;
    std::vector<std::pair<FIRMWARE_UPDATE_STATE, qscreen_base*>> firmware_update_screens;
    std::vector<std::pair<PAIRING_TOOL_STATE, qscreen_base*>> pairing_tool_screens;
    std::vector<std::pair<DATA_TERMINAL_STATE, qscreen_base*>> data_terminal_screens;
    APP_STATE current_state = APP_STATE::INVALID;
    RUN_VYK_STATE run_vyk_state = RUN_VYK_STATE::DISCOVERY;
    // The detour record: the steps still to visit are taken from the back of
    // `detour_pending`, whose last element is the step shown.
    bool in_detour = false;
    std::vector<RUN_VYK_STATE> detour_pending;
    RUN_VYK_STATE detour_target = RUN_VYK_STATE::DISCOVERY;
    std::vector<RUN_VYK_STATE> detour_visited;
    // The step, and its speaker profile, that the calculation was entered
    // from: where the calculation's Cancel returns to.
    RUN_VYK_STATE calculation_origin = RUN_VYK_STATE::TARGETS;
    const vyk::speaker_profile* calculation_origin_profile = nullptr;
    QUICK_MEASURE_STATE quick_measure_state = QUICK_MEASURE_STATE::DISCOVERY;
    RESET_EQUALIZATION_STATE reset_equalization_state = RESET_EQUALIZATION_STATE::DISCOVERY;
    FIRMWARE_UPDATE_STATE firmware_update_state = FIRMWARE_UPDATE_STATE::DISCOVERY;
    PAIRING_TOOL_STATE pairing_tool_state = PAIRING_TOOL_STATE::DISCOVERY;
    DATA_TERMINAL_STATE data_terminal_state = DATA_TERMINAL_STATE::DISCOVERY;
    qscreen_base* current_screen = nullptr;
    std::unique_ptr<vyk::file> open_file;
    std::shared_ptr<vyk::app_settings_controller> settings_controller;
    // The preferences popup's rows, over the settings controller above.
    std::unique_ptr<application_preferences> preferences;
    std::unique_ptr<vyk::file_manager> file_manager;
    // QObject children of the back end, deleted by its destructor.
    file_controller* file_controller_ = nullptr;
    download_controller* download_controller_ = nullptr;
    window_controller* window_controller_ = nullptr;
    /// The open project's file: named while that project is open (from the
    /// start of its opening, or from its first save under a name), empty
    /// from the moment another project, or none, takes its place.
    std::string current_file_path;
    std::shared_ptr<vyk::dev_info_t> selected_device;
    std::shared_ptr<vyk::connection_holder> device_connection;
    std::shared_ptr<vyk::microphone_handle> microphone;
    QQmlApplicationEngine* engine = nullptr;
    /// Writes the auto-save copy of the open project; the file manager's by
    /// default, replaceable so that the writes can be observed.
    std::function<void(const vyk::persisted_file&)> auto_save_writer;
    /// Hands the memory the allocator holds free back to the system; run once
    /// things have settled (`memory_release_delay` after the last) after a
    /// change of screen, when the documents of the screen left are gone, and
    /// after a PDF report. The platform's by default, replaceable so that the
    /// calls can be observed.
    std::function<void()> release_free_memory;
    std::chrono::milliseconds memory_release_delay{2000};
    /// The clock the auto-save of edits waits on: the time now, and a
    /// one-shot call of `wake` after a delay that replaces any earlier one.
    /// Steady time and a Qt timer by default; replaceable so that the waits
    /// can be driven without real waiting.
    struct edit_clock {
        std::function<std::chrono::steady_clock::time_point()> now;
        std::function<void(std::chrono::steady_clock::duration delay, std::function<void()> wake)> wake_after;
    };
    edit_clock auto_save_clock;
    std::chrono::milliseconds edit_quiet_time{2000};
    std::chrono::milliseconds edit_longest_delay{10000};

public slots:
    QString get_application_version() const;
    QString get_library_version() const;
    void new_file_clicked();
    void quick_measure_clicked();
    void erase_eq_clicked();
    void submit_application_settings();
    void increase_grid_zoom();
    void decrease_grid_zoom();
    bool is_wizard_mode();
    void go_to_firmware_update();
    void go_to_pairing_tool();
    void go_to_data_terminal();
    void open_website(const QString& url);

signals:
    void header_changed();
    void application_settings_changed();
    void current_state_changed();
    void current_run_vyk_state_changed();
    void current_quick_measure_state_changed();
    void current_reset_equalization_state_changed();
    void current_firmware_update_state_changed();
    void current_pairing_tool_state_changed();
    void current_data_terminal_state_changed();
    void formatted_file_path_changed();
    void grid_zoom_changed();
    /// The open project was replaced by an empty one.
    void project_reset();
    /// A project was started or opened: work held for the previous one no
    /// longer applies.
    void another_project_started();

protected:
    /// Makes `screen` (or the one registered for `state`) current.
    void switch_state(APP_STATE state, qscreen_base* screen);
    /// The step actually shown when `step` is asked for: detours inserted.
    RUN_VYK_STATE next_state(RUN_VYK_STATE step);
    void update_header();

private:
    bool connected(RUN_VYK_STATE step) const;
    /// Called as the calculation is entered, before the step is stored.
    void remember_calculation_origin(const vyk::speaker_profile* profile);
    RUN_VYK_STATE start_detour(std::vector<RUN_VYK_STATE> steps_in_order, RUN_VYK_STATE target);
    // Shows `screen` as state `state` unless the application is closing.
    void show_screen(APP_STATE state, qscreen_base* screen);
    template <class S>
    void set_tool_state(const std::vector<std::pair<S, qscreen_base*>>& table, APP_STATE app_state, S& stored,
                        S state, void (back_end_base::*changed)());
    void show_notice_when_prompt_free(const QString& title, const QString& message);
    // The edit clock's wake-up: writes the edits when their time has come.
    void write_due_edits();
    // Asks the edit clock for a wake-up at `due`.
    void wake_for_edits_at(std::chrono::steady_clock::time_point due);

    QTimer memory_release_;
    QTimer edit_wake_;
    std::function<void()> edit_wake_action_;
    // Edits not yet in the auto-save: since when, and when they are due.
    bool edits_pending_ = false;
    std::chrono::steady_clock::time_point first_unwritten_edit_{};
    std::chrono::steady_clock::time_point edits_due_{};
    // The last auto-save held work the current screen had not stored in the
    // project yet: a later write must replace it even when the screen holds
    // none any more (an edit taken back).
    bool last_auto_save_held_screen_work_ = false;
    bool told_settings_folder_ = false;
    bool told_log_file_ = false;
};

}  // namespace vyk3_qml_cpp
