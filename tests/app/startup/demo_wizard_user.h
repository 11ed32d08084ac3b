#pragma once

// One user going through the whole program's demo wizard, shared by the
// whole-program test and the memory bench.

#include "file_management/project_record.h"
#include "model/filter_set.h"
#include "model/levels.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QFileInfo>
#include <QString>
#include <QUrl>

#include "bridge/back_end/back_end.h"
#include "bridge/controllers/flow_controllers.h"
#include "bridge/device_entry/qdiscovery_screen.h"
#include "bridge/device_entry/qmicrophone_selection_screen.h"
#include "bridge/measuring/qupload_screen.h"
#include "bridge/cards/settings_cards.h"
#include "bridge/rows/property_rows.h"
#include "bridge/screens/qlaunch_screen.h"
#include "bridge/screens/qlevels_screen.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

// Every correction filter of a project, profile by profile, speaker by
// speaker, rate by rate.
inline std::vector<vyk::filter_set_t> all_filter_sets(const vyk::file& project) {
    std::vector<vyk::filter_set_t> all;
    for (const auto& [profile, speakers] : project.filter_sets) {
        for (const auto& [speaker, rates] : speakers) {
            for (const auto& [rate, filters] : rates) all.push_back(filters);
        }
    }
    return all;
}

// What the run saw, read after the program has ended.
struct run_record {
    bool reached_discovery = false;
    bool upload_completed = false;
    std::string stopped_in_phase;
    std::string upload_error;
    float upload_percent = 0;
    bool saved = false;
    bool reopened_at_review = false;
    std::string unexpected_prompt;
    // The reference level's offset as the levels step showed it, and the project's
    // levels when uploaded and when reopened.
    double shown_level = 0;
    std::optional<vyk::levels_t> uploaded_levels;
    std::optional<vyk::levels_t> reopened_levels;
    // How often the user went on at the measurement step, and the fewest and
    // most positions any speaker of the profile was measured at.
    int measurement_continues = 0;
    std::size_t fewest_positions = 0;
    std::size_t most_positions = 0;
    std::vector<vyk::filter_set_t> uploaded_filters;
    std::vector<vyk::filter_set_t> reopened_filters;
    std::vector<RUN_VYK_STATE> steps;
    std::string log;
};

// One user going through the wizard, a step per tick of the event loop.
class wizard_user {
public:
    wizard_user(back_end& be, QString project_path, run_record& record)
        : be_(be), path_(std::move(project_path)), record_(record) {
        // Every step the wizard enters, however short its stay.
        QObject::connect(&be_, &back_end::current_run_vyk_state_changed, &be_, [this] {
            if (phase_ != phase::wizard) return;
            record_.steps.push_back(be_.get_run_vyk_state());
            record_.log += "step " + std::to_string(static_cast<int>(be_.get_run_vyk_state())) + "\n";
        });
    }

    // Returns false once the run is over, either way.
    bool tick() {
        if (!record_.unexpected_prompt.empty()) return false;
        switch (phase_) {
            case phase::start:
                be_.get_launch_screen()->start_button()->invoke_action();
                // With no device yet, the wizard's first step is finding one.
                record_.reached_discovery = be_.get_run_vyk_state() == RUN_VYK_STATE::DISCOVERY;
                phase_ = phase::wizard;
                return record_.reached_discovery;
            case phase::wizard:
                if (drive_wizard()) {
                    record_.upload_error = be_.get_run_vyk_controller()->upload_screen->error_message().toStdString();
                    record_.upload_percent = be_.get_run_vyk_controller()->upload_screen->percent_complete();
                    const vyk::file& project = *be_.open_file;
                    record_.uploaded_filters = all_filter_sets(project);
                    record_.uploaded_levels = project.levels.at(project.current_profile);
                    count_positions(project);
                    be_.go_to_save_as(QUrl::fromLocalFile(path_));
                    phase_ = phase::saving;
                }
                return true;
            case phase::saving:
                if (be_.prompt->active()) answer_prompt();
                if (QFileInfo(path_).size() > 0 && !be_.prompt->active()) {
                    record_.saved = true;
                    be_.go_to_close_vyk_file();
                    phase_ = phase::closing;
                }
                return true;
            case phase::closing:
                if (be_.prompt->active()) answer_prompt();
                if (be_.current_state == APP_STATE::LAUNCH) {
                    be_.go_to_open_file(QUrl::fromLocalFile(path_));
                    phase_ = phase::reopening;
                }
                return true;
            case phase::reopening:
                if (be_.prompt->active()) answer_prompt();
                record_.reopened_at_review = be_.current_state == APP_STATE::RUN_VYK &&
                                             be_.get_run_vyk_state() == RUN_VYK_STATE::REVIEW;
                if (record_.reopened_at_review) {
                    const vyk::file& project = *be_.open_file;
                    record_.reopened_filters = all_filter_sets(project);
                    record_.reopened_levels = project.levels.at(project.current_profile);
                }
                return !record_.reopened_at_review;
        }
        return false;
    }

    // Where the run stands: the phase, the step and the step's screen.
    std::string where() const {
        const std::string& prompt = record_.unexpected_prompt;
        std::string text = (prompt.empty() ? "" : "at the prompt " + prompt + ", in ") + phase_name() + ", step " +
                           std::to_string(static_cast<int>(be_.get_run_vyk_state()));
        if (auto* screen = qobject_cast<qsub_screen*>(be_.current_screen)) {
            text += ", screen state " + std::to_string(static_cast<int>(screen->state())) + ", Continue " +
                    (screen->continue_button()->enabled() ? "enabled" : "disabled");
        }
        return text;
    }

    const char* phase_name() const {
        switch (phase_) {
            case phase::start: return "start";
            case phase::wizard: return "wizard";
            case phase::saving: return "saving";
            case phase::closing: return "closing";
            case phase::reopening: return "reopening";
        }
        return "";
    }

private:
    enum class phase { start, wizard, saving, closing, reopening };

    // Answers the prompts a run through every step meets the way its user
    // would: the first offer to upload is put off to adjust the settings, and
    // a project just saved is closed without saving again. Any other prompt
    // (a lost connection, a failed step, an upload whose read-back checksums
    // differ) ends the run there.
    void answer_prompt() {
        qprompt& prompt = *be_.prompt;
        const QString title = prompt.title();
        record_.log += std::string(phase_name()) + " prompt: " + title.toStdString() + "\n";
        if (title == QStringLiteral("Upload Available") && !adjusted_) {
            adjusted_ = true;
            prompt.secondary_button()->invoke_action();
        } else if (title == QStringLiteral("Upload Completed")) {
            prompt.primary_button()->invoke_action();
        } else if (title == QStringLiteral("Closing File")) {
            prompt.secondary_button()->invoke_action();
        } else {
            record_.unexpected_prompt = title.toStdString() + ": " + prompt.message().toStdString();
        }
    }

    void count_positions(const vyk::file& project) {
        const auto* measured = project.measurements.find(project.current_profile);
        if (measured == nullptr) return;
        bool first = true;
        for (const auto& [speaker, positions] : *measured) {
            record_.fewest_positions = first ? positions.size() : std::min(record_.fewest_positions, positions.size());
            record_.most_positions = std::max(record_.most_positions, positions.size());
            first = false;
        }
    }

    // On the levels step the user raises the reference level by a step (or
    // lowers it at the top), as the slider's buttons do, once.
    void change_the_reference_level() {
        if (level_changed_) return;
        auto* screen = qobject_cast<qlevels_screen*>(be_.current_screen);
        if (screen == nullptr || screen->cards() == nullptr || screen->cards()->rows().empty()) return;
        for (QPropertyInterfaceBase* row : screen->cards()->rows().front()->rows().rows()) {
            if (auto* level = qobject_cast<QPISlider*>(row)) {
                const double changed =
                    level->value() + level->step() <= level->max() ? level->value() + level->step()
                                                                    : level->value() - level->step();
                level->set_value(changed);
                record_.shown_level = level->value();
                level_changed_ = true;
                return;
            }
        }
    }

    // True once the upload has completed and the wizard is back at review.
    bool drive_wizard() {
        qrun_vyk_controller& run = *be_.get_run_vyk_controller();
        if (be_.prompt->active()) {
            // The upload reads each block's and each slot's checksum back
            // from the processor and fails on a mismatch: completion means
            // the processor holds the correction as calculated.
            if (be_.prompt->title() == QStringLiteral("Upload Completed")) record_.upload_completed = true;
            answer_prompt();
            return false;
        }
        if (record_.upload_completed) return be_.get_run_vyk_state() == RUN_VYK_STATE::REVIEW;
        switch (be_.get_run_vyk_state()) {
            case RUN_VYK_STATE::DISCOVERY:
                if (!picked_) {
                    for (qt_device_handle* row : run.discovery_screen->device_list().rows()) {
                        // The demo AV processor: speakers and a subwoofer.
                        if (row->device()->is_demo() && row->friendly_name() == QStringLiteral("Demo_KVRc11b")) {
                            picked_ = true;
                            run.discovery_screen->connect_to(row);
                            break;
                        }
                    }
                }
                return false;
            case RUN_VYK_STATE::MICROPHONE_SELECTION: {
                auto& mic = *run.microphone_selection_screen;
                const auto& rows = mic.microphone_list().rows();
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    if (rows[i]->name() == QStringLiteral("Demo") && mic.selected_index() != static_cast<int>(i)) {
                        mic.on_microphone_selected(static_cast<int>(i));
                    }
                }
                if (mic.submit_button()->enabled()) mic.submit_button()->invoke_action();
                return false;
            }
            case RUN_VYK_STATE::UPLOAD:
                return false;
            default: {
                auto* screen = qobject_cast<qsub_screen*>(be_.current_screen);
                // The measuring steps' Continue doubles as Pause while they
                // work; the review's waits for the user from the start.
                const bool waiting = screen && (screen->state() == qsub_screen::paused ||
                                                be_.get_run_vyk_state() == RUN_VYK_STATE::REVIEW);
                if (waiting && be_.get_run_vyk_state() == RUN_VYK_STATE::LEVELS) change_the_reference_level();
                if (waiting && screen->continue_button()->enabled()) {
                    if (be_.get_run_vyk_state() == RUN_VYK_STATE::MEASUREMENT) ++record_.measurement_continues;
                    record_.log += "continue at " + std::to_string(static_cast<int>(be_.get_run_vyk_state())) + "\n";
                    screen->continue_button()->invoke_action();
                }
                return false;
            }
        }
    }

    back_end& be_;
    QString path_;
    run_record& record_;
    phase phase_ = phase::start;
    bool picked_ = false;
    bool adjusted_ = false;
    bool level_changed_ = false;
};

}  // namespace vyk3_qml_cpp
