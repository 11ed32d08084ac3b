#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

#include "bridge/core/back_end_base.h"
#include "bridge/core/qscreen_base.h"
#include "bridge/models/qt_vector.h"
#include "bridge/widgets/qbutton.h"

namespace vyk3_qml_cpp {

/// Whether two values a card step shows are the same to within rounding
/// (100 units of the last place at 1): a step left with values that only
/// differ so is left unchanged.
inline bool same_value(double a, double b) { return std::fabs(a - b) < 2.220446049250313e-14; }

/// A screen that does one piece of work with a Continue and a Cancel button.
/// The base runs the work-state machine: the derived screen starts, stops and
/// pauses its work and reports on it; the base sets the buttons, runs their
/// countdowns and navigates when they are pressed. GUI thread only.
class qsub_screen : public qscreen_base {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qbutton* continue_button READ continue_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* cancel_button READ cancel_button CONSTANT)

public:
    struct sub_screen_options {
        /// 1: the Continue button doubles as Start, Pause and Resume.
        std::int32_t mode = 0;
        /// Seconds before a button presses itself: 0 at once, negative never.
        std::int64_t continue_countdown = -1;
        std::int64_t cancel_countdown = -1;
    };

    enum work_state : int {
        idle = 0,
        starting = 1,
        running = 2,
        pausing = 3,
        paused = 4,
        canceling = 5,
        cancel_pending = 6,
        canceled = 7,
        finished = 8,
    };

    /// A wizard step: Continue goes forward, Cancel back, both posted to the
    /// GUI context so the step changes after the click has been handled.
    qsub_screen(back_end_base& back_end, RUN_VYK_STATE own, sub_screen_options options);
    /// A wizard step whose Cancel goes to `back`.
    qsub_screen(back_end_base& back_end, RUN_VYK_STATE own, RUN_VYK_STATE back, sub_screen_options options);
    /// Any flow: Continue asks for `next` and Cancel for `back`, at once.
    template <class Own, class Back, class Next>
    qsub_screen(back_end_base& back_end, Own own, Back back, Next next, sub_screen_options options)
        : qsub_screen(back_end, own, options, make_setter(back_end, next), make_setter(back_end, back)) {}
    ~qsub_screen() override;

    void activate() override;
    void deactivate() override;

    qbutton* continue_button() noexcept { return &continue_button_; }
    qbutton* cancel_button() noexcept { return &cancel_button_; }
    qtimed_button& timed_continue_button() noexcept { return continue_button_; }
    qtimed_button& timed_cancel_button() noexcept { return cancel_button_; }

    work_state state() const noexcept { return state_; }
    const sub_screen_options& options() const noexcept { return options_; }

public slots:
    void on_pause_resume_private();
    void on_cancel_private();

private slots:
    void on_row_edited();

signals:
    /// The work state changed (also when it was set again unchanged).
    void work_state_changed();

protected:
    /// For screens that bring actions of their own.
    template <class Own>
    qsub_screen(back_end_base& back_end, Own own, sub_screen_options options, std::function<void()> continue_action,
                std::function<void()> cancel_action)
        : qscreen_base(back_end, own),
          options_(options),
          continue_action_(std::move(continue_action)),
          cancel_action_(std::move(cancel_action)),
          continue_button_(this, default_continue_text(), options.continue_countdown),
          cancel_button_(this, default_cancel_text(), options.cancel_countdown) {
        connect_buttons();
    }

    /// Starts or resumes the work; called on entering `running`.
    virtual void do_work() = 0;
    /// True: the work stops and will report work_canceled; false: it cannot be
    /// interrupted and ends normally.
    virtual bool cancel_work() = 0;
    /// Called on entering `pausing`.
    virtual void pause_work() {}
    /// Called on entering `idle`, that is on every activation.
    virtual void prepare() = 0;
    /// Called on leaving the screen: releases what the visit built.
    virtual void clean_up() = 0;

    void set_work_state(work_state s);
    void work_paused();
    void work_canceled();
    /// False when a cancel was pending: the caller drops its result.
    bool work_finished();
    /// Runs `result` with `args` unless a cancel was pending, then finishes.
    template <class F, class... Args>
    void work_finished_with_result(F&& result, Args&&... args) {
        if (state_ != cancel_pending) {
            std::invoke(std::forward<F>(result), std::forward<Args>(args)...);
        }
        work_finished();
    }

    /// A step that waits for the user from its start: idle becomes paused,
    /// through pausing, so Continue and the header act as on a paused step.
    void pause_from_idle();
    /// Waits for `task`, whose failure was already reported when it ended.
    static void collect_reported(std::future<void>& task);
    /// The text of a caught exception, whatever its type.
    static QString reason_of(std::exception_ptr failure);
    /// Empties `leave` before running it: the leave may bring the screen back
    /// here, where a new one may be stored.
    static void run_pending_leave(std::function<void()>& leave);
    /// After the step's data was stored: ends the visit, or runs the leave
    /// that waited for the store from a paused screen.
    void finish_or_leave(std::function<void()>& pending_leave);
    /// Runs `store` on the worker pool into `task`. However it ends, the GUI
    /// thread then collects it, unless the screen is gone by then: a failure
    /// drops `pending_leave` (it would leave the step's data unstored), hands
    /// the reason to `failed` and pauses the step; success sets `applied` and
    /// finishes or leaves.
    void run_store(std::future<void>& task, std::function<void()> store, std::function<void()>& pending_leave,
                   bool& applied, std::function<void(const QString&)> failed);
    /// Counts one card's valid_changed into `valid`; true when it is the one
    /// that makes every card of `cards` valid.
    template <class Cards>
    static bool all_cards_valid(int& valid, bool now_valid, const Cards* cards) {
        if (!now_valid) {
            --valid;
            return false;
        }
        ++valid;
        return cards && valid == cards->count();
    }

    /// What a card step (the speaker profiles, speaker enables, levels and
    /// targets steps) keeps of one visit besides its cards.
    struct card_visit {
        /// How many cards have reported their view valid.
        int valid_cards = 0;
        /// The cards were bound; false after a failed prepare.
        bool bound = false;
        /// The edits were stored in this visit.
        bool applied = false;
        /// The binding's state; its going tells the runs still on the pool to
        /// leave the cards' copies alone.
        std::shared_ptr<void> shared_state;
        /// Draws the cards once every card is valid; empty after it ran.
        std::function<void()> refresh;
        /// A leave that waits for the store.
        std::function<void()> pending_leave;
        /// The store on the worker pool.
        std::future<void> pending_task;
    };

    /// A card step's prepare: waits for a store of the previous visit, drops
    /// the previous cards, then lets `bind` bind the new ones (it returns the
    /// binding's result, with `settings`, `shared_state` and `refresh`). The
    /// new list is installed in `settings`, `connect_card` is called for each
    /// card and `changed` announces the list. A failure of `bind` installs an
    /// empty list, hands the reason to `failed` and pauses the step, since it
    /// would otherwise leave the event loop and end the program.
    template <class Card, class Bind, class Connect, class Changed, class Failed>
    void prepare_cards(card_visit& visit, qt_vector<Card>*& settings, Bind&& bind, Connect&& connect_card,
                       Changed&& changed, Failed&& failed) {
        visit.valid_cards = 0;
        visit.applied = false;
        visit.bound = false;
        if (visit.pending_task.valid()) visit.pending_task.wait();
        auto* model = new qt_vector<Card>(this);
        try {
            // The cards of the previous visit point into the copies `bind` replaces.
            drop_cards(visit, settings);
            auto result = bind();
            visit.shared_state = std::move(result.shared_state);
            visit.refresh = std::move(result.refresh);
            for (Card* card : result.settings) model->append(card);
            visit.bound = true;
        } catch (const std::exception& e) {
            visit.refresh = nullptr;
            delete settings;
            settings = model;
            changed();
            failed(QString::fromLocal8Bit(e.what()));
            pause_from_idle();
            return;
        }
        delete settings;
        settings = model;
        for (Card* card : settings->rows()) {
            connect_card(card);
            for (QObject* row : card->rows().rows()) watch_for_edits(row);
        }
        changed();
    }

    /// Drops the cards and the binding's state.
    template <class Card>
    static void drop_cards(card_visit& visit, qt_vector<Card>*& settings) {
        visit.refresh = nullptr;
        delete settings;
        settings = nullptr;
        visit.shared_state.reset();
    }

    /// A card step's teardown when the screen goes: a store still running
    /// writes into the project, so it ends first; then the cards go.
    template <class Card>
    static void end_cards(card_visit& visit, qt_vector<Card>*& settings) {
        if (visit.pending_task.valid()) visit.pending_task.wait();
        drop_cards(visit, settings);
    }

    /// A card step's clean_up: QML sees the list go before it is deleted.
    template <class Card, class Changed>
    static void clean_up_cards(card_visit& visit, qt_vector<Card>*& settings, Changed&& changed) {
        visit.refresh = nullptr;
        qt_vector<Card>* model = settings;
        settings = nullptr;
        changed();
        delete model;
        // The cards are gone; runs still on the pool must not reach their copies.
        visit.shared_state.reset();
    }

    /// One card's valid_changed: once every card of `cards` is valid, draws
    /// them (once per visit) and lets the step wait for the user.
    void card_valid_changed(card_visit& visit, bool valid, const qt_vector_base* cards);

    /// A card step's do_work begins here: false, with the step back at idle
    /// to try again, when nothing was bound.
    bool cards_bound(card_visit& visit);

    /// A card step's request_leave: true when the leave waits for the store
    /// of edits that differ from the project's.
    template <class Unchanged>
    bool store_before_leaving(card_visit& visit, std::function<void()>& leave, Unchanged&& unchanged) {
        if (!visit.bound || visit.applied || unchanged()) return false;
        visit.pending_leave = std::move(leave);
        on_pause_resume_private();
        return true;
    }

    /// Tells the back end of every change of `row`'s editable value (its
    /// "value" or "index"), so that the step's work reaches the auto-save.
    void watch_for_edits(QObject* row);

    void set_continue_action(std::function<void()> action) { continue_action_ = std::move(action); }
    void set_cancel_action(std::function<void()> action) { cancel_action_ = std::move(action); }

private:
    static QString default_continue_text();
    static QString default_cancel_text();
    void connect_buttons();

    static std::function<void()> make_setter(back_end_base& b, RUN_VYK_STATE s) {
        return [&b, s]() { b.set_current_run_vyk_state(s, nullptr); };
    }
    static std::function<void()> make_setter(back_end_base& b, APP_STATE s) {
        return [&b, s]() { b.set_current_state(s, {}); };
    }
    static std::function<void()> make_setter(back_end_base& b, QUICK_MEASURE_STATE s) {
        return [&b, s]() { b.set_current_quick_measure_state(s); };
    }
    static std::function<void()> make_setter(back_end_base& b, RESET_EQUALIZATION_STATE s) {
        return [&b, s]() { b.set_current_reset_equalization_state(s); };
    }
    static std::function<void()> make_setter(back_end_base& b, FIRMWARE_UPDATE_STATE s) {
        return [&b, s]() { b.set_current_firmware_update_state(s); };
    }
    static std::function<void()> make_setter(back_end_base& b, PAIRING_TOOL_STATE s) {
        return [&b, s]() { b.set_current_pairing_tool_state(s); };
    }
    static std::function<void()> make_setter(back_end_base& b, DATA_TERMINAL_STATE s) {
        return [&b, s]() { b.set_current_data_terminal_state(s); };
    }

    sub_screen_options options_;
    work_state state_ = idle;
    std::function<void()> continue_action_;
    std::function<void()> cancel_action_;
    bool show_start_label_ = true;
    qtimed_button continue_button_;
    qtimed_button cancel_button_;
};

}  // namespace vyk3_qml_cpp
