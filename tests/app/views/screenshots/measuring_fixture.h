#pragma once

#include <memory>

#include <QObject>
#include <QString>

namespace vyk::device_shim {
class device_shim;
}
namespace vyk {
class measurement_context;
}

namespace vyk::testing::quick {

/// Puts the main window's back end on the demo processor with the demo
/// microphone (as the device entry steps leave it), and walks the wizard's
/// measuring steps for the screenshots.
class measuring_fixture : public QObject {
    Q_OBJECT

public:
    explicit measuring_fixture(QObject* parent = nullptr);
    ~measuring_fixture() override;

    /// Connects `back_end` (the main window fixture's) to the demo processor
    /// and opens a project on the configuration it reports; the error text
    /// when that fails.
    Q_INVOKABLE QString connect_demo_processor(QObject* back_end);
    /// The same on the demo stereo amplifier, with one subwoofer in its first
    /// memory.
    Q_INVOKABLE QString connect_demo_amplifier(QObject* back_end);
    /// The wizard's step change, as the screens ask for it.
    Q_INVOKABLE void go(int step);
    /// Replaces the project's measurements with a synthetic room's, every
    /// profile measured and mapped, so that the calculation can run.
    Q_INVOKABLE QString measure_synthetic_room();
    /// The calculation takes at least `ms` milliseconds, long enough to be seen.
    Q_INVOKABLE void slow_calculation(int ms);
    /// Takes the project's measurement configuration away (an upload then
    /// refuses the project), or gives it back.
    Q_INVOKABLE void hide_configuration(bool hidden);

private:
    QString connect_demo_device(QObject* back_end, std::shared_ptr<vyk::device_shim::device_shim> shim);

    QObject* back_end_ = nullptr;
    std::unique_ptr<vyk::measurement_context> hidden_;
    std::shared_ptr<vyk::device_shim::device_shim> shim_;
};

}  // namespace vyk::testing::quick
