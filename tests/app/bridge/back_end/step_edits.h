#pragma once

// A saved project opened by the program's back end and edited within a step,
// with the clock the back end's auto-save of edits waits on driven by hand;
// without the test framework, so that a child program can use it too.

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/profile_catalog.h"
#include "file_management/file_manager.h"
#include "file_management/processor_project.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "app/unreachable_servers.h"
#include "bridge/back_end/back_end.h"
#include "bridge/controllers/flow_controllers.h"
#include "bridge/rows/property_rows.h"
#include "bridge/bindings/enable_bindings.h"
#include "bridge/screens/qlevels_screen.h"
#include "bridge/screens/qspeaker_enables_screen.h"
#include "bridge/screens/qspeaker_profiles_screen.h"
#include "bridge/screens/qtargets_screen.h"
#include "waiting.h"

namespace vyk3_qml_cpp::testing {

using steady = std::chrono::steady_clock;

/// The clock of the back end's auto-save of edits, moved on by hand: a
/// wake-up runs when the time reaches it. A wait of more than 20 ms ends 5%
/// early, as early as the program's coarse timer may end it (a 2 s wait wakes
/// at 1.9 s); a shorter one ends on time, as that timer's does.
struct hand_clock {
    steady::time_point now{std::chrono::hours(1)};
    std::optional<steady::time_point> due;
    std::function<void()> wake;

    void drive(back_end_base& be) {
        be.auto_save_clock.now = [this]() { return now; };
        be.auto_save_clock.wake_after = [this](steady::duration delay, std::function<void()> w) {
            due = now + (delay > std::chrono::milliseconds(20) ? delay - delay / 20 : delay);
            wake = std::move(w);
        };
    }
    /// Moves the time on by `by`; each wake-up runs at its own time.
    void advance(steady::duration by) {
        const steady::time_point to = now + by;
        while (due && *due <= to) {
            now = std::max(now, *due);
            due.reset();
            std::function<void()> w = std::move(wake);
            w();
        }
        now = to;
    }
};

/// The catalogue of the processor the projects are made for; installed for
/// the rest of the process.
inline void install_processor_catalog() {
    static const vyk::profile_catalog catalog{{&processor_project::processor()}, {}, {}};
    vyk::install_profile_catalog(catalog);
}

/// Writes a project of the processor with every profile at its targets, as
/// the program saves one, to `path`: Profile 1 measured, and Profile 2 as
/// well when `two_profiles`.
inline bool write_saved_project(const std::string& path, bool two_profiles = false) {
    processor_project::projects projects;
    const vyk::file project = projects.saved_project(vyk::progress_t::customizing_targets, two_profiles);
    vyk::file_manager files(std::filesystem::path(path).parent_path().string(), &projects.pool);
    return static_cast<bool>(files.save_file(path, project));
}

/// Leaves in `folder` (the settings folder) the work of `runs` earlier runs
/// that ended without closing: each copy's auto-save of a project at its
/// targets named "Earlier work"; true once every one is written.
inline bool leave_earlier_work(const std::string& folder, int runs = 1) {
    processor_project::projects earlier;
    vyk::file work = earlier.saved_project(vyk::progress_t::customizing_targets);
    work.info.friendly_name = "Earlier work";
    // Alive together, each copy writes an auto-save of its own.
    std::vector<std::unique_ptr<vyk::file_manager>> copies;
    for (int run = 0; run < runs; ++run) {
        copies.push_back(std::make_unique<vyk::file_manager>(folder, &earlier.pool));
        copies.back()->update_auto_save(work);
        if (!copies.back()->finish_auto_save()) return false;
    }
    return true;
}

/// The step an edit is made in, and the edit.
enum class step_edit {
    speaker_level,     ///< a speaker's trim, "-" pressed four times
    reference_level,   ///< the profile-wide reference level
    room_gain,         ///< a value of the profile-wide target curve
    crossover,         ///< a subwoofer's crossover on the targets step
    speaker_group_off, ///< a speaker group switched off on the speaker selection
    profile_name,      ///< a speaker profile renamed
    profile_on,        ///< a speaker profile that was not measured switched on
    profile_source     ///< the second profile given the first profile's measurements
};

/// The program's back end with a saved project opened from its file.
struct opened_project {
    back_end be{nowhere};
    hand_clock clock;
    qrun_vyk_controller& flow = *be.get_run_vyk_controller();

    opened_project() {
        clock.drive(be);
        // The open-file screen's least showing time passes at once.
        flow.get_open_file_screen()->set_clock(
            {[]() { return steady::now(); }, [](steady::duration) {}});
    }

    /// Opens `path` as File > Open does; true once the wizard shows the
    /// targets step the project stands at.
    bool open(const std::string& path) {
        be.go_to_open_file(QString::fromStdString(path));
        return vyk::testing::within_time([&] {
            return be.current_state == APP_STATE::RUN_VYK && be.run_vyk_state == RUN_VYK_STATE::TARGETS;
        });
    }

    qsub_screen* screen_of(step_edit edit) const {
        switch (edit) {
            case step_edit::speaker_level:
            case step_edit::reference_level: return flow.get_levels_screen();
            case step_edit::room_gain:
            case step_edit::crossover: return flow.get_targets_screen();
            case step_edit::speaker_group_off: return flow.get_speaker_enables_screen();
            case step_edit::profile_name:
            case step_edit::profile_on:
            case step_edit::profile_source: return flow.get_speaker_profiles_screen();
        }
        return nullptr;
    }

    /// Goes to the edit's step (as the header's advanced settings do) and
    /// makes the edit there; false when the step or the row is missing.
    bool edit(step_edit edit) {
        const vyk::speaker_profile* profile = be.open_file->current_profile;
        if (edit == step_edit::speaker_level || edit == step_edit::reference_level) {
            be.set_current_run_vyk_state(RUN_VYK_STATE::LEVELS, profile);
        } else if (edit == step_edit::speaker_group_off) {
            be.set_current_run_vyk_state(RUN_VYK_STATE::SPEAKER_ENABLES, profile);
        } else if (edit == step_edit::profile_name || edit == step_edit::profile_on ||
                   edit == step_edit::profile_source) {
            be.set_current_run_vyk_state(RUN_VYK_STATE::SPEAKER_PROFILES, profile);
        }
        if (be.current_screen != screen_of(edit)) return false;
        switch (edit) {
            case step_edit::speaker_level: return step_slider(level_row(1, 0), -4);
            case step_edit::reference_level: return step_slider(level_row(0, 0), 3);
            case step_edit::room_gain: return step_slider(target_row(0, 0), 2);
            case step_edit::crossover: {
                // The next choice of the list, or the one before at its end.
                auto* list = qobject_cast<QPIStringListBase*>(target_row(1, 0));
                if (!list || list->values().size() < 2) return false;
                list->set_index(list->index() + 1 < list->values().size() ? list->index() + 1 : list->index() - 1);
                return true;
            }
            case step_edit::speaker_group_off: {
                auto* cards = flow.get_speaker_enables_screen()->cards();
                if (!cards || cards->count() == 0) return false;
                for (QPropertyInterfaceBase* row : cards->rows()[0]->rows().rows()) {
                    auto* pill = qobject_cast<QPIPillType*>(row);
                    if (pill && pill->enabled() && pill->value()) {
                        pill->set_value(false);
                        return true;
                    }
                }
                return false;
            }
            case step_edit::profile_name: {
                auto* cards = flow.get_speaker_profiles_screen()->cards();
                if (!cards || cards->count() == 0) return false;
                for (QPropertyInterfaceBase* row : cards->rows()[0]->rows().rows()) {
                    if (auto* name = qobject_cast<QPITextbox*>(row)) {
                        name->set_value(QStringLiteral("Cinema"));
                        return true;
                    }
                }
                return false;
            }
            case step_edit::profile_on: {
                auto* cards = flow.get_speaker_profiles_screen()->cards();
                for (int card = 0; cards && card < cards->count(); ++card) {
                    for (QPropertyInterfaceBase* row : cards->rows()[static_cast<std::size_t>(card)]->rows().rows()) {
                        auto* enable = qobject_cast<QPIBoolType*>(row);
                        if (enable && enable->enabled() && !enable->value()) {
                            enable->set_value(true);
                            return true;
                        }
                    }
                }
                return false;
            }
            case step_edit::profile_source: {
                auto* cards = flow.get_speaker_profiles_screen()->cards();
                if (!cards || cards->count() < 2) return false;
                for (QPropertyInterfaceBase* row : cards->rows()[1]->rows().rows()) {
                    auto* source = qobject_cast<QPIStringListSelector*>(row);
                    if (source && source->enabled() && source->values().size() == 2 && source->index() == 1) {
                        source->set_index(0);
                        const vyk::speaker_mapping& edited = flow.get_speaker_profiles_screen()->edited_mapping();
                        return edited.source_measurements.at(processor_project::p2()) == processor_project::p1();
                    }
                }
                return false;
            }
        }
        return false;
    }

    /// Moves the hand clock on by `by`, lets the auto-save that came due be
    /// written and reads it back.
    std::optional<vyk::persisted_file> auto_save_after(steady::duration by) {
        clock.advance(by);
        if (!be.file_manager->finish_auto_save()) return std::nullopt;
        return vyk::read<vyk::persisted_file>(be.file_manager->auto_save_path());
    }

private:
    QPropertyInterfaceBase* level_row(int card, int row) const {
        auto* cards = flow.get_levels_screen()->cards();
        if (!cards || card >= cards->count()) return nullptr;
        const auto& rows = cards->rows()[static_cast<std::size_t>(card)]->rows().rows();
        return row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : nullptr;
    }
    QPropertyInterfaceBase* target_row(int card, int row) const {
        auto* cards = flow.get_targets_screen()->cards();
        if (!cards || card >= cards->count()) return nullptr;
        const auto& rows = cards->rows()[static_cast<std::size_t>(card)]->rows().rows();
        return row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : nullptr;
    }
    // `presses` presses of the slider's "+" (negative: "-"), the other way
    // when the range ends first.
    static bool step_slider(QPropertyInterfaceBase* row, int presses) {
        auto* slider = qobject_cast<QPISlider*>(row);
        if (!slider || slider->step() <= 0.0) return false;
        double to = slider->value() + presses * slider->step();
        if (to > slider->max() || to < slider->min()) to = slider->value() - presses * slider->step();
        if (to > slider->max() || to < slider->min()) return false;
        slider->set_value(to);
        return true;
    }
};

/// What the edit changed, as a file holds it: the same in the auto-save as
/// in the step's working copy, and other than in the project file.
inline bool holds_edit(step_edit edit, const vyk::persisted_file& saved, const opened_project& open) {
    const vyk::speaker_profile* profile = open.be.open_file->current_profile;
    switch (edit) {
        case step_edit::speaker_level:
        case step_edit::reference_level: {
            // Files keep no distance unit: the levels alone.
            const vyk::levels_t* levels = saved.levels.find(profile);
            return levels && same_levels(*levels, vyk::distance_units::metric,
                                         open.flow.get_levels_screen()->edited_levels(), vyk::distance_units::metric);
        }
        case step_edit::room_gain:
        case step_edit::crossover: {
            const vyk::customization_info* targets = saved.target_customizations_map.find(profile);
            return targets && same_customization(*targets, open.flow.get_targets_screen()->edited_customization());
        }
        case step_edit::speaker_group_off: {
            const auto* enables = saved.speaker_mapping.spkr_enables.find(profile);
            const auto& edited = open.flow.get_speaker_enables_screen()->edited_enables().at(profile);
            return enables && same_enables(*enables, edited);
        }
        case step_edit::profile_name:
            return saved.speaker_mapping == open.flow.get_speaker_profiles_screen()->edited_mapping();
        case step_edit::profile_on:
            return saved.speaker_mapping.profile_enables ==
                   open.flow.get_speaker_profiles_screen()->edited_mapping().profile_enables;
        case step_edit::profile_source:
            return saved.speaker_mapping.source_measurements ==
                   open.flow.get_speaker_profiles_screen()->edited_mapping().source_measurements;
    }
    return false;
}

}  // namespace vyk3_qml_cpp::testing
