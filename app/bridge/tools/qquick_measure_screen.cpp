// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "model/curve.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "procedure_base/handover.h"

#include "bridge/tools/qquick_measure_screen.h"

#include <cmath>
#include <string_view>
#include <utility>

#include <QDebug>
#include <QPointer>

#include "bridge/core/back_end_base.h"
#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/shell/context.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {

// Returns the value at the current index, or null when the index falls outside `values`: with two
// values, index 2 or -1 gives null, so callers test for null instead of checking the range
// themselves.
template <class T>
const T* qquick_measure_screen::selector<T>::selected() const {
    const int at = index.get();
    if (at < 0 || static_cast<std::size_t>(at) >= values.size()) return nullptr;
    return values[static_cast<std::size_t>(at)];
}

// The default factory gives no procedure when the back end has no device connection; activate then
// leaves the screen idle and leavable.
qquick_measure_screen::qquick_measure_screen(back_end_base& back_end, qprompt* prompt)
    : qscreen_base(back_end, QUICK_MEASURE_STATE::QUICK_MEASURE),
      graph_(make_qgraph(qquick_measure_screen::tr("Quick Measure"))),
      legend_(this),
      apply_value_(false),
      apply_label_(QStringLiteral("VYK")),
      speaker_(qquick_measure_screen::tr("Speaker")),
      profile_(QStringLiteral("ppp")),
      pin_button_(this, qquick_measure_screen::tr("Pin")),
      clear_snapshot_button_(this, qquick_measure_screen::tr("Clear Snapshot")),
      start_button_(this, qquick_measure_screen::tr("Start")),
      stop_button_(this, qquick_measure_screen::tr("Stop")),
      prompt_(prompt),
      factory_([](procedure_inputs in) -> std::unique_ptr<vyk::quick_measurement_proc> {
          // Without a connected device there is nothing to measure.
          if (!in.connection) return nullptr;
          return vyk::make_quick_measurement_proc(std::move(in.connection), std::move(in.microphone),
                                                  std::move(in.error), std::move(in.ended), std::move(in.result));
      }) {
    // The rows are built in the body, once the labels, values and selectors they are given already
    // exist as members.
    apply_row_ = std::make_unique<QPIBoolType>(apply_label_, apply_value_, QString());
    speaker_.row = std::make_unique<QPIStringListSelector>(speaker_.label, speaker_.index, speaker_.names, QString());
    profile_.row = std::make_unique<QPIStringListSelector>(profile_.label, profile_.index, profile_.names, QString());
    // Every change of the chosen profile refills the speaker list and the apply row through
    // on_profile_changed; before a procedure exists this yields an empty speaker list.
    profile_.index.add_observer([this](const int& index) { on_profile_changed(index); });
    connect(&pin_button_, &qaction::invoked, this, &qquick_measure_screen::on_pin);
    connect(&clear_snapshot_button_, &qaction::invoked, this, &qquick_measure_screen::on_clear_snapshot);
    connect(&start_button_, &qaction::invoked, this, &qquick_measure_screen::on_start);
    connect(&stop_button_, &qaction::invoked, this, &qquick_measure_screen::on_stop);
}

qquick_measure_screen::~qquick_measure_screen() {
    // The worker may wait for a result hand-over to this thread; destroying
    // the procedure gives the hand-over up and waits for the worker.
    procedure_.reset();
}

// The same 1-based name is used for a plot and for its legend entry, so on_result, on_pin and
// on_clear_snapshot all refer to the same curve: number 3 gives "Curve 3".
QString qquick_measure_screen::curve_name(unsigned number) { return QStringLiteral("Curve %1").arg(number); }

// Emits only on a real change, so repeated calls with the same value stay silent.
void qquick_measure_screen::set_interaction_enabled(bool enabled) {
    if (interaction_enabled_ == enabled) return;
    interaction_enabled_ = enabled;
    emit interaction_enabled_changed();
}

// Goes through assign_and_notify so that the apply row's observers see the value change.
void qquick_measure_screen::set_apply_processing(bool value) { apply_value_.assign_and_notify(value); }

// False with no procedure or no chosen profile; only otherwise is the procedure asked.
bool qquick_measure_screen::selected_has_level_offset() const {
    const vyk::speaker_profile* chosen = profile_.selected();
    return procedure_ && chosen && procedure_->has_level_offset(chosen);
}

void qquick_measure_screen::activate() {
    back_end_base& b = back_end();
    snapshot_count_ = 0;
    left_ = false;

    context* gui = b.gui_context();
    QPointer<qquick_measure_screen> self(this);
    // The old procedure goes first, then the generation advances and the ticket is taken, so a
    // report of the old procedure carries an earlier ticket and is dropped.
    procedure_.reset();
    generation_.advance();
    const procedure_generation::ticket made = generation_.current();
    // Reports are queued to the GUI thread; one that arrives after the screen
    // or its procedure has gone does nothing.
    auto queued = [gui, self, made](auto method) {
        // A generic lambda, so one helper wraps methods with any argument list; each wrapper
        // checks that the screen still exists and that its ticket is still current.
        return gui->shim([self, made, method](auto&&... args) {
            if (self && self->generation_.is_current(made)) {
                (self.data()->*method)(std::forward<decltype(args)>(args)...);
            }
        });
    };
    // The worker waits until the result is drawn. A hand-over given up by a
    // cancel (the screen leaving or going away) does nothing when the GUI
    // thread gets to it late, so no stale curve lands after the leave.
    auto result = vyk::hop_unless_abandoned([gui](std::function<void()> f) { gui->run_sync(std::move(f)); },
                                            [self, made](const vyk::CCurve& curve, double level) {
                                                // The same generation check as for the queued
                                                // reports: a result of an earlier procedure draws
                                                // nothing.
                                                if (self && self->generation_.is_current(made)) {
                                                    self->on_result(curve, level);
                                                }
                                            });
    // May be null, as with the default factory when there is no connection.
    procedure_ = factory_(procedure_inputs{b.device_connection, b.microphone,
                                           queued(&qquick_measure_screen::cb_error),
                                           queued(&qquick_measure_screen::on_ended), std::move(result)});

    // Everything stays disabled until on_prepared has the profiles; the apply row also stays
    // hidden until a profile offers a level offset.
    for (qbutton* button : {&pin_button_, &clear_snapshot_button_, &start_button_, &stop_button_}) {
        button->set_enabled(false);
    }
    profile_.row->set_enabled(false);
    speaker_.row->set_enabled(false);
    apply_row_->set_enabled(false);
    apply_row_->set_visible(false);

    set_busy(true);
    // Reset and announced, so that the reading of an earlier visit does not remain on show.
    sensitivity_ = 0.0;
    emit sensitivity_changed();

    if (!procedure_) {
        // Nothing will report back: not busy, so that the user can leave.
        set_busy(false);
        return;
    }
    // The procedure's answer comes back as on_prepared on the GUI thread, through the ticket
    // check.
    procedure_->prepare(queued(&qquick_measure_screen::on_prepared));
}

void qquick_measure_screen::on_prepared() {
    if (!procedure_) return;
    // Profile names are copied into the row's list in the same order as `values`, so an index into
    // the row's list also indexes `values`.
    profile_.values = procedure_->speaker_profiles();
    profile_.row->set_visible(!profile_.values.empty());
    std::vector<QString> names;
    names.reserve(profile_.values.size());
    for (const vyk::speaker_profile* p : profile_.values) {
        const std::string_view name = p->name();
        // The view's size is cast to int for QString::fromUtf8, which takes a length rather than
        // relying on a terminating zero.
        names.push_back(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    }
    profile_.names.assign_and_notify(std::move(names));

    if (profile_.values.empty()) {
        // An index into an empty list would throw on this thread: nothing to
        // choose, nothing to start.
        speaker_.values.clear();
        speaker_.names.assign_and_notify({});
        speaker_.row->set_visible(false);
        set_apply_processing(false);
        set_busy(false);
        set_interaction_enabled(true);
        if (prompt_) {
            prompt_->show_ok(qquick_measure_screen::tr("Error"),
                             qquick_measure_screen::tr("The connected device offers nothing to measure."), {});
        }
        return;
    }
    // Choosing the first profile goes through the observer added in the constructor, which fills
    // the speaker list and sets the apply row for that profile.
    profile_.index.assign_and_notify(0);
    set_apply_processing(false);

    profile_.row->set_enabled(true);
    speaker_.row->set_enabled(true);
    start_button_.set_enabled(true);
    set_busy(false);
    set_interaction_enabled(true);
}

// The argument is ignored: selected() reads the index and checks its range again. The speaker row
// is shown only when there is a choice to make: with one speaker it stays hidden, but index 0
// still selects that speaker. Without a level offset, the apply value is forced to false, so
// on_start never passes a stale true.
void qquick_measure_screen::on_profile_changed(int /*index*/) {
    const vyk::speaker_profile* chosen = profile_.selected();
    speaker_.values = procedure_ && chosen ? procedure_->speakers(chosen) : std::vector<const vyk::speaker*>{};
    std::vector<QString> names;
    names.reserve(speaker_.values.size());
    for (const vyk::speaker* s : speaker_.values) names.push_back(string_helper::speaker_name(*s));
    speaker_.names.assign_and_notify(std::move(names));
    speaker_.index.assign_and_notify(0);
    speaker_.row->set_visible(speaker_.values.size() > 1);

    const bool offered = selected_has_level_offset();
    apply_row_->set_visible(offered);
    apply_row_->set_enabled(offered);
    if (!offered) set_apply_processing(false);
}

// Needs a procedure, a profile and a speaker; otherwise it only warns and changes nothing. The
// choices and Start stay locked and Stop stays enabled until on_ended.
void qquick_measure_screen::on_start() {
    const vyk::speaker_profile* chosen_profile = profile_.selected();
    const vyk::speaker* chosen_speaker = speaker_.selected();
    if (!procedure_ || !chosen_profile || !chosen_speaker) {
        qWarning() << "qquick_measure_screen: nothing selected to measure";
        return;
    }
    start_button_.set_enabled(false);
    stop_button_.set_enabled(true);
    profile_.row->set_enabled(false);
    speaker_.row->set_enabled(false);
    apply_row_->set_enabled(false);
    procedure_->start(apply_value_.get(), chosen_profile, chosen_speaker);
}

// The live curve is drawn under the name of the next snapshot number, and add_plot_fn's result is
// called at once. Example: with a count of 0, results draw "Curve 1"; after a pin the count is 1,
// so later results draw "Curve 2" and "Curve 1" stays on the graph as the snapshot.
void qquick_measure_screen::on_result(const vyk::CCurve& curve, double level) {
    pin_button_.set_enabled(true);
    clear_snapshot_button_.set_enabled(true);
    qhelpers::add_plot_fn(graph_, curve_name(snapshot_count_ + 1), curve)();
    graph_->set_max(level_axis_top(level));
    sensitivity_ = level;
    emit sensitivity_changed();
}

void qquick_measure_screen::on_pin() {
    const unsigned n = snapshot_count_ + 1;
    legend_.add_entry(curve_name(n), qquick_measure_screen::tr("Snapshot %1").arg(n));
    snapshots_.push_back(n);
    ++snapshot_count_;
}

// Removes only the most recent pin, both its legend entry and its plot; with no pins it does
// nothing. snapshot_count_ is not lowered, so later names never reuse a removed number.
void qquick_measure_screen::on_clear_snapshot() {
    if (snapshots_.empty()) return;
    const unsigned n = snapshots_.back();
    legend_.remove_entry(curve_name(n));
    graph_->remove_plot(curve_name(n));
    snapshots_.pop_back();
}

// The choices come back only in on_ended, once the procedure reports that it has stopped.
void qquick_measure_screen::on_stop() {
    stop_button_.set_enabled(false);
    pin_button_.set_enabled(false);
    clear_snapshot_button_.set_enabled(false);
    if (procedure_) procedure_->cancel();
}

// Three cases: a pending leave goes on to cleanup, then to on_cleaned_up; with interaction off
// (deactivate turns it off, on_prepared turns it on) the screen navigates back; otherwise the
// choices are enabled again.
void qquick_measure_screen::on_ended() {
    if (pending_leave_) {
        if (procedure_) {
            procedure_->cleanup(queued_cleaned_up());
        } else {
            on_cleaned_up();
        }
        return;
    }
    if (!interaction_enabled_) {
        set_busy(false);
        back_end().navigate_back();
        return;
    }
    profile_.row->set_enabled(true);
    speaker_.row->set_enabled(true);
    apply_row_->set_enabled(selected_has_level_offset());
    // Start is enabled only when there is at least one profile to measure.
    start_button_.set_enabled(!profile_.values.empty());
}

// Uses the same ticket check as the queued reports of activate, so a cleanup of an earlier
// procedure never finishes a later leave.
std::function<void()> qquick_measure_screen::queued_cleaned_up() {
    QPointer<qquick_measure_screen> self(this);
    const procedure_generation::ticket made = generation_.current();
    return back_end().gui_context()->shim([self, made]() {
        if (self && self->generation_.is_current(made)) self->on_cleaned_up();
    });
}

// left_ makes a further request_leave return false. The held leave is taken out and cleared before
// it is called, so it runs only once.
void qquick_measure_screen::on_cleaned_up() {
    set_busy(false);
    left_ = true;
    auto leave = std::move(pending_leave_);
    pending_leave_ = nullptr;
    if (leave) leave();
}

// Returns false when the screen has already left or has no procedure. Otherwise it holds the leave
// and returns true; the leave runs after cleanup. If the procedure refuses the cancel, cleanup
// starts at once. If it accepts, the end of the cancel reaches on_ended, which starts the cleanup.
bool qquick_measure_screen::request_leave(std::function<void()> leave) {
    if (left_ || !procedure_) return false;
    pending_leave_ = std::move(leave);
    set_busy(true);
    for (qbutton* button : {&pin_button_, &clear_snapshot_button_, &start_button_, &stop_button_}) {
        button->set_enabled(false);
    }
    if (!procedure_->cancel()) {
        procedure_->cleanup(queued_cleaned_up());
    }
    return true;
}

// Advancing the generation after dropping the procedure discards every report still queued from
// it; the held leave and left_ are reset for the next activation.
void qquick_measure_screen::deactivate() {
    set_interaction_enabled(false);
    graph_->remove_all();
    legend_.removeAll();
    snapshots_.clear();
    profile_.row->set_enabled(false);
    speaker_.row->set_enabled(false);
    apply_row_->set_enabled(false);
    procedure_.reset();
    generation_.advance();
    pending_leave_ = nullptr;
    left_ = false;
}

// Stop stays disabled while the prompt is open; resume enables it again only when a measurement is
// running. For not_supported only Cancel is offered, since a retry could not succeed; the other
// codes offer Retry and Cancel.
void qquick_measure_screen::cb_error(vyk::quick_measurement_proc::err_t code) {
    stop_button_.set_enabled(false);
    if (!prompt_) return;
    QPointer<qquick_measure_screen> self(this);
    auto resume = [self]() {
        if (!self || !self->procedure_) return;
        // Measuring goes on: Stop must work again (not while a leave is
        // taking the device out of measuring).
        const bool measuring = self->interaction_enabled_ && !self->pending_leave_ && !self->start_button_.enabled();
        if (measuring) self->stop_button_.set_enabled(true);
        self->procedure_->resume();
    };
    auto cancel = [self]() {
        if (self && self->procedure_) self->procedure_->cancel();
    };
    QString message;
    switch (code) {
        case vyk::quick_measurement_proc::err_t::connection_lost:
            message = qquick_measure_screen::tr("Lost connection to device. Check network connections.");
            break;
        case vyk::quick_measurement_proc::err_t::critical_audio:
            message = qquick_measure_screen::tr("VYK could not complete measuring due to a critical audio problem.");
            break;
        case vyk::quick_measurement_proc::err_t::not_supported:
            prompt_->show(qquick_measure_screen::tr("Error"),
                          qquick_measure_screen::tr("Selected device does not support Quick Measure."),
                          qquick_measure_screen::tr("Cancel"), cancel, QString(), []() {}, QString(), []() {});
            return;
    }
    prompt_->show(qquick_measure_screen::tr("Error"), message, qquick_measure_screen::tr("Retry"), resume,
                  qquick_measure_screen::tr("Cancel"), cancel, QString(), []() {});
}

void qquick_measure_screen::show_help() {
    // Without a prompt the help is not shown.
    if (!prompt_) return;
    prompt_->show_ok(
        qquick_measure_screen::tr("Quick Measure Help"),
        qquick_measure_screen::tr(
            "Quick Measure plays continuous tone sweeps on one speaker and shows the resulting response curve, so "
            "that you can try out speaker positions and settings (for example a subwoofer's phase and level) while "
            "watching the acoustic response.\n\n"
            "The snapshot feature keeps the current curve on the graph, so that you can compare it with the curves "
            "measured after later changes."),
        {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qquick_measure_screen.cpp"
