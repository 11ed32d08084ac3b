// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qsub_screen.h"

#include <exception>

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPointer>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

// Looks the text up under the "qsub_screen" context, the one the QT_TRANSLATE_NOOP markers below
// register.
QString translated(const char* text) { return QCoreApplication::translate("qsub_screen", text); }

// Queued, so that the step change runs from the event loop once the click
// that asked for it has been handled, never inside the old screen's handler.
std::function<void()> posted(back_end_base& back_end, void (back_end_base::*step)()) {
    // The returned action does nothing while the back end has no GUI context.
    return [&back_end, step]() {
        if (context* gui = back_end.gui_context()) {
            // Captures the back end by reference, so it must outlive every posted step change.
            gui->run_async([&back_end, step]() { (back_end.*step)(); });
        }
    };
}

}  // namespace

// Turns a stored failure into text for the user: what() of a std::exception, or a fixed phrase for
// anything else.
QString qsub_screen::reason_of(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// Translated at each call rather than once, so the current language applies.
QString qsub_screen::default_continue_text() { return translated(QT_TRANSLATE_NOOP("qsub_screen", "Continue")); }
QString qsub_screen::default_cancel_text() { return translated(QT_TRANSLATE_NOOP("qsub_screen", "Cancel")); }

// Continue moves forward and Cancel moves back, both posted through the event loop.
qsub_screen::qsub_screen(back_end_base& back_end, RUN_VYK_STATE own, sub_screen_options options)
    : qsub_screen(back_end, own, options, posted(back_end, &back_end_base::navigate_forward),
                  posted(back_end, &back_end_base::navigate_back)) {}

// Continue still moves forward; Cancel goes through make_setter to the `back` state instead of
// navigate_back.
qsub_screen::qsub_screen(back_end_base& back_end, RUN_VYK_STATE own, RUN_VYK_STATE back, sub_screen_options options)
    : qsub_screen(back_end, own, options, posted(back_end, &back_end_base::navigate_forward),
                  make_setter(back_end, back)) {}

qsub_screen::~qsub_screen() {
    // A countdown must not press a button of a screen that is going away.
    continue_button_.stop_countdown();
    cancel_button_.stop_countdown();
}

void qsub_screen::connect_buttons() {
    connect(&continue_button_, &qaction::invoked, this, &qsub_screen::on_pause_resume_private);
    connect(&cancel_button_, &qaction::invoked, this, &qsub_screen::on_cancel_private);
}

// Each activation shows Start again and re-enters idle, which calls prepare().
void qsub_screen::activate() {
    show_start_label_ = true;
    // Only the labels go back (which also clears a count a countdown left in
    // them): a button the screen hid stays hidden, and the work state below
    // sets enabled and loading.
    continue_button_.set_text(continue_button_.default_text());
    cancel_button_.set_text(cancel_button_.default_text());
    set_work_state(idle);
}

void qsub_screen::deactivate() {
    continue_button_.stop_countdown();
    cancel_button_.stop_countdown();
    clean_up();
}

// Sets the buttons and the busy flag first and only then calls the state's hook, because a hook
// may set another state in turn (cards_bound sets idle from inside do_work).
void qsub_screen::set_work_state(work_state s) {
    state_ = s;
    const bool is_busy = s == starting || s == running || s == pausing || s == canceling || s == cancel_pending;
    set_busy(is_busy);
    emit work_state_changed();

    const bool pausable = options_.mode == 1;
    // Example: running on a screen without mode 1 gives is_busy true and pausable false, so
    // Continue is disabled; with mode 1 it stays enabled as Pause.
    continue_button_.set_enabled(s != canceled && (!is_busy || (pausable && s == running)));
    continue_button_.set_loading(s == starting || s == pausing);

    if (!pausable) {
        continue_button_.set_text(default_continue_text());
    } else if (s == running) {
        continue_button_.set_text(translated(QT_TRANSLATE_NOOP("qsub_screen", "Pause")));
    } else if (s == starting) {
        // Starting keeps the current label but re-arms Start for the next idle or paused state.
        show_start_label_ = true;
    } else if (is_busy) {
        continue_button_.set_text(translated(QT_TRANSLATE_NOOP("qsub_screen", "Pausing")));
    } else if (show_start_label_) {
        show_start_label_ = false;
        continue_button_.set_text(translated(QT_TRANSLATE_NOOP("qsub_screen", "Start")));
    } else {
        continue_button_.set_text(translated(QT_TRANSLATE_NOOP("qsub_screen", "Resume")));
    }

    // The finished state is the only one that starts the Continue countdown; every other state
    // stops it.
    if (s == finished) {
        continue_button_.start_countdown();
    } else {
        continue_button_.stop_countdown();
    }

    // Cancel stays usable while running so the work can be stopped, and otherwise only while
    // nothing is busy.
    cancel_button_.set_enabled(s == running || !is_busy);
    cancel_button_.set_loading(s == canceling || s == cancel_pending);

    if (s == canceled) {
        cancel_button_.start_countdown();
    } else {
        cancel_button_.stop_countdown();
    }

    // Only idle, running and pausing have hooks; the other states change just the buttons.
    switch (s) {
        case idle:
            prepare();
            break;
        case running:
            do_work();
            break;
        case pausing:
            pause_work();
            break;
        default:
            break;
    }
}

// Continue starts, pauses or resumes the work; once finished it runs the continue action.
void qsub_screen::on_pause_resume_private() {
    switch (state_) {
        case idle:
            set_work_state(running);
            break;
        case starting:
            set_work_state(paused);
            break;
        case running:
            set_work_state(pausing);
            break;
        case paused:
            set_work_state(running);
            break;
        case finished:
            if (continue_action_) {
                continue_action_();
            }
            break;
        default:
            break;
    }
}

void qsub_screen::on_cancel_private() {
    switch (state_) {
        case idle:
            // Nothing runs that could report back: canceled at once, so the
            // screen can be left.
            set_work_state(canceled);
            break;
        case starting:
        case running:
        case pausing:
        case paused:
            // When cancel_work() accepts, the state waits in canceling for work_canceled();
            // otherwise cancel_pending waits for the work to finish, and work_finished turns that
            // into canceled.
            set_work_state(cancel_work() ? canceling : cancel_pending);
            break;
        case canceled:
        case finished:
            // Reached only by a second press, after canceled or finished.
            if (cancel_action_) {
                cancel_action_();
            }
            break;
        default:
            break;
    }
}

void qsub_screen::work_paused() {
    // Ignored from paused, canceled, finished and the cancel states, so a late report cannot undo
    // them.
    if (state_ == idle || state_ == starting || state_ == running || state_ == pausing) {
        set_work_state(paused);
    }
}

void qsub_screen::work_canceled() {
    // cancel_pending is not handled here; work_finished resolves it.
    if (state_ == running || state_ == canceling) {
        set_work_state(canceled);
    }
}

void qsub_screen::pause_from_idle() {
    // Two steps, so pause_work() still runs through the pausing hook before the state settles on
    // paused.
    if (state_ == idle) set_work_state(pausing);
    if (state_ == pausing) set_work_state(paused);
}

void qsub_screen::collect_reported(std::future<void>& task) {
    // An empty future means there is nothing to collect.
    if (!task.valid()) return;
    try {
        // get() empties the future and rethrows any failure the task stored.
        task.get();
    } catch (...) {
        // Reported when it ended.
    }
}

void qsub_screen::run_pending_leave(std::function<void()>& leave) {
    // Cleared before it runs, so a leave that re-enters this screen finds nothing pending and
    // cannot run twice.
    auto run = std::move(leave);
    leave = nullptr;
    run();
}

void qsub_screen::finish_or_leave(std::function<void()>& pending_leave) {
    if (!pending_leave) {
        work_finished();
        return;
    }
    // A leave during the work first puts the screen into paused when its state compares at or
    // below pausing, so it is not left busy.
    if (state() <= pausing) set_work_state(paused);
    run_pending_leave(pending_leave);
}

void qsub_screen::run_store(std::future<void>& task, std::function<void()> store,
                            std::function<void()>& pending_leave, bool& applied,
                            std::function<void(const QString&)> failed) {
    back_end_base& b = back_end();
    // The pool task may outlive the screen; the pointer turns null when it is destroyed.
    QPointer<qsub_screen> self(this);
    // Collected on the GUI thread, where `self` tells whether the references
    // into the screen still hold.
    auto collect = [this, &task, &pending_leave, &applied, failed = std::move(failed)]() {
        // Moved out, which leaves `task` empty so a later collect_reported has nothing to collect.
        std::future<void> done = std::move(task);
        if (done.valid()) {
            try {
                done.get();
            } catch (...) {
                // A failed store drops the leave, so the user stays on the step; the failure is
                // reported and the step pauses.
                pending_leave = nullptr;
                failed(reason_of(std::current_exception()));
                work_paused();
                return;
            }
        }
        // Set only after a successful store, and before the leave runs.
        applied = true;
        finish_or_leave(pending_leave);
    };
    // The returned future is kept in `task` until collect takes it.
    task = b.worker_pool->emplace([&b, store = std::move(store), collect = std::move(collect), self]() {
        std::exception_ptr failure;
        try {
            store();
        } catch (...) {
            failure = std::current_exception();
        }
        // Posted however the store ended, so the screen never stays busy.
        if (context* gui = b.gui_context()) {
            gui->run_async([collect, self] {
                if (self) collect();
            });
        }
        // Rethrown so the future holds the failure as well; collect has already been posted.
        if (failure) std::rethrow_exception(failure);
    });
}

// Only a writable property named "value" or "index" that has a notify signal counts as an edit;
// read-only shown values are skipped.
void qsub_screen::watch_for_edits(QObject* row) {
    if (!row) return;
    const QMetaObject* meta = row->metaObject();
    // Found by its signature, so on_row_edited() must stay a slot with no arguments.
    const QMetaMethod edited = staticMetaObject.method(staticMetaObject.indexOfSlot("on_row_edited()"));
    for (const char* name : {"value", "index"}) {
        const int index = meta->indexOfProperty(name);
        if (index < 0) continue;
        const QMetaProperty property = meta->property(index);
        // A shown text (a distance) follows from what is edited.
        if (!property.isWritable() || !property.hasNotifySignal()) continue;
        connect(row, property.notifySignal(), this, edited);
    }
}

void qsub_screen::on_row_edited() { back_end().work_edited(); }

void qsub_screen::card_valid_changed(card_visit& visit, bool valid, const qt_vector_base* cards) {
    // all_cards_valid keeps the visit's count; the refresh is moved out and cleared, so it runs at
    // most once per visit.
    if (!all_cards_valid(visit.valid_cards, valid, cards) || !visit.refresh) return;
    std::function<void()> refresh = std::move(visit.refresh);
    visit.refresh = nullptr;
    try {
        refresh();
    } catch (const std::exception& e) {
        // The cards stay empty; their rows still work.
        qWarning() << metaObject()->className() << ": the cards could not be drawn:" << e.what();
    }
    // Runs even when the refresh threw, so the step leaves idle either way.
    pause_from_idle();
}

bool qsub_screen::cards_bound(card_visit& visit) {
    collect_reported(visit.pending_task);
    // A visit that bound its cards moves on to storing.
    if (visit.bound) return true;
    // Nothing was prepared: moving on would leave the step's data unstored.
    // Try again; a second failure is reported and pauses the step as the
    // first did.
    set_work_state(idle);
    return false;
}

// Returns false only when a pending cancel turns into canceled; every other state reports true.
bool qsub_screen::work_finished() {
    switch (state_) {
        case starting:
        case running:
        case pausing:
            set_work_state(finished);
            return true;
        case cancel_pending:
            set_work_state(canceled);
            return false;
        default:
            return true;
    }
}

}  // namespace vyk3_qml_cpp

#include "moc_qsub_screen.cpp"
