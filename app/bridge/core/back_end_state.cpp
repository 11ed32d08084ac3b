/*
 * Implements the back end's state changes. A change asked for through set_current_state or
 * set_current_run_vyk_state is dropped while the current screen is busy, or handed to that screen
 * when it wants to confirm the leave, and re-entered from its callback. show_screen then
 * deactivates the old screen, publishes the state, activates the new one and re-arms the memory
 * release timer. Wizard steps first pass through next_state, which turns a step that needs a
 * device, a microphone or a calculation into a detour kept in detour_pending and detour_visited;
 * navigate_forward and navigate_back walk those detours and the speaker profiles. Step changes
 * write the auto-save at once, while edits within a step wait on the edit clock.
 */
#include <algorithm>
#include <chrono>
#include <iterator>

#include <QDebug>

#include "bridge/core/back_end_base.h"
#include "bridge/core/qheaders.h"
#include "bridge/core/qscreen_base.h"

// The application and wizard state machine of the back end.

namespace vyk3_qml_cpp {
namespace {

using S = RUN_VYK_STATE;

// Steps on the way to a device or into a file, and the calculation itself.
constexpr S passing_steps[] = {S::DISCOVERY, S::RECONNECTING_TO, S::CONNECTING, S::OPENING_FILE,
                               S::MICROPHONE_SELECTION, S::CALCULATING};

// Linear search in registration order: with duplicate states the first entry wins, and null means
// nothing is registered, which callers answer with a fallback screen or, in show_screen, with no
// screen at all.
template <class State>
qscreen_base* registered_screen(const std::vector<std::pair<State, qscreen_base*>>& table, State state) {
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == state; });
    return it == table.end() ? nullptr : it->second;
}

// Maps a profile's stored progress to the wizard step that resumes it; done, and any value the
// switch does not list, resume at REVIEW.
S step_of_progress(vyk::progress_t progress) {
    using P = vyk::progress_t;
    switch (progress) {
        case P::customizing_context: return S::CONFIGURATION;
        case P::measuring: return S::MEASUREMENT;
        case P::customizing_mappings: return S::SPEAKER_PROFILES;
        case P::customizing_enables: return S::SPEAKER_ENABLES;
        case P::customizing_levels: return S::LEVELS;
        case P::customizing_targets: return S::TARGETS;
        case P::calculate: return S::CALCULATING;
        case P::done: break;
    }
    return S::REVIEW;
}

}  // namespace

void back_end_base::set_current_state(APP_STATE state, std::function<void()> done) {
    if (current_screen) {
        if (current_screen->busy()) {
            return;
        }
        // When request_leave returns true the screen calls the callback later; it re-enters this
        // method, so the busy and leave checks run again, with an empty done so that done runs
        // once, after the change.
        if (current_screen->request_leave([this, state, done]() {
                set_current_state(state, {});
                if (done) {
                    done();
                }
            })) {
            return;
        }
    }
    switch_state(state, nullptr);
    if (done) {
        done();
    }
}

void back_end_base::switch_state(APP_STATE state, qscreen_base* screen) {
    show_screen(state, screen ? screen : registered_screen(app_screens, state));
}

void back_end_base::show_screen(APP_STATE state, qscreen_base* screen) {
    // CLOSING is final: once stored, every later change is ignored.
    if (current_state == APP_STATE::CLOSING) {
        return;
    }
    current_state = state;
    // Edits of the screen left were stored with the leave (and the step
    // change writes the auto-save) or were given up with it.
    edits_pending_ = false;
    qscreen_base* old = current_screen;
    if (old) {
        // The old screen is deactivated before current_screen changes and before the signal, so
        // QML never sees two active screens.
        old->deactivate();
    }
    current_screen = screen;
    // Emitted on an unchanged state too: a new step of the same flow is a new screen.
    if (state != APP_STATE::CLOSING) {
        emit current_state_changed();
    }
    // A null screen still changes the state; nothing is activated.
    if (screen) {
        screen->activate();
    }
    // The documents of the screen left go on the next turns of the event
    // loop, and with them the pictures and charts they held.
    memory_release_.start(memory_release_delay);
}

void back_end_base::set_current_run_vyk_state(RUN_VYK_STATE step, const vyk::speaker_profile* profile) {
    if (current_screen) {
        if (current_screen->busy()) {
            return;
        }
        if (current_screen->request_leave([this, step, profile]() { set_current_run_vyk_state(step, profile); })) {
            return;
        }
    }
    // Taken before the new profile is stored: the calculation's Cancel returns to the profile of
    // the step being left.
    const vyk::speaker_profile* previous_profile = open_file->current_profile;
    if (profile) {
        open_file->current_profile = profile;
    }
    // Going back from the microphone to the configuration must not be turned
    // into a detour that leads forward again.
    if (!(step == S::CONFIGURATION && run_vyk_state == S::MICROPHONE_SELECTION)) {
        step = next_state(step);
    }
    // Only entering the calculation from elsewhere records an origin; asking for CALCULATING again
    // keeps the first one.
    if (step == S::CALCULATING && !(current_state == APP_STATE::RUN_VYK && run_vyk_state == S::CALCULATING)) {
        remember_calculation_origin(previous_profile);
    }

    qscreen_base* screen = nullptr;
    const auto entry = std::find_if(run_vyk_screens.begin(), run_vyk_screens.end(),
                                    [&](const run_vyk_screen_entry& e) { return e.state == step; });
    // A step with no screen of its own shows the RUN_VYK screen registered in app_screens.
    if (entry != run_vyk_screens.end() && entry->screen) {
        screen = entry->screen;
    } else {
        screen = registered_screen(app_screens, APP_STATE::RUN_VYK);
    }
    // The screen is activated and current_state_changed emitted while run_vyk_state still holds
    // the previous step; the auto-save and the header below see the new step.
    show_screen(APP_STATE::RUN_VYK, screen);

    const bool changed = step != run_vyk_state;
    run_vyk_state = step;
    auto_save();
    update_header();
    if (changed) {
        emit current_run_vyk_state_changed();
    }
}

void back_end_base::auto_save() {
    // Edits waiting for their write are in this one.
    edits_pending_ = false;
    // Skipped while there is no profile or any profile is still in its configuration (progress 0).
    if (open_file->profile_progress.empty() || open_file->min_profile_progress() < 1) {
        return;
    }
    // Waits for the previous write before taking the copy, so at most one
    // auto-save is ever in flight and the copy is never older than the file.
    std::optional<vyk::file> copy;
    const vyk::file& work = work_to_save(copy);
    // Remembered so that write_due_edits still writes after the screen's unstored work has been
    // taken back.
    last_auto_save_held_screen_work_ = copy.has_value();
    auto_save_writer(work);
}

// Example with the defaults (quiet 2 s, longest 10 s): a single edit at 0 s is due at 2 s; edits
// every second from 0 s give due times 2, 3, … until at 9 s min(11, 10) picks 10 s, so the write
// happens at 10 s however long the burst goes on.
void back_end_base::work_edited() {
    const auto now = auto_save_clock.now();
    if (!edits_pending_) {
        edits_pending_ = true;
        first_unwritten_edit_ = now;
    }
    // A burst of edits moves the write on, but never past the longest delay.
    edits_due_ = std::min(now + edit_quiet_time, first_unwritten_edit_ + edit_longest_delay);
    wake_for_edits_at(edits_due_);
}

void back_end_base::wake_for_edits_at(std::chrono::steady_clock::time_point due) {
    // The delay is zero or negative when `due` has already passed; it is handed on as it is, and
    // the new wake-up replaces any earlier one.
    auto_save_clock.wake_after(due - auto_save_clock.now(), [this]() { write_due_edits(); });
}

void back_end_base::write_due_edits() {
    // A step change or an auto-save since the wake-up was asked for has already written these
    // edits.
    if (!edits_pending_) return;
    const auto now = auto_save_clock.now();
    // An early wake-up is moved to the due time rather than writing before it.
    if (now < edits_due_) {
        wake_for_edits_at(edits_due_);
        return;
    }
    // A busy step is storing its work in the project on the pool: the copy
    // waits until the project is the GUI thread's again.
    if (current_screen && current_screen->busy()) {
        wake_for_edits_at(now + edit_quiet_time);
        return;
    }
    // Announced changes that leave the step's work as the project stores it,
    // with no earlier edit in the file to take back: the file already holds
    // this work.
    if (!(current_screen && current_screen->holds_unstored_work()) && !last_auto_save_held_screen_work_) {
        edits_pending_ = false;
        return;
    }
    auto_save();
}

const vyk::file& back_end_base::work_to_save(std::optional<vyk::file>& copy) const {
    // No unstored work: the project itself is returned and `copy` stays empty.
    if (!current_screen || !current_screen->holds_unstored_work()) return *open_file;
    // Only the saved part: that is all a file holds.
    vyk::file& work = copy.emplace();
    // Assigns only the persisted_file part; the copy's other members keep their defaults.
    static_cast<vyk::persisted_file&>(work) = *open_file;
    // The returned reference lives as long as the caller's `copy`.
    current_screen->add_unstored_work(work);
    return work;
}

void back_end_base::update_header() {
    // The new header is built before the old one is replaced; its step callback goes through
    // set_current_run_vyk_state and so through the leave protocol.
    std::unique_ptr<qheaders> next(qheaders::update(
        this, *open_file, run_vyk_state,
        [this](RUN_VYK_STATE step, const vyk::speaker_profile* profile) { set_current_run_vyk_state(step, profile); }));
    header = std::move(next);
    emit header_changed();
}

bool back_end_base::connected(RUN_VYK_STATE step) const {
    // A chosen but not yet connected device counts only on the CONNECTING step itself, so that
    // step is shown rather than detoured away from.
    return device_connection || (selected_device && step == S::CONNECTING);
}

RUN_VYK_STATE back_end_base::start_detour(std::vector<RUN_VYK_STATE> steps_in_order, RUN_VYK_STATE target) {
    // Stored reversed so that back() is the next step: {DISCOVERY, CONNECTING, CONFIGURATION}
    // becomes [CONFIGURATION, CONNECTING, DISCOVERY] and DISCOVERY is returned to be shown first.
    std::reverse(steps_in_order.begin(), steps_in_order.end());
    in_detour = true;
    detour_pending = std::move(steps_in_order);
    detour_target = target;
    detour_visited.clear();
    return detour_pending.back();
}

RUN_VYK_STATE back_end_base::next_state(RUN_VYK_STATE step) {
    for (;;) {
        if (in_detour) {
            // The step shown is the detour's current one, so any request moves the detour on: with
            // pending [CONFIGURATION, CONNECTING, DISCOVERY] and DISCOVERY shown, DISCOVERY moves
            // to detour_visited and CONNECTING is returned, whatever step was asked for.
            if (!detour_pending.empty() && run_vyk_state == detour_pending.back()) {
                detour_visited.push_back(detour_pending.back());
                detour_pending.pop_back();
                if (detour_pending.empty()) {
                    step = detour_target;
                    in_detour = false;
                } else {
                    step = detour_pending.back();
                }
            } else if (step == detour_target) {
                in_detour = false;
            }
        }
        if (step == S::MEASUREMENT_REVIEW && open_file->min_profile_progress() <= 1) {
            step = S::MEASUREMENT;
            // MEASUREMENT_REVIEW needs every profile past progress 1; the loop runs again so
            // MEASUREMENT gets the detour checks.
            continue;
        }
        break;
    }

    // Also true for every step inside a detour toward `target`, so those steps get the same
    // connection checks.
    const auto toward = [&](RUN_VYK_STATE target) { return step == target || (in_detour && detour_target == target); };
    const bool has_context = static_cast<bool>(open_file->measurement_metadata.context);

    if (toward(S::MEASUREMENT)) {
        if (connected(step)) {
            // A connection is enough for the steps on the way; only the measurement itself also
            // needs a microphone.
            if (microphone || step != S::MEASUREMENT) {
                return step;
            }
            return start_detour({S::MICROPHONE_SELECTION}, S::MEASUREMENT);
        }
        // Without a measurement context the device has to be found and configured from scratch;
        // with one, reconnecting is enough.
        if (!has_context) {
            return start_detour({S::DISCOVERY, S::CONNECTING, S::CONFIGURATION}, S::MEASUREMENT);
        }
        return start_detour({S::RECONNECTING_TO, S::CONNECTING}, S::MEASUREMENT);
    }
    if (toward(S::MICROPHONE_SELECTION)) {
        if (connected(step)) {
            return step;
        }
        return start_detour({S::RECONNECTING_TO, S::CONNECTING}, S::MICROPHONE_SELECTION);
    }
    // REVIEW needs every profile at progress 7 or more; otherwise the calculation is shown first.
    if (step == S::REVIEW && open_file->min_profile_progress() < 7) {
        return start_detour({S::CALCULATING}, S::REVIEW);
    }
    if (toward(S::UPLOAD)) {
        if (connected(step)) {
            return step;
        }
        return start_detour({S::RECONNECTING_TO, S::CONNECTING}, S::UPLOAD);
    }
    if (step == S::PHASE_ADJUST) {
        // Unlike the other checks this needs a real connection: a chosen device does not count.
        if (!device_connection) {
            return start_detour({S::RECONNECTING_TO, S::CONNECTING}, S::PHASE_ADJUST);
        }
        if (microphone) {
            return step;
        }
        return start_detour({S::MICROPHONE_SELECTION}, S::PHASE_ADJUST);
    }
    return step;
}

void back_end_base::navigate_forward() {
    if (in_detour) {
        // Asks for the step after the shown one (the target after the last); next_state then pops
        // the detour.
        const RUN_VYK_STATE next =
            detour_pending.size() >= 2 ? detour_pending[detour_pending.size() - 2] : detour_target;
        set_current_run_vyk_state(next, nullptr);
        return;
    }
    const vyk::speaker_profile* current = open_file->current_profile;
    std::vector<const vyk::speaker_profile*> profiles;
    // The iteration order of profile_progress is the order the per-profile steps visit the
    // profiles in.
    for (const auto& [profile, progress] : open_file->profile_progress) {
        (void)progress;
        profiles.push_back(profile);
    }
    // The profile after the current one, or null after the last one.
    const auto after_current = [&]() -> const vyk::speaker_profile* {
        const auto it = std::find(profiles.begin(), profiles.end(), current);
        // Also null when the current profile is not among them.
        return it == profiles.end() || it + 1 == profiles.end() ? nullptr : *(it + 1);
    };
    const auto per_profile = run_vyk_state == S::SPEAKER_ENABLES || run_vyk_state == S::LEVELS ||
                             run_vyk_state == S::TARGETS;
    // These steps take profiles.front(), which must not be called on an empty list.
    if (per_profile && profiles.empty()) {
        qDebug() << "navigate_forward: no speaker profile to go on with; staying on" << run_vyk_state;
        return;
    }
    switch (run_vyk_state) {
        case S::SPEAKER_PROFILES:
            set_current_run_vyk_state(S::SPEAKER_ENABLES, current);
            break;
        case S::SPEAKER_ENABLES:
            set_current_run_vyk_state(S::LEVELS, profiles.front());
            break;
        case S::LEVELS:
            if (const auto* next = after_current()) {
                set_current_run_vyk_state(S::LEVELS, next);
            } else {
                set_current_run_vyk_state(S::TARGETS, profiles.front());
            }
            break;
        case S::TARGETS:
            if (const auto* next = after_current()) {
                set_current_run_vyk_state(S::TARGETS, next);
            } else {
                set_current_run_vyk_state(S::REVIEW, profiles.front());
            }
            break;
        // Steps that are not per-profile continue at the step the current profile's progress
        // points to.
        default:
            go_to_profile_progress();
            break;
    }
}

void back_end_base::remember_calculation_origin(const vyk::speaker_profile* profile) {
    // Steps that only lead to a device or a file are passed through, never
    // returned to: the customization's last step stands in for them.
    const bool returnable = current_state == APP_STATE::RUN_VYK &&
                            std::find(std::begin(passing_steps), std::end(passing_steps), run_vyk_state) ==
                                std::end(passing_steps);
    // Outside RUN_VYK, or from a passing step, the origin falls back to TARGETS.
    calculation_origin = returnable ? run_vyk_state : S::TARGETS;
    calculation_origin_profile = profile;
}

void back_end_base::navigate_back() {
    if (current_state == APP_STATE::RUN_VYK && run_vyk_state == S::CALCULATING) {
        // The project stays open: the calculation returns to where it was
        // asked for.
        in_detour = false;
        set_current_run_vyk_state(calculation_origin, calculation_origin_profile);
        return;
    }
    // Backing out of a reconnection gives up the detour: device steps return to REVIEW, measuring
    // steps to CONFIGURATION; any other target falls through to closing the project.
    if (in_detour && run_vyk_state == S::RECONNECTING_TO) {
        in_detour = false;
        const vyk::speaker_profile* current = open_file->current_profile;
        if (detour_target == S::UPLOAD || detour_target == S::PHASE_ADJUST) {
            set_current_run_vyk_state(S::REVIEW, current);
            return;
        }
        if (detour_target == S::MICROPHONE_SELECTION || detour_target == S::MEASUREMENT) {
            set_current_run_vyk_state(S::CONFIGURATION, current);
            return;
        }
    } else if (in_detour && !detour_visited.empty()) {
        const RUN_VYK_STATE previous = detour_visited.back();
        detour_visited.pop_back();
        // The step left is put back on top of detour_pending, so forward from it continues the
        // same detour.
        detour_pending.push_back(previous);
        set_current_run_vyk_state(previous, nullptr);
        return;
    }
    if (current_state == APP_STATE::RUN_VYK) {
        close_project();
        return;
    }
    set_current_state(APP_STATE::LAUNCH, {});
}

// Goes through the leave protocol; derived back ends override it to ask about unsaved work first.
void back_end_base::close_project() { set_current_state(APP_STATE::LAUNCH, {}); }

void back_end_base::go_to_profile_progress() {
    const vyk::speaker_profile* current = open_file->current_profile;
    // With no current profile there is no progress to follow, so the wizard ends at REVIEW.
    if (!current) {
        set_current_run_vyk_state(S::REVIEW, nullptr);
        return;
    }
    const auto* progress = open_file->profile_progress.find(current);
    if (!progress) {
        qDebug() << "go_to_profile_progress: the current speaker profile has no progress; staying on"
                 << run_vyk_state;
        return;
    }
    set_current_run_vyk_state(step_of_progress(*progress), current);
}

template <class State>
void back_end_base::set_tool_state(const std::vector<std::pair<State, qscreen_base*>>& table, APP_STATE app_state,
                                   State& stored, State state, void (back_end_base::*changed)()) {
    qscreen_base* screen = registered_screen(table, state);
    if (!screen) {
        // A sub-state with no screen of its own shows the tool's screen from app_screens.
        screen = registered_screen(app_screens, app_state);
    }
    show_screen(app_state, screen);
    if (state != stored) {
        stored = state;
        (this->*changed)();
    }
}

void back_end_base::set_current_quick_measure_state(QUICK_MEASURE_STATE state) {
    set_tool_state(quick_measure_screens, APP_STATE::QUICK_MEASURE, quick_measure_state, state,
                   &back_end_base::current_quick_measure_state_changed);
}

void back_end_base::set_current_reset_equalization_state(RESET_EQUALIZATION_STATE state) {
    set_tool_state(reset_equalization_screens, APP_STATE::RESET_EQUALIZATION, reset_equalization_state, state,
                   &back_end_base::current_reset_equalization_state_changed);
}

void back_end_base::set_current_firmware_update_state(FIRMWARE_UPDATE_STATE state) {
    set_tool_state(firmware_update_screens, APP_STATE::FIRMWARE_UPDATE, firmware_update_state, state,
                   &back_end_base::current_firmware_update_state_changed);
}

void back_end_base::set_current_pairing_tool_state(PAIRING_TOOL_STATE state) {
    set_tool_state(pairing_tool_screens, APP_STATE::PAIRING_TOOL, pairing_tool_state, state,
                   &back_end_base::current_pairing_tool_state_changed);
}

void back_end_base::set_current_data_terminal_state(DATA_TERMINAL_STATE state) {
    set_tool_state(data_terminal_screens, APP_STATE::DATA_TERMINAL, data_terminal_state, state,
                   &back_end_base::current_data_terminal_state_changed);
}

void back_end_base::leave_current_screen_then(std::function<void()> action) {
    // No screen to ask: the action runs at once.
    if (!current_screen) {
        action();
        return;
    }
    if (current_screen->busy()) {
        return;
    }
    // Unlike set_current_state, `action` is handed to the screen directly; when the screen does
    // not take the leave over, it runs now.
    if (!current_screen->request_leave(action)) {
        action();
    }
}

}  // namespace vyk3_qml_cpp
