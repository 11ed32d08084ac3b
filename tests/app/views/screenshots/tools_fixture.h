#pragma once

#include <functional>

#include <QObject>

namespace vyk::testing::quick {

/// Shows the tool screens for the screenshots: the quick measurement and the
/// correction removal on the demo processor (connected by the measuring
/// fixture), the firmware update, whose flow lists no demo device, on a
/// scripted procedure.
class tools_fixture : public QObject {
    Q_OBJECT

public:
    explicit tools_fixture(QObject* parent = nullptr);
    ~tools_fixture() override;

    /// Gives every tool's controller the device the wizard's controller holds.
    Q_INVOKABLE void share_device(QObject* back_end);
    /// Enters the tool `app_state` at its sub-state `sub_state`, as the flow does.
    Q_INVOKABLE void enter(QObject* back_end, int app_state, int sub_state);
    /// The firmware update runs on a procedure that reports only what the
    /// fixture tells it; `firmware_progress` reports a progress.
    Q_INVOKABLE void script_firmware_update(QObject* back_end);
    Q_INVOKABLE void firmware_progress(double percent);

private:
    std::function<void(double)> progress_;
};

}  // namespace vyk::testing::quick
