#pragma once

#include <QObject>

#include "bridge/models/qt_device_information.h"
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
class qrun_vyk_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    explicit qrun_vyk_controller(back_end_base& back_end);
    ~qrun_vyk_controller() override;

    qt_device_information* get_device() noexcept { return &device; }
    /// Forgets the connected device: a project being opened brings its own.
    void clear_device();

    qprompt* prompt;
    qt_device_information device;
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
