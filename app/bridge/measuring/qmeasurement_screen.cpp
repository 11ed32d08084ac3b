// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "device/measurement_context.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "pals/common/logger.h"
#include "procedure_base/handover.h"
#include "procedures/full_measurement_proc_impl.h"
#include "runtime/worker_threadpool.h"

#include "bridge/measuring/qmeasurement_screen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>
#include <variant>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/shell/context.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

// Passed by address into the calculator arguments in store_run, so it has to outlive every
// calculation started there; a namespace-scope object lasts for the whole program.
vyk::logger_handle measurement_log{"MEASUREMENT"};


// Returns the room ids of the speakers the context lists under `profile`, in listed order; a
// profile the context does not list gives an empty vector. prepare seeds the room with it, and
// update_room compares it against room_.speaker_ids() so the room is only reset when the list
// differs.
std::vector<qt_3d_room::speaker_id> room_speaker_ids(const vyk::measurement_context& context,
                                                     const vyk::speaker_profile* profile) {
    std::vector<qt_3d_room::speaker_id> ids;
    const auto speakers = context.speakers();
    if (const auto* listed = speakers.find(profile)) {
        for (const vyk::speaker* s : *listed) {
            ids.push_back(static_cast<qt_3d_room::speaker_id>(context.speaker_id(s, profile)));
        }
    }
    return ids;
}

// The default procedure_factory: forwards every field of the inputs, unchanged, to the device's
// full measurement. The references in the inputs point at the screen's working copies, so the
// procedure reads those copies rather than the project.
std::shared_ptr<vyk::full_measurement_proc> make_device_measurement(
    const qmeasurement_screen::procedure_inputs& in) {
    return std::make_shared<vyk::full_measurement_proc_impl>(in.connection, in.microphone, in.context, in.metadata,
                                                             in.profile, in.measurements, in.delays,
                                                             in.measure_delays);
}

}  // namespace

qmeasurement_screen::qmeasurement_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::MEASUREMENT, sub_screen_options{1, 5, 2},
                  // Called directly: the countdown's press is already outside
                  // any handler of the screen.
                  [&back_end]() {
                      // Goes to the review only when the progress map is non-empty and its lowest
                      // entry is above 1. An empty map, or any profile at 1 or lower, sends the
                      // user back to the profile progress instead.
                      const vyk::file& project = *back_end.open_file;
                      if (!project.profile_progress.empty() && project.min_profile_progress() > 1) {
                          back_end.set_current_run_vyk_state(RUN_VYK_STATE::REVIEW, project.current_profile);
                      } else {
                          back_end.go_to_profile_progress();
                      }
                  },
                  // An aborted measurement leaves the project the way File >
                  // Close does, which asks before unsaved work is lost.
                  [&back_end]() { back_end.close_project(); }),
      prompt_(prompt),
      factory_(make_device_measurement),
      room_(this),
      graph_(make_qgraph(QString())),
      legend_(this) {}

// The reset happens in the body, before any member is destroyed: room_, graph_ and legend_ are
// declared after procedure_, so without it they would be destroyed while the worker could still be
// reporting.
qmeasurement_screen::~qmeasurement_screen() {
    // The procedure's worker may be waiting for a curve hand-over to this
    // thread; its destruction gives the hand-over up and waits for the worker.
    procedure_.reset();
}

void qmeasurement_screen::prepare() {
    // The procedure works only on the working copies taken here. The project itself is changed
    // again only by store_run or add_unstored_work, apart from whatever find_or_insert adds for a
    // profile with no entry yet.
    vyk::file& project = *back_end().open_file;
    profile_ = project.current_profile;
    working_metadata_ = project.measurement_metadata;
    working_measurements_ = project.measurements.find_or_insert(profile_);
    working_delays_ = project.delays_ms.find_or_insert(profile_);
    // Flags left over from an earlier visit are cleared; a stale pending_leave_ would otherwise
    // run on this visit's first canceled report.
    store_on_canceled_ = false;
    cancel_requested_ = false;
    pending_leave_ = nullptr;
    unstored_takes_ = false;

    // The plan is the speakers the context lists for this profile. cb_measuring resumes past any
    // other speaker, and cb_curve drops its takes.
    plan_speakers_.clear();
    if (working_metadata_.context) {
        const auto speakers = working_metadata_.context->speakers();
        if (const auto* listed = speakers.find(profile_)) plan_speakers_ = *listed;
    }

    if (working_metadata_.context) {
        room_.set_speakers(room_speaker_ids(*working_metadata_.context, profile_));
    }
    // Clears the graph and legend of an earlier visit. A null last_plotted_position_ makes the
    // first curve that arrives clear the plots again.
    graph_->write_title(QString());
    legend_.removeAll();
    last_plotted_position_ = nullptr;
    sensitivity_sum_ = 0.0;
    sensitivity_count_ = 0;

    set_status_message(qmeasurement_screen::tr("Initializing"));
    set_current_message(qmeasurement_screen::tr("Please wait..."), false);
    // With current_position_ null here, update_room(nullptr, ...) reports no change. The first
    // real position that cb_measuring passes then counts as new and shows the position prompt.
    current_position_ = nullptr;
    update_room(nullptr, vyk::region_of_room::INVALID, nullptr, nullptr);

    // Without a configuration there is nothing to measure. Any procedure from an earlier visit is
    // dropped, and the screen waits paused.
    if (!working_metadata_.context) {
        qWarning() << "qmeasurement_screen: the project has no measurement configuration";
        procedure_.reset();
        work_paused();
        return;
    }
    // An empty list of pending measurements means every position already has its takes, so no
    // procedure is started.
    if (working_metadata_
            .pending_measurements(profile_, working_measurements_, true, working_delays_, project.measure_delays_ms)
            .empty()) {
        wait_with_every_position_measured();
        return;
    }

    context* gui = back_end().gui_context();
    QPointer<qmeasurement_screen> self(this);
    // Every report is queued to the GUI thread; one that arrives after the
    // screen has gone does nothing.
    auto queued = [gui, self](auto method) {
        return gui->shim([self, method](auto&&... args) {
            if (self) (self.data()->*method)(std::forward<decltype(args)>(args)...);
        });
    };
    vyk::full_measurement_proc::callbacks cb;
    cb.position_prompt = queued(&qmeasurement_screen::cb_measuring);
    cb.error = queued(&qmeasurement_screen::cb_error);
    cb.paused = queued(&qmeasurement_screen::work_paused);
    cb.canceled = queued(&qmeasurement_screen::cb_canceled);
    cb.done = queued(&qmeasurement_screen::cb_done);
    cb.frequency_range = queued(&qmeasurement_screen::cb_frequency_range);
    cb.distance_result = queued(&qmeasurement_screen::cb_delay);
    // The worker waits until the curve is stored. A hand-over given up by a
    // cancel (the screen leaving or going away) does nothing when the GUI
    // thread gets to it late.
    cb.measurement_result = vyk::hop_unless_abandoned(
        [gui](std::function<void()> f) { gui->run_sync(std::move(f)); },
        [self](const vyk::measurement_info& info, const vyk::CCurve& curve, double sensitivity) {
            if (self) self->cb_curve(info, curve, sensitivity);
        });

    // A factory may return null; no measurement is then started, yet the state below still becomes
    // starting.
    procedure_ = factory_(procedure_inputs{back_end().device_connection, back_end().microphone,
                                           *working_metadata_.context, working_metadata_, profile_,
                                           working_measurements_, working_delays_, project.measure_delays_ms});
    if (procedure_) procedure_->start_measuring(std::move(cb));

    // Only idle or running become starting; any other state the screen is already in is kept.
    if (state() == idle || state() == running) set_work_state(starting);
}

void qmeasurement_screen::do_work() {
    // A resume from the user, after a position prompt, a pause or the relative-delays notice,
    // continues the procedure; without a procedure it does nothing.
    if (procedure_) procedure_->resume();
}

void qmeasurement_screen::pause_work() {
    if (procedure_) procedure_->pause();
}

// cancel_requested_ is set only when the procedure accepts the cancel. show_attention checks it so
// that a late answer never writes to the worker's flag.
bool qmeasurement_screen::cancel_work() {
    if (!procedure_) return false;
    const bool taken = procedure_->cancel();
    if (taken) cancel_requested_ = true;
    return taken;
}

void qmeasurement_screen::clean_up() {
    procedure_.reset();
    legend_.removeAll();
}

void qmeasurement_screen::resume_procedure() {
    if (procedure_) procedure_->resume();
}

// Returns false when no procedure runs, and also when the procedure refuses to cancel. In both
// cases the caller keeps the leave.
bool qmeasurement_screen::request_leave(std::function<void()> leave) {
    if (!procedure_) return false;
    context* gui = back_end().gui_context();
    // The leave is posted to the GUI thread rather than run in place, so it runs only after the
    // cb_canceled call that triggers it has returned. It is set before cancel() so it is already
    // there whenever the canceled report arrives.
    pending_leave_ = [gui, leave = std::move(leave)]() {
        if (gui) gui->run_async(leave);
    };
    if (procedure_->cancel()) {
        cancel_requested_ = true;
        // The procedure still works on the working data until its worker has
        // stopped: they go into the project when it reports canceled.
        store_on_canceled_ = true;
        return true;
    }
    // A refused cancel clears the leave, so a later canceled report takes the ordinary path
    // instead of leaving.
    pending_leave_ = nullptr;
    return false;
}

// Replaces the whole metadata and this profile's measurements and delays in `project` with the
// working copies. It leaves unstored_takes_ as it is; only store_partial_results and store_run
// clear it.
void qmeasurement_screen::add_unstored_work(vyk::persisted_file& project) const {
    project.measurement_metadata = working_metadata_;
    project.measurements.insert_or_assign(profile_, working_measurements_);
    project.delays_ms.insert_or_assign(profile_, working_delays_);
}

void qmeasurement_screen::store_partial_results() {
    add_unstored_work(*back_end().open_file);
    unstored_takes_ = false;
}

// An empty callback: the help box needs no action when it closes.
void qmeasurement_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(
        qmeasurement_screen::tr("Measurement Help"),
        qmeasurement_screen::tr("The Measurement step plays a series of tones through each speaker channel and records the resulting "
             "output for later use when calculating VYK corrections. This process will be repeated at multiple "
             "positions (we recommend measuring 5 positions for most rooms).\n\nPlease pay careful attention to the "
             "onscreen instructions during this process. These instructions vary depending on the model of VYK "
             "compatible microphone that is being used. Following these instructions will result in better VYK "
             "corrections."),
        {});
}

// Every text is logged, but QML is only notified when the text differs from the current one.
void qmeasurement_screen::set_status_message(const QString& text) {
    qDebug() << text;
    if (text != status_message_) {
        status_message_ = text;
        emit status_message_changed();
    }
}

// The error flag and the text change and notify independently. A plain message after an error
// therefore clears the error flag, even when the text stays the same.
void qmeasurement_screen::set_current_message(const QString& text, bool error) {
    if (error != has_error_) {
        has_error_ = error;
        emit has_error_changed();
    }
    qDebug() << text;
    if (text != current_message_) {
        current_message_ = text;
        emit current_message_changed();
    }
}

// Returns true only when `position` differs from the current one, and then restarts the
// sensitivity average so the axis of the new position follows only its own takes. Region, speaker
// and combination are always stored. Without a context the room is left alone; a missing speaker
// shows as id 0, and a missing position as -1.
bool qmeasurement_screen::update_room(const vyk::measurement_position* position, vyk::region_of_room region,
                                      const vyk::speaker* speaker, const vyk::speaker_combination* combination) {
    bool changed = false;
    if (position != current_position_) {
        current_position_ = position;
        sensitivity_sum_ = 0.0;
        sensitivity_count_ = 0;
        changed = true;
    }
    region_ = region;
    current_speaker_ = speaker;
    current_combination_ = combination;
    const vyk::measurement_context* context = working_metadata_.context.get();
    if (!context) return changed;
    room_.set_current_speaker(speaker ? static_cast<qt_3d_room::speaker_id>(context->speaker_id(speaker, profile_))
                                      : static_cast<qt_3d_room::speaker_id>(0));
    const auto ids = room_speaker_ids(*context, profile_);
    if (ids != room_.speaker_ids()) room_.set_speakers(ids);
    room_.set_number_of_positions(static_cast<int>(context->number_of_positions(profile_)));
    room_.set_current_position(position ? static_cast<int>(position->index()) : -1);
    return changed;
}

bool qmeasurement_screen::is_plan_speaker(const vyk::speaker* speaker) const {
    // A linear search, run once for each callback.
    return std::find(plan_speakers_.begin(), plan_speakers_.end(), speaker) != plan_speakers_.end();
}

bool qmeasurement_screen::position_complete(const vyk::measurement_position* position) const {
    // True when every plan speaker has a curve at `position` in the working copy; std::all_of
    // makes an empty plan count as complete.
    return std::all_of(plan_speakers_.begin(), plan_speakers_.end(), [&](const vyk::speaker* speaker) {
        return vyk::find_nested(working_measurements_, speaker, position) != nullptr;
    });
}

void qmeasurement_screen::cb_measuring(vyk::measurement_info info, vyk::region_of_room region) {
    // A speaker outside the plan gets no message and no room update; the procedure is simply let
    // go on.
    if (!is_plan_speaker(info.spkr)) {
        resume_procedure();
        return;
    }
    // At a new position the user has to move the microphone first: the prompt is shown, and the
    // screen pauses until resume reaches do_work. At the same position, the status is updated and
    // measuring goes straight on.
    if (update_room(info.position, region, info.spkr, info.spkr->combination())) {
        show_position_prompt();
        work_paused();
        return;
    }
    set_status_message(measuring_text(*info.spkr, info.position));
    set_current_message(qmeasurement_screen::tr("Please wait while measuring..."), false);
    resume_procedure();
}

QString qmeasurement_screen::measuring_text(const vyk::speaker& speaker, const vyk::measurement_position* position) {
    // The speaker as the legend names it, in the user's language. Filled in
    // one pass: a name holding a place marker must stay as it is.
    return qmeasurement_screen::tr("Measuring %1 from position %2")
        .arg(string_helper::speaker_name(speaker),
             QString::number(position ? static_cast<qulonglong>(position->index()) : 0));
}

void qmeasurement_screen::show_position_prompt() {
    // The texts are built on the first prompt and kept for the screen's life. They are indexed by
    // the value of region_of_room, and any value past the end is clamped to the last text. For
    // example, a value of 9 against six texts uses index 5.
    if (region_texts_.empty()) {
        region_texts_ = {qmeasurement_screen::tr("speaker(s)"),          qmeasurement_screen::tr("front of your room"),
                         qmeasurement_screen::tr("ceiling of your room"), qmeasurement_screen::tr("back left of your room"),
                         qmeasurement_screen::tr("back right of your room"), qmeasurement_screen::tr("invalid region of your room")};
    }
    const qulonglong index = current_position_ ? static_cast<qulonglong>(current_position_->index()) : 0;
    auto region = static_cast<std::size_t>(region_);
    if (region >= region_texts_.size()) region = region_texts_.size() - 1;
    set_status_message(qmeasurement_screen::tr("Measuring from position %1").arg(index));
    set_current_message(qmeasurement_screen::tr("From position %1 hold the microphone at ear level and point it directly towards the "
                             "ceiling. Adjust the microphone's front face towards the %2.")
                            .arg(index)
                            .arg(region_texts_[region]),
                        false);
}

void qmeasurement_screen::cb_curve(const vyk::measurement_info& info, const vyk::CCurve& curve, double sensitivity) {
    // Each take is stored under speaker, then position, and replaces an earlier take of the same
    // pair, for example one from a retry.
    if (!is_plan_speaker(info.spkr)) return;
    working_measurements_.find_or_insert(info.spkr).insert_or_assign(info.position, curve);
    unstored_takes_ = true;
    if (position_complete(info.position)) {
        // A position is done: a crash from here on loses none of its takes,
        // even while a pause holds back the next position's prompt. Posted:
        // the worker waiting for this hand-over goes on meanwhile.
        QPointer<qmeasurement_screen> self(this);
        // When the posted task runs, unstored_takes_ is checked again. If store_run has stored the
        // run by then, it has cleared the flag and no save happens.
        back_end().gui_context()->run_async([self]() {
            if (self && self->unstored_takes_) self->back_end().auto_save();
        });
    }
    graph_->write_title(
        qmeasurement_screen::tr("Position %1").arg(info.position ? static_cast<qulonglong>(info.position->index()) : 0));
    sensitivity_sum_ += sensitivity;
    ++sensitivity_count_;
    context& gui = *back_end().gui_context();
    // Curves from a new position replace the graph's plots and legend, and the highest level
    // restarts from minus infinity, so that the first curve sets it.
    if (info.position != last_plotted_position_) {
        last_plotted_position_ = info.position;
        qhelpers::remove_all_plots(gui, graph_);
        legend_.removeAll();
        highest_plotted_db_ = -std::numeric_limits<double>::infinity();
    }
    // The raw UTF-8 name keys both the plot and the legend entry, while the legend shows the
    // speaker's translated name.
    const QString name = QString::fromUtf8(info.spkr->name().data(), static_cast<int>(info.spkr->name().size()));
    qhelpers::add_plot(gui, graph_, name, curve);
    highest_plotted_db_ = std::max(highest_plotted_db_, qhelpers::highest_plotted_level(curve));
    // The axis follows the mean sensitivity, and holds a louder curve (a
    // subwoofer's) whole.
    const double mean = sensitivity_sum_ / static_cast<double>(sensitivity_count_);
    qhelpers::set_max(gui, graph_, level_axis_top(mean, highest_plotted_db_));
    legend_.add_entry(name, string_helper::speaker_name(*info.spkr));
}

void qmeasurement_screen::cb_delay(vyk::measurement_info info, double delay_ms) {
    // A later delay for the same speaker replaces the earlier one. Delays are not filtered by the
    // plan.
    working_delays_.insert_or_assign(info.spkr, delay_ms);
    unstored_takes_ = true;
}

void qmeasurement_screen::cb_frequency_range(vyk::full_measurement_proc::frequency_range_t range) {
    // The range is kept only in the working metadata; it reaches the project with the rest of the
    // run.
    working_metadata_.mic_eq_range = {range.low, range.high};
}

void qmeasurement_screen::cb_canceled() {
    // Once the worker has stopped, the working data are no longer in use. They are stored first,
    // and only then is the leave run.
    if (pending_leave_) {
        if (store_on_canceled_) {
            store_on_canceled_ = false;
            store_partial_results();
        }
        run_pending_leave(pending_leave_);
        return;
    }
    // A report of a visit already left changes nothing.
    if (!procedure_ || back_end().current_screen != this) return;
    // The procedure also ends as canceled on its own (a task ended by an
    // unexpected error, or by a pause that none of its steps handled):
    // whatever the screen was waiting for, the visit is over and the user
    // needs the way back.
    if (state() != canceled && state() != finished) set_work_state(canceled);
}

void qmeasurement_screen::cb_done() {
    // cancel_pending means the user canceled as the run ended. The visit finishes without storing
    // anything.
    if (state() == cancel_pending) {
        // The user canceled while the run was ending: nothing is stored.
        work_finished();
        return;
    }
    // store_run has already reported a failure and set the canceled state.
    if (!store_run()) return;
    // The last position's takes are safe before the countdown runs out.
    back_end().auto_save();
    set_status_message(qmeasurement_screen::tr("Measurements Complete"));
    set_current_message(qmeasurement_screen::tr("Resuming momentarily..."), false);
    // Clears the room's highlight: speaker id 0 and position -1 mark none.
    room_.set_current_speaker(static_cast<qt_3d_room::speaker_id>(0));
    room_.set_current_position(-1);
    work_finished();
}

bool qmeasurement_screen::store_run() {
    // The arguments are built in their own statement, so the context pointer is read before
    // working_metadata_ is moved into the project.
    back_end_base& b = back_end();
    vyk::file& project = *b.open_file;
    // The working data go into the project, whatever part of them it takes.
    unstored_takes_ = false;
    try {
        const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &measurement_log,
                                                           project.dsp_parameters, working_metadata_.context.get()};
        project.store_measurement_results(args, profile_, std::move(working_metadata_),
                                          std::move(working_measurements_), std::move(working_delays_));
    } catch (const std::exception& e) {
        QString reason = QString::fromUtf8(e.what());
        // An exception with an empty message is reported as an unknown error.
        store_failed(reason.isEmpty() ? QStringLiteral("unknown error") : reason);
        return false;
    } catch (...) {
        store_failed(QStringLiteral("unknown error"));
        return false;
    }
    return true;
}

// Entered with nothing left to measure (back from a canceled calculation, or
// through the header): nothing starts by itself. The step waits for the user
// to go on, to pick positions to measure again under the measurement review,
// or to leave.
void qmeasurement_screen::wait_with_every_position_measured() {
    // Any procedure from an earlier visit is dropped; this visit starts none.
    procedure_.reset();
    // A project saved between its last take and the end of its run still
    // has to take the run in.
    const vyk::progress_t* progress = back_end().open_file->profile_progress.find(profile_);
    // For example, progress at measuring with takes in the working copy means the run still has to
    // be stored. Progress past measuring, an empty working copy, or no progress entry at all skips
    // storing.
    const bool run_unstored = progress && *progress <= vyk::progress_t::measuring && !working_measurements_.empty();
    // A failed store has already set the canceled state through store_failed, so the finished
    // state below must not replace it.
    if (run_unstored && !store_run()) return;
    set_status_message(qmeasurement_screen::tr("Measurements Complete"));
    set_current_message(qmeasurement_screen::tr("Every position is measured. Click Continue to go on."), false);
    room_.set_current_speaker(static_cast<qt_3d_room::speaker_id>(0));
    room_.set_current_position(-1);
    set_work_state(finished);
    // The countdown is stopped so Continue never advances by itself, and the button gets back its
    // plain text.
    qtimed_button& go_on = timed_continue_button();
    go_on.stop_countdown();
    go_on.set_text(go_on.default_text());
}

void qmeasurement_screen::store_failed(const QString& reason) {
    qCritical() << "qmeasurement_screen: the measurements could not be stored:" << reason;
    const QString text = qmeasurement_screen::tr("The measurements could not be stored: %1").arg(reason);
    set_current_message(text, true);
    room_.set_current_speaker(static_cast<qt_3d_room::speaker_id>(0));
    room_.set_current_position(-1);
    // The run is over but did not succeed: it ends as canceled, and the way
    // out waits until the user has read why. What the project received
    // before the failure stays; its progress does not move on.
    set_work_state(canceled);
    if (!prompt_) return;
    // The cancel countdown is stopped so that the way out waits for the user to close the box. A
    // box closed after the state has changed again does nothing.
    timed_cancel_button().stop_countdown();
    QPointer<qmeasurement_screen> self(this);
    prompt_->show_ok(qmeasurement_screen::tr("Measurement Failed"), text, [self]() {
        if (self && self->state() == canceled) self->on_cancel_private();
    });
}

// Retry answers false and Continue answers true; each answer also resumes the procedure. A button
// is offered only when its flag is set. Without a prompt nothing is asked, and the worker keeps
// waiting.
void qmeasurement_screen::show_attention(const QString& text, bool* response, bool retry, bool go_on, bool abort) {
    if (!prompt_) return;
    QPointer<qmeasurement_screen> self(this);
    // The flag lives in the procedure's worker, which waits for the answer
    // only while the procedure is alive and not canceled.
    const vyk::full_measurement_proc* asked = procedure_.get();
    // The answer is dropped when the screen is gone, when the procedure has been replaced or
    // released since the question, or when a cancel was requested. In those cases the worker may
    // no longer own `response`.
    auto answer = [self, response, asked](bool value) {
        if (!self || self->procedure_.get() != asked || !asked || self->cancel_requested_) return;
        *response = value;
        self->resume_procedure();
    };
    prompt_->show(
        qmeasurement_screen::tr("Attention Needed"), text, retry ? qmeasurement_screen::tr("Retry") : QString(), [answer]() { answer(false); },
        go_on ? qmeasurement_screen::tr("Continue") : QString(), [answer]() { answer(true); }, abort ? qmeasurement_screen::tr("Abort") : QString(),
        [self]() {
            if (!self) return;
            const work_state s = self->state();
            // Abort first moves any active state to paused, then takes the cancel path.
            if (s == idle || s == starting || s == running || s == pausing) self->set_work_state(paused);
            self->on_cancel_private();
        });
}

void qmeasurement_screen::cb_error(err_t code, vyk::full_measurement_proc::error_argument payload) {
    // The payload is a variant. Text is found in a string or a distance argument, an answer flag
    // in a level or distance argument, and a dB difference only in a level argument; every other
    // alternative gives an empty text, no flag or 0.
    const auto payload_text = [&]() -> QString {
        if (const auto* text = std::get_if<std::string>(&payload)) return QString::fromStdString(*text);
        if (const auto* d = std::get_if<vyk::full_measurement_proc::err_speaker_distance_argument>(&payload)) {
            return QString::fromStdString(d->message);
        }
        return {};
    };
    const auto response = [&]() -> bool* {
        if (const auto* l = std::get_if<vyk::full_measurement_proc::err_level_argument>(&payload)) return l->proceed;
        if (const auto* d = std::get_if<vyk::full_measurement_proc::err_speaker_distance_argument>(&payload)) {
            return d->proceed;
        }
        return nullptr;
    };
    const auto level = [&]() -> double {
        if (const auto* l = std::get_if<vyk::full_measurement_proc::err_level_argument>(&payload)) {
            return l->difference_db;
        }
        return 0.0;
    };
    // Codes 2 to 5 ask only when the procedure waits for an answer.
    const auto ask = [&](const QString& text, bool retry, bool go_on, bool abort) {
        // Without an answer flag the question is shown only as the current message, and the
        // procedure is not held.
        if (bool* flag = response()) {
            show_attention(text, flag, retry, go_on, abort);
        } else {
            set_current_message(text, false);
        }
    };

    using E = err_t;
    // Every enumerator returns from its own case. Notices that need the user to act pause the
    // screen, and the others only change the messages.
    switch (code) {
        case E::noise_or_low_level:
            set_current_message(qmeasurement_screen::tr("Excessive background noise or insufficient volume level."), false);
            return;
        case E::ready_for_relative_delays:
            // The user has to move the microphone first; the pause lasts until resume reaches
            // do_work.
            set_status_message(qmeasurement_screen::tr("VYK is ready to measure relative delays. Place the microphone in the primary "
                                    "listening position and click resume."));
            set_current_message(QString(), false);
            room_.set_current_speaker(static_cast<qt_3d_room::speaker_id>(0));
            work_paused();
            return;
        case E::distance_failed:
            ask(qmeasurement_screen::tr("Speaker distance measurement failed: %1").arg(payload_text()), true, false, true);
            return;
        case E::distances_out_of_range:
            ask(qmeasurement_screen::tr("VYKS will switch to relative delays. This is not an issue, your system will be properly time "
                     "aligned. Click Continue to move forward."),
                false, true, false);
            return;
        case E::subwoofer_too_low:
            // The difference is formatted with QString::arg's default for a double, so 3.5 reads
            // "about 3.5dB".
            ask(qmeasurement_screen::tr("Your subwoofer's volume is too low. Please turn its volume up by about %1dB and retry or click "
                     "continue to move forward.")
                    .arg(level()),
                true, true, false);
            return;
        case E::subwoofer_too_high:
            ask(qmeasurement_screen::tr("Your subwoofer's volume is too high. Please turn its volume down by about %1dB and retry or "
                     "click continue to move forward.")
                    .arg(level()),
                true, true, false);
            return;
        case E::continuing_from_previous_position:
            set_current_message(qmeasurement_screen::tr("Continuing measurement from previous position."), false);
            return;
        case E::critical_audio:
        // Both audio codes show the same message and pause the screen.
        case E::audio_setup:
            set_current_message(qmeasurement_screen::tr("VYK could not complete measuring due to a critical audio problem. Check "
                                     "microphone and speaker connections."),
                                true);
            work_paused();
            return;
        case E::network:
            set_current_message(qmeasurement_screen::tr("Unable to discover audio devices. Check network connections."), true);
            work_paused();
            return;
        case E::paused:
            set_current_message(qmeasurement_screen::tr("Measurement is paused, press resume to continue"), false);
            work_paused();
            return;
    }
    // A code of no enumerator.
    set_current_message(QString(), false);
}

}  // namespace vyk3_qml_cpp

#include "moc_qmeasurement_screen.cpp"
