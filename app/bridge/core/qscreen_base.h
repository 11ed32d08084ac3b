#pragma once

#include <functional>

#include <QObject>

#include "bridge/enums/qml_enums.h"

namespace vyk {
struct persisted_file;
}

namespace vyk3_qml_cpp {

class back_end_base;

/// A screen the back end can switch to. The back end keeps one table of
/// screens per flow; a screen's constructor registers it there and the back
/// end calls activate, deactivate and request_leave as the state changes.
/// Screens have no QObject parent: whoever built one deletes it.
class qscreen_base : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busy_changed)

public:
    qscreen_base(back_end_base& back_end, APP_STATE_WRAPPER::APP_STATE state);
    qscreen_base(back_end_base& back_end, QUICK_MEASURE_STATE_WRAPPER::QUICK_MEASURE_STATE state);
    qscreen_base(back_end_base& back_end, RESET_EQUALIZATION_STATE_WRAPPER::RESET_EQUALIZATION_STATE state);
    qscreen_base(back_end_base& back_end, FIRMWARE_UPDATE_STATE_WRAPPER::FIRMWARE_UPDATE_STATE state);
    qscreen_base(back_end_base& back_end, PAIRING_TOOL_STATE_WRAPPER::PAIRING_TOOL_STATE state);
    qscreen_base(back_end_base& back_end, DATA_TERMINAL_STATE_WRAPPER::DATA_TERMINAL_STATE state);
    /// Registers {empty action, this, state} in the wizard's table.
    qscreen_base(back_end_base& back_end, RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE state);
    ~qscreen_base() override = default;

    /// Called once the screen has become the current one.
    virtual void activate() = 0;
    /// Called on the screen being left, after the back end holds the new state.
    virtual void deactivate() = 0;
    /// Asked before the screen is left. True: the screen keeps `leave` and
    /// calls it later (or never), which repeats the change; false: leave now.
    virtual bool request_leave(std::function<void()> leave);
    /// Whether the screen holds work that it has not stored in the open
    /// project yet (the takes of a measurement still under way). A save and
    /// the auto-save write it all the same: see add_unstored_work.
    virtual bool holds_unstored_work() const { return false; }
    /// Lays that work over `project`, a copy of the open project's saved part.
    virtual void add_unstored_work(vyk::persisted_file& /*project*/) const {}

    bool busy() const noexcept { return busy_; }

public slots:
    /// The header's help button.
    virtual void show_help();

signals:
    void busy_changed();

protected:
    void set_busy(bool busy);
    back_end_base& back_end() const noexcept { return back_end_; }

private:
    back_end_base& back_end_;
    bool busy_ = false;
};

}  // namespace vyk3_qml_cpp
