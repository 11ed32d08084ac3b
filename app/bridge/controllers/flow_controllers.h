#pragma once

#include <memory>

#include <QObject>

#include "bridge/models/qt_device_information.h"
#include "bridge/screens/qconfiguration_screen.h"
#include "bridge/screens/qmeasurement_review_screen.h"
#include "bridge/screens/qtargets_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

class back_end_base;

// Each controller owns the screens of one flow and the device those screens
// share, and publishes them to QML as constant properties in the order the
// documents rely on. The screens come with their flows; until a flow's screens
// exist, its controller publishes only the device. A new screen is declared
// before `device`, at its place in the flow's order, so that the property
// indexes stay those of the finished flow.

/// The correction wizard.
/// The screens not built yet read null, so that the built ones and `device`
/// already sit at the indexes of the finished flow.
class qrun_vyk_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* discovery_screen READ not_built CONSTANT)
    Q_PROPERTY(QObject* connecting_screen READ not_built CONSTANT)
    Q_PROPERTY(QObject* open_file_screen READ not_built CONSTANT)
    Q_PROPERTY(QObject* reconnecting_to_screen READ not_built CONSTANT)
    Q_PROPERTY(QObject* microphone_selection_screen READ not_built CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qconfiguration_screen* configuration_screen READ get_configuration_screen CONSTANT)
    Q_PROPERTY(QObject* measurement_screen READ not_built CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qmeasurement_review_screen* measurement_review_screen READ
                   get_measurement_review_screen CONSTANT)
    Q_PROPERTY(QObject* speaker_profiles_screen READ not_built CONSTANT)
    Q_PROPERTY(QObject* speaker_enables_screen READ not_built CONSTANT)
    Q_PROPERTY(QObject* levels_screen READ not_built CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qtargets_screen* targets_screen READ get_targets_screen CONSTANT)
    Q_PROPERTY(QObject* calculate_screen READ not_built CONSTANT)
    Q_PROPERTY(QObject* review_screen READ not_built CONSTANT)
    Q_PROPERTY(QObject* upload_screen READ not_built CONSTANT)
    Q_PROPERTY(QObject* phase_adjust_screen READ not_built CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    explicit qrun_vyk_controller(back_end_base& back_end);
    ~qrun_vyk_controller() override;

    qconfiguration_screen* get_configuration_screen() const noexcept { return configuration_screen.get(); }
    qmeasurement_review_screen* get_measurement_review_screen() const noexcept {
        return measurement_review_screen.get();
    }
    qtargets_screen* get_targets_screen() const noexcept { return targets_screen.get(); }
    qt_device_information* get_device() noexcept { return &device; }
    /// Forgets the connected device: a project being opened brings its own.
    void clear_device();

    qprompt* prompt;
    std::unique_ptr<qconfiguration_screen> configuration_screen;
    std::unique_ptr<qmeasurement_review_screen> measurement_review_screen;
    std::unique_ptr<qtargets_screen> targets_screen;
    qt_device_information device;

private:
    static QObject* not_built() noexcept { return nullptr; }
};

/// The quick measurement.
class qrun_quick_measure_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    explicit qrun_quick_measure_controller(back_end_base& back_end);
    ~qrun_quick_measure_controller() override;

    qt_device_information* get_device() noexcept { return &device; }

    qprompt* prompt;
    qt_device_information device;
};

/// The correction removal.
class qreset_equalization_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    explicit qreset_equalization_controller(back_end_base& back_end);
    ~qreset_equalization_controller() override;

    qt_device_information* get_device() noexcept { return &device; }

    qprompt* prompt;
    qt_device_information device;
};

/// The firmware update.
class qfirmware_update_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    explicit qfirmware_update_controller(back_end_base& back_end);
    ~qfirmware_update_controller() override;

    qt_device_information* get_device() noexcept { return &device; }

    qprompt* prompt;
    qt_device_information device;
};

/// The pairing tool.
class qpairing_tool_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    explicit qpairing_tool_controller(back_end_base& back_end);
    ~qpairing_tool_controller() override;

    qt_device_information* get_device() noexcept { return &device; }

    qprompt* prompt;
    qt_device_information device;
};

/// The data terminal.
class qdata_terminal_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    explicit qdata_terminal_controller(back_end_base& back_end);
    ~qdata_terminal_controller() override;

    qt_device_information* get_device() noexcept { return &device; }

    qprompt* prompt;
    qt_device_information device;
};

}  // namespace vyk3_qml_cpp
