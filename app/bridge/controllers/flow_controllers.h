/*
 * Declares the QObjects through which QML reaches each flow's screens: one controller per flow,
 * each holding a prompt pointer taken from the back end, a device record it owns and one
 * unique_ptr per screen. The correction wizard and the quick measurement spell their members out.
 * The four tool flows share the tool_flow template, which builds a discovery screen, a connecting
 * screen and one tool screen keyed by the flow's state enumeration. Each tool controller then
 * exposes that tool screen under its own name. Every property is CONSTANT and read through a
 * getter that hands out the raw pointer while the controller keeps ownership.
 */
#pragma once

#include <memory>

#include <QObject>

#include "bridge/core/back_end_base.h"
#include "bridge/device_entry/qconnecting_screen.h"
#include "bridge/device_entry/qdiscovery_screen.h"
#include "bridge/device_entry/qmicrophone_selection_screen.h"
#include "bridge/device_entry/qopen_file_screen.h"
#include "bridge/measuring/qcalculate_screen.h"
#include "bridge/measuring/qmeasurement_screen.h"
#include "bridge/measuring/qphase_adjust_screen.h"
#include "bridge/measuring/qupload_screen.h"
#include "bridge/models/qt_device_information.h"
#include "bridge/screens/qconfiguration_screen.h"
#include "bridge/screens/qlevels_screen.h"
#include "bridge/screens/qmeasurement_review_screen.h"
#include "bridge/screens/qreview_screen.h"
#include "bridge/screens/qspeaker_enables_screen.h"
#include "bridge/screens/qspeaker_profiles_screen.h"
#include "bridge/screens/qtargets_screen.h"
#include "bridge/tools/qdata_terminal_screen.h"
#include "bridge/tools/qpairing_tool_screen.h"
#include "bridge/tools/qquick_measure_screen.h"
#include "bridge/tools/qreset_equalization_screen.h"
#include "bridge/tools/qupdate_firmware_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

// Each controller owns the screens of one flow and the device those screens
// share, and publishes them to QML as constant properties in the order the
// documents rely on. The screens come with their flows; until a screen exists
// its property reads null, so that the built ones and `device` already sit at
// the indexes of the finished flow.

/// The correction wizard.
class qrun_vyk_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qdiscovery_screen* discovery_screen READ get_discovery_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qconnecting_screen* connecting_screen READ get_connecting_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qopen_file_screen* open_file_screen READ get_open_file_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qreconnecting_to_screen* reconnecting_to_screen READ get_reconnecting_to_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qmicrophone_selection_screen* microphone_selection_screen READ
                   get_microphone_selection_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qconfiguration_screen* configuration_screen READ get_configuration_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qmeasurement_screen* measurement_screen READ get_measurement_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qmeasurement_review_screen* measurement_review_screen READ
                   get_measurement_review_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qspeaker_profiles_screen* speaker_profiles_screen READ get_speaker_profiles_screen
                   CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qspeaker_enables_screen* speaker_enables_screen READ get_speaker_enables_screen
                   CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qlevels_screen* levels_screen READ get_levels_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qtargets_screen* targets_screen READ get_targets_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qcalculate_screen* calculate_screen READ get_calculate_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qreview_screen* review_screen READ get_review_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qupload_screen* upload_screen READ get_upload_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qphase_adjust_screen* phase_adjust_screen READ get_phase_adjust_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    // The prompt pointer read from the back end is stored without ownership, so it stays valid
    // only while the back end keeps its prompt.
    explicit qrun_vyk_controller(back_end_base& back_end);
    // Defaulted out of line; the screens are destroyed from `phase_adjust_screen` back to
    // `discovery_screen`, then the device, and `prompt` is left alone.
    ~qrun_vyk_controller() override;

    // Each getter returns the raw pointer without giving up ownership; it reads null once its
    // unique_ptr has been reset or moved from.
    qdiscovery_screen* get_discovery_screen() const noexcept { return discovery_screen.get(); }
    qconnecting_screen* get_connecting_screen() const noexcept { return connecting_screen.get(); }
    qopen_file_screen* get_open_file_screen() const noexcept { return open_file_screen.get(); }
    qreconnecting_to_screen* get_reconnecting_to_screen() const noexcept { return reconnecting_to_screen.get(); }
    qmicrophone_selection_screen* get_microphone_selection_screen() const noexcept {
        return microphone_selection_screen.get();
    }
    qconfiguration_screen* get_configuration_screen() const noexcept { return configuration_screen.get(); }
    qmeasurement_screen* get_measurement_screen() const noexcept { return measurement_screen.get(); }
    qmeasurement_review_screen* get_measurement_review_screen() const noexcept {
        return measurement_review_screen.get();
    }
    qspeaker_profiles_screen* get_speaker_profiles_screen() const noexcept {
        return speaker_profiles_screen.get();
    }
    qspeaker_enables_screen* get_speaker_enables_screen() const noexcept { return speaker_enables_screen.get(); }
    qlevels_screen* get_levels_screen() const noexcept { return levels_screen.get(); }
    qtargets_screen* get_targets_screen() const noexcept { return targets_screen.get(); }
    qcalculate_screen* get_calculate_screen() const noexcept { return calculate_screen.get(); }
    qreview_screen* get_review_screen() const noexcept { return review_screen.get(); }
    qupload_screen* get_upload_screen() const noexcept { return upload_screen.get(); }
    qphase_adjust_screen* get_phase_adjust_screen() const noexcept { return phase_adjust_screen.get(); }
    // Not const, because QML gets a writable pointer to the controller's own record; the address
    // never changes while the controller lives, which is what the CONSTANT property promises.
    qt_device_information* get_device() noexcept { return &device; }
    /// Forgets the connected device: a project being opened brings its own.
    void clear_device();

    // Unowned and never deleted here; declared first so the constructor has read it before
    // building any screen that takes it.
    qprompt* prompt;
    // Before the screens, which point at it (see tool_flow).
    qt_device_information device;
    // Public, so C++ code can reach the screens directly; the properties are CONSTANT, so a screen
    // put in here after QML has read the property is not seen by the documents.
    std::unique_ptr<qdiscovery_screen> discovery_screen;
    std::unique_ptr<qconnecting_screen> connecting_screen;
    std::unique_ptr<qopen_file_screen> open_file_screen;
    std::unique_ptr<qreconnecting_to_screen> reconnecting_to_screen;
    std::unique_ptr<qmicrophone_selection_screen> microphone_selection_screen;
    std::unique_ptr<qconfiguration_screen> configuration_screen;
    std::unique_ptr<qmeasurement_screen> measurement_screen;
    std::unique_ptr<qmeasurement_review_screen> measurement_review_screen;
    std::unique_ptr<qspeaker_profiles_screen> speaker_profiles_screen;
    std::unique_ptr<qspeaker_enables_screen> speaker_enables_screen;
    std::unique_ptr<qlevels_screen> levels_screen;
    std::unique_ptr<qtargets_screen> targets_screen;
    std::unique_ptr<qcalculate_screen> calculate_screen;
    std::unique_ptr<qreview_screen> review_screen;
    std::unique_ptr<qupload_screen> upload_screen;
    std::unique_ptr<qphase_adjust_screen> phase_adjust_screen;

private:
    static QObject* not_built() noexcept { return nullptr; }
};

/// The quick measurement.
class qrun_quick_measure_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qdiscovery_screen* discovery_screen READ get_discovery_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qconnecting_screen* connecting_screen READ get_connecting_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qmicrophone_selection_screen* microphone_selection_screen READ
                   get_microphone_selection_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qquick_measure_screen* quick_measure_screen READ get_quick_measure_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    // Builds the four quick-measurement screens; the discovery, connecting and microphone screens
    // get the quick-measure state enumerators instead of the wizard's, and `quick_measure_screen`
    // takes only the back end and the prompt.
    explicit qrun_quick_measure_controller(back_end_base& back_end);
    ~qrun_quick_measure_controller() override;

    qdiscovery_screen* get_discovery_screen() const noexcept { return discovery_screen.get(); }
    qconnecting_screen* get_connecting_screen() const noexcept { return connecting_screen.get(); }
    qmicrophone_selection_screen* get_microphone_selection_screen() const noexcept {
        return microphone_selection_screen.get();
    }
    qquick_measure_screen* get_quick_measure_screen() const noexcept { return quick_measure_screen.get(); }
    // Same address for the controller's whole life, matching the CONSTANT property.
    qt_device_information* get_device() noexcept { return &device; }

    // Unowned, as in the wizard controller; declared first so the connecting, microphone and
    // quick-measure screens are built with it already set.
    qprompt* prompt;
    // Before the screens, which point at it (see tool_flow).
    qt_device_information device;
    std::unique_ptr<qdiscovery_screen> discovery_screen;
    std::unique_ptr<qconnecting_screen> connecting_screen;
    std::unique_ptr<qmicrophone_selection_screen> microphone_selection_screen;
    std::unique_ptr<qquick_measure_screen> quick_measure_screen;
};

/// What the four tool flows share: a discovery screen, a connecting screen,
/// the tool's own screen and the device the three of them show. `Screen` is
/// the tool screen (built from the back end, the prompt and the device),
/// `State` the flow's sub-state enumeration.
template <class Screen, class State>
class tool_flow {
public:
    // Unowned; taken from the back end before the screens, and passed to the connecting screen and
    // the tool screen but not to the discovery screen.
    qprompt* prompt;
    // Before the screens, which point at it: members go last first, so the
    // screens are gone before the device they show.
    qt_device_information device;
    std::unique_ptr<qdiscovery_screen> discovery_screen;
    std::unique_ptr<qconnecting_screen> connecting_screen;
    // Typed as the flow's own screen class; each controller publishes it under its own name
    // through a getter and a reference member.
    std::unique_ptr<Screen> tool_screen;

protected:
    // Protected, so only a controller deriving from it can build one. `State` must provide
    // DISCOVERY and CONNECTING, and `Screen` must be constructible from the back end, the prompt
    // pointer and a pointer to `device`; the discovery screen instead takes the device by
    // reference.
    explicit tool_flow(back_end_base& back_end)
        : prompt(back_end.get_prompt()),
          discovery_screen(std::make_unique<qdiscovery_screen>(back_end, device, State::DISCOVERY)),
          connecting_screen(std::make_unique<qconnecting_screen>(back_end, State::CONNECTING, prompt)),
          tool_screen(std::make_unique<Screen>(back_end, prompt, &device)) {}
    // Protected and non-virtual: no tool_flow can be deleted through a base pointer, so the
    // derived controller's destructor runs first and the bases then go in reverse of their
    // listing.
    ~tool_flow() = default;
    // Not copyable: the screens hold the address of this object's `device`, and a copy would have
    // its own device that those screens never see.
    tool_flow(const tool_flow&) = delete;
    tool_flow& operator=(const tool_flow&) = delete;
};

/// The correction removal.
class qreset_equalization_controller : public QObject,
                                       public tool_flow<qreset_equalization_screen, RESET_EQUALIZATION_STATE> {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qdiscovery_screen* discovery_screen READ get_discovery_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qconnecting_screen* connecting_screen READ get_connecting_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qreset_equalization_screen* reset_equalization_screen READ
                   get_reset_equalization_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    // Only forwards to tool_flow. QObject is listed as the first base, as moc requires, so it is
    // built before the screens and destroyed after them.
    explicit qreset_equalization_controller(back_end_base& back_end);
    ~qreset_equalization_controller() override;

    qdiscovery_screen* get_discovery_screen() const noexcept { return discovery_screen.get(); }
    qconnecting_screen* get_connecting_screen() const noexcept { return connecting_screen.get(); }
    // Reads `tool_screen`; the reference member below is bound to that same unique_ptr once the
    // base is built, so a reset through either name is seen by both and by this getter.
    qreset_equalization_screen* get_reset_equalization_screen() const noexcept { return tool_screen.get(); }
    qt_device_information* get_device() noexcept { return &device; }

    /// The tool screen under the flow's own name.
    std::unique_ptr<qreset_equalization_screen>& reset_equalization_screen = tool_screen;
};

/// The firmware update.
class qfirmware_update_controller : public QObject,
                                    public tool_flow<qupdate_firmware_screen, FIRMWARE_UPDATE_STATE> {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qdiscovery_screen* discovery_screen READ get_discovery_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qconnecting_screen* connecting_screen READ get_connecting_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qupdate_firmware_screen* update_firmware_screen READ get_update_firmware_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    // Forwards to tool_flow with the firmware-update states; the tool screen is a
    // qupdate_firmware_screen built from the back end, the prompt and the device.
    explicit qfirmware_update_controller(back_end_base& back_end);
    ~qfirmware_update_controller() override;

    qdiscovery_screen* get_discovery_screen() const noexcept { return discovery_screen.get(); }
    qconnecting_screen* get_connecting_screen() const noexcept { return connecting_screen.get(); }
    // Same pointer as `update_firmware_screen` and `tool_screen`; null only if one of them has
    // been reset.
    qupdate_firmware_screen* get_update_firmware_screen() const noexcept { return tool_screen.get(); }
    qt_device_information* get_device() noexcept { return &device; }

    /// The tool screen under the flow's own name.
    std::unique_ptr<qupdate_firmware_screen>& update_firmware_screen = tool_screen;
};

/// The pairing tool.
class qpairing_tool_controller : public QObject, public tool_flow<qpairing_tool_screen, PAIRING_TOOL_STATE> {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qdiscovery_screen* discovery_screen READ get_discovery_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qconnecting_screen* connecting_screen READ get_connecting_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qpairing_tool_screen* pairing_tool_screen READ get_pairing_tool_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    // Forwards to tool_flow with the pairing-tool states, which must include DISCOVERY and
    // CONNECTING for the shared screens.
    explicit qpairing_tool_controller(back_end_base& back_end);
    ~qpairing_tool_controller() override;

    qdiscovery_screen* get_discovery_screen() const noexcept { return discovery_screen.get(); }
    qconnecting_screen* get_connecting_screen() const noexcept { return connecting_screen.get(); }
    // Same pointer as `pairing_tool_screen` and `tool_screen`, under the name the property uses.
    qpairing_tool_screen* get_pairing_tool_screen() const noexcept { return tool_screen.get(); }
    qt_device_information* get_device() noexcept { return &device; }

    /// The tool screen under the flow's own name.
    std::unique_ptr<qpairing_tool_screen>& pairing_tool_screen = tool_screen;
};

/// The data terminal.
class qdata_terminal_controller : public QObject, public tool_flow<qdata_terminal_screen, DATA_TERMINAL_STATE> {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qdiscovery_screen* discovery_screen READ get_discovery_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qconnecting_screen* connecting_screen READ get_connecting_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qdata_terminal_screen* data_terminal_screen READ get_data_terminal_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ get_device CONSTANT)

public:
    // Forwards to tool_flow with the data-terminal states; as in the other tool controllers, the
    // base builds and owns all three screens.
    explicit qdata_terminal_controller(back_end_base& back_end);
    ~qdata_terminal_controller() override;

    qdiscovery_screen* get_discovery_screen() const noexcept { return discovery_screen.get(); }
    qconnecting_screen* get_connecting_screen() const noexcept { return connecting_screen.get(); }
    // Same pointer as `data_terminal_screen` and `tool_screen`, under the name the property uses.
    qdata_terminal_screen* get_data_terminal_screen() const noexcept { return tool_screen.get(); }
    qt_device_information* get_device() noexcept { return &device; }

    /// The tool screen under the flow's own name.
    std::unique_ptr<qdata_terminal_screen>& data_terminal_screen = tool_screen;
};

}  // namespace vyk3_qml_cpp
