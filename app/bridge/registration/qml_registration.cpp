/*
 * Registers the C++ types and enumerations that the QML documents use under back_end_uri, version
 * 1.0, and keeps a list of the registered QML names. register_qml_types runs five groups in a
 * fixed order: enumerations, back-end types, screens, windows and widgets. Each helper makes the
 * type uncreatable from QML, gives a reason a document receives if it tries to create one, and
 * records the name once in names(). The singleton helper also registers the class's unqualified
 * pointer name as a meta-type alias, so property types written without the namespace resolve.
 * registered_qml_names returns the collected list.
 */
#include "bridge/registration/qml_registration.h"

#include <QMetaType>
#include <QQmlEngine>

#include "bridge/back_end/back_end.h"
#include "bridge/cards/settings_cards.h"
#include "bridge/controllers/flow_controllers.h"
#include "bridge/device_entry/qconnecting_screen.h"
#include "bridge/device_entry/qdiscovery_screen.h"
#include "bridge/device_entry/qmicrophone_selection_screen.h"
#include "bridge/device_entry/qopen_file_screen.h"
#include "bridge/enums/qml_enums.h"
#include "bridge/first_launch/qapp_mode_selection_screen.h"
#include "bridge/graphs/graph_types.h"
#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qt_3d_room.h"
#include "bridge/measuring/qcalculate_screen.h"
#include "bridge/measuring/qmeasurement_screen.h"
#include "bridge/measuring/qphase_adjust_screen.h"
#include "bridge/measuring/qupload_screen.h"
#include "bridge/models/qt_device_handle.h"
#include "bridge/models/qt_device_information.h"
#include "bridge/models/qt_readonly_vector.h"
#include "bridge/models/qt_recent_file_entry.h"
#include "bridge/models/qt_vector.h"
#include "bridge/models/qt_version.h"
#include "bridge/rows/property_rows.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/screens/qconfiguration_screen.h"
#include "bridge/screens/qmeasurement_review_screen.h"
#include "bridge/screens/qlevels_screen.h"
#include "bridge/screens/qreview_screen.h"
#include "bridge/screens/qspeaker_enables_screen.h"
#include "bridge/screens/qspeaker_profiles_screen.h"
#include "bridge/screens/qtargets_screen.h"
#include "bridge/screens/qlaunch_screen.h"
#include "bridge/tools/qdata_terminal_screen.h"
#include "bridge/tools/qpairing_tool_screen.h"
#include "bridge/tools/qquick_measure_screen.h"
#include "bridge/tools/qreset_equalization_screen.h"
#include "bridge/tools/qupdate_firmware_screen.h"
#include "bridge/widgets/qprompt.h"
#include "bridge/windows/qwindow_curve_viewer.h"
#include "bridge/windows/qwindow_export_pdf.h"
#include "bridge/windows/qwindow_supported_devices.h"
#include "bridge/windows/window_controller.h"

namespace vyk3_qml_cpp {
namespace {

// The reasons a document gets when it tries to make a registered type.
constexpr const char* singleton_reason = "Singleton";
constexpr const char* uncreatable_reason = "Uncreatable";
constexpr const char* enum_reason = "enum";

// A function-local static, so the list exists before the first registration whatever the order of
// static initialization, and it lasts for the whole run.
QStringList& names() {
    static QStringList registered;
    return registered;
}

// A name already present is skipped, so registering a type twice leaves one entry, and the order
// of first registration is kept.
void remember(const char* qml_name) {
    const QString name = QString::fromLatin1(qml_name);
    if (!names().contains(name)) names().append(name);
}

// The classes' meta-objects name their pointer types without the namespace
// ("qprompt*"); the alias makes that name the same meta type as the
// qualified one, so QML can match property types against registered ones.
template <class T>
void register_singleton(const char* qml_name, const char* short_pointer_name) {
    // normalizedType puts the given name into Qt's canonical spelling before it is used as the
    // alias.
    qRegisterMetaType<T*>(QMetaObject::normalizedType(short_pointer_name).constData());
    // Registered as an uncreatable type whose refusal reason reads "Singleton"; no instance is
    // registered here.
    qmlRegisterUncreatableType<T>(back_end_uri, 1, 0, qml_name, QString::fromLatin1(singleton_reason));
    remember(qml_name);
}

// Like register_singleton, but with no pointer-name alias and with the reason "Uncreatable".
template <class T>
void register_uncreatable(const char* qml_name) {
    qmlRegisterUncreatableType<T>(back_end_uri, 1, 0, qml_name, QString::fromLatin1(uncreatable_reason));
    remember(qml_name);
}

// Exposes the enumerations in Wrapper's meta-object under qml_name, so a document writes
// APP_STATE.<value>, for example; the wrapper itself cannot be created.
template <class Wrapper>
void register_enumeration(const char* qml_name) {
    qmlRegisterUncreatableMetaObject(Wrapper::staticMetaObject, back_end_uri, 1, 0, qml_name,
                                     QString::fromLatin1(enum_reason));
    remember(qml_name);
}

}  // namespace

// Twelve enumeration wrappers, each exposed under the wrapper's name without "_WRAPPER".
void register_qml_enumerations() {
    register_enumeration<APP_STATE_WRAPPER>("APP_STATE");
    register_enumeration<RUN_VYK_STATE_WRAPPER>("RUN_VYK_STATE");
    register_enumeration<QUICK_MEASURE_STATE_WRAPPER>("QUICK_MEASURE_STATE");
    register_enumeration<RESET_EQUALIZATION_STATE_WRAPPER>("RESET_EQUALIZATION_STATE");
    register_enumeration<FIRMWARE_UPDATE_STATE_WRAPPER>("FIRMWARE_UPDATE_STATE");
    register_enumeration<PAIRING_TOOL_STATE_WRAPPER>("PAIRING_TOOL_STATE");
    register_enumeration<DATA_TERMINAL_STATE_WRAPPER>("DATA_TERMINAL_STATE");
    register_enumeration<PI_TYPE_WRAPPER>("PI_TYPE");
    register_enumeration<REGION_OF_ROOM_WRAPPER>("REGION_OF_ROOM");
    register_enumeration<BRAND_WRAPPER>("BRAND");
    register_enumeration<SPEAKER_ID_WRAPPER>("SPEAKER_ID");
    register_enumeration<MICROPHONE_TYPE_WRAPPER>("MICROPHONE_TYPE");
}

// The back end, the six flow controllers, the list-model base and qt_device_handle go through
// register_singleton and so get their pointer aliases. The rows, device information, version and
// room go in as plain uncreatable types.
void register_qml_back_end_types() {
    register_singleton<back_end>("QBACK_END", "back_end*");
    register_singleton<qrun_quick_measure_controller>("QRUN_QUICK_MEASURE_CONTROLLER",
                                                      "qrun_quick_measure_controller*");
    register_singleton<qrun_vyk_controller>("QRUN_VYK_CONTROLLER", "qrun_vyk_controller*");
    register_singleton<qreset_equalization_controller>("QRESET_EQUALIZATION_CONTROLLER",
                                                       "qreset_equalization_controller*");
    register_singleton<qfirmware_update_controller>("QFIRMWARE_UPDATE_CONTROLLER", "qfirmware_update_controller*");
    register_singleton<qpairing_tool_controller>("QPAIRING_TOOL_CONTROLLER", "qpairing_tool_controller*");
    register_singleton<qdata_terminal_controller>("QDATA_TERMINAL_CONTROLLER", "qdata_terminal_controller*");
    // qt_vector_base goes through register_singleton for its pointer alias, so list properties
    // typed qt_vector_base* resolve; it has a pure virtual count(), so it cannot be instantiated
    // in any case.
    register_singleton<qt_vector_base>("QVECTOR_BASE", "qt_vector_base*");
    // Property types name these two enumerations without their wrappers.
    qRegisterMetaType<BRAND_WRAPPER::BRAND>("BRAND");
    qRegisterMetaType<SPEAKER_ID_WRAPPER::SPEAKER_ID>("SPEAKER_ID");
    register_uncreatable<qt_readonly_vector>("RVECTOR");
    register_uncreatable<qt_recent_file_entry>("CPP_recent_file_entry");
    register_uncreatable<qt_device_information>("CPP_device_information");
    register_uncreatable<qt_version_t>("CPP_version_t");
    // Unlike the row objects registered around it, qt_device_handle gets a pointer alias.
    register_singleton<qt_device_handle>("CPP_device_handle", "qt_device_handle*");
    register_uncreatable<qt_3d_room>("CPP_3d_room");
    // The back end's `window_controller` property names the controller's
    // pointer type without the namespace; documents never name the class.
    qRegisterMetaType<window_controller*>("window_controller*");
}

// Twenty-three screens, each with its pointer alias. The QML name is the class name in capitals,
// except QMEASURE_SCREEN for qmeasurement_screen and QSPEAKER_PROFILE_SCREEN for
// qspeaker_profiles_screen.
void register_qml_screen_types() {
    // The other screens register here as they are built, in the order of the
    // documents' list: QAPP_MODE_SELECTION_SCREEN, QLAUNCH_SCREEN, ...
    register_singleton<qapp_mode_selection_screen>("QAPP_MODE_SELECTION_SCREEN", "qapp_mode_selection_screen*");
    register_singleton<qlaunch_screen>("QLAUNCH_SCREEN", "qlaunch_screen*");
    register_singleton<qopen_file_screen>("QOPEN_FILE_SCREEN", "qopen_file_screen*");
    register_singleton<qdiscovery_screen>("QDISCOVERY_SCREEN", "qdiscovery_screen*");
    register_singleton<qconnecting_screen>("QCONNECTING_SCREEN", "qconnecting_screen*");
    register_singleton<qreconnecting_to_screen>("QRECONNECTING_TO_SCREEN", "qreconnecting_to_screen*");
    register_singleton<qconfiguration_screen>("QCONFIGURATION_SCREEN", "qconfiguration_screen*");
    register_singleton<qmicrophone_selection_screen>("QMICROPHONE_SELECTION_SCREEN", "qmicrophone_selection_screen*");
    register_singleton<qmeasurement_screen>("QMEASURE_SCREEN", "qmeasurement_screen*");
    register_singleton<qmeasurement_review_screen>("QMEASUREMENT_REVIEW_SCREEN", "qmeasurement_review_screen*");
    register_singleton<qspeaker_profiles_screen>("QSPEAKER_PROFILE_SCREEN", "qspeaker_profiles_screen*");
    register_singleton<qspeaker_enables_screen>("QSPEAKER_ENABLES_SCREEN", "qspeaker_enables_screen*");
    register_singleton<qlevels_screen>("QLEVELS_SCREEN", "qlevels_screen*");
    register_singleton<qtargets_screen>("QTARGETS_SCREEN", "qtargets_screen*");
    register_singleton<qcalculate_screen>("QCALCULATE_SCREEN", "qcalculate_screen*");
    register_singleton<qreview_screen>("QREVIEW_SCREEN", "qreview_screen*");
    register_singleton<qupload_screen>("QUPLOAD_SCREEN", "qupload_screen*");
    register_singleton<qreset_equalization_screen>("QRESET_EQUALIZATION_SCREEN", "qreset_equalization_screen*");
    register_singleton<qupdate_firmware_screen>("QUPDATE_FIRMWARE_SCREEN", "qupdate_firmware_screen*");
    register_singleton<qpairing_tool_screen>("QPAIRING_TOOL_SCREEN", "qpairing_tool_screen*");
    register_singleton<qdata_terminal_screen>("QDATA_TERMINAL_SCREEN", "qdata_terminal_screen*");
    register_singleton<qphase_adjust_screen>("QPHASE_ADJUST_SCREEN", "qphase_adjust_screen*");
    register_singleton<qquick_measure_screen>("QQUICK_MEASURE_SCREEN", "qquick_measure_screen*");
}

// Three windows, each with its pointer alias; the QML names put WINDOW last, unlike the class
// names.
void register_qml_window_types() {
    // The curve viewer and PDF export windows register here as they are built.
    register_singleton<qwindow_curve_viewer>("QCURVE_VIEWER_WINDOW", "qwindow_curve_viewer*");
    register_singleton<qwindow_export_pdf>("QEXPORT_PDF_WINDOW", "qwindow_export_pdf*");
    register_singleton<qwindow_supported_devices>("QSUPPORTED_DEVICES_WINDOW", "qwindow_supported_devices*");
}

// First the widgets with pointer aliases, then the graph and card types from their own modules,
// then the seven property-row kinds as uncreatable types under the names the documents use for
// them.
void register_qml_widget_types() {
    register_singleton<qprompt>("QPROMPT", "qprompt*");
    register_singleton<qbutton>("QBUTTON", "qbutton*");
    register_singleton<qgraph>("QGRAPH", "qgraph*");
    // The pointer types of the graphs' and cards' properties.
    register_graph_qml_types();
    register_card_qml_types();
    register_uncreatable<QPIStaticText>("STATIC_TEXT");
    register_uncreatable<QPIBoolType>("BOOL_TYPE");
    register_uncreatable<QPIPillType>("PILL_TYPE");
    register_uncreatable<QPITextbox>("TEXT_BOX");
    register_uncreatable<QPIStaticTextWithValue>("TEXT_BOX_RO");
    register_uncreatable<QPISlider>("SLIDER");
    register_uncreatable<QPIStringListSelector>("STRING_LIST_SELECTOR");
}

// Calling this again adds no duplicate entries to the name list, since remember() skips names
// already present.
void register_qml_types() {
    register_qml_enumerations();
    register_qml_back_end_types();
    register_qml_screen_types();
    register_qml_window_types();
    register_qml_widget_types();
}

// Returns the names in order of first registration, each once; the list is empty before
// register_qml_types runs.
QStringList registered_qml_names() { return names(); }

}  // namespace vyk3_qml_cpp
