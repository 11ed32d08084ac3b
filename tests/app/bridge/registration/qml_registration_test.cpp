/*
 * Tests register_qml_types and registered_qml_names, which register the back end's types, enums
 * and pointer types with the QML module com.back_end_uri. The suite registers once before its
 * tests run. The tests then compare the registered names with the expected list, compile tiny QML
 * documents to see how each name may be used, and query QMetaType for the pointer and enum names.
 * Names still missing from the registry are printed rather than failed, but those that are
 * registered must keep the listed order.
 */
#include "bridge/registration/qml_registration.h"

#include <gtest/gtest.h>

#include <iostream>

#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>

#include "bridge/back_end/back_end.h"
#include "bridge/controllers/flow_controllers.h"
#include "bridge/enums/qml_enums.h"
#include "bridge/graphs/qgraph.h"
#include "bridge/models/qt_device_handle.h"
#include "bridge/models/qt_vector.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/screens/qconfiguration_screen.h"
#include "bridge/screens/qlaunch_screen.h"
#include "bridge/widgets/qprompt.h"
#include "bridge/windows/qwindow_export_pdf.h"
#include "bridge/windows/qwindow_supported_devices.h"
#include "bridge/windows/window_controller.h"

namespace vyk3_qml_cpp {
namespace {

// Every name of the main module, in the order of registration.
const QStringList all_main_names = {
    "APP_STATE", "RUN_VYK_STATE", "QUICK_MEASURE_STATE", "RESET_EQUALIZATION_STATE", "FIRMWARE_UPDATE_STATE",
    "PAIRING_TOOL_STATE", "DATA_TERMINAL_STATE", "PI_TYPE", "REGION_OF_ROOM", "BRAND", "SPEAKER_ID",
    "MICROPHONE_TYPE",
    "QBACK_END", "QRUN_QUICK_MEASURE_CONTROLLER", "QRUN_VYK_CONTROLLER", "QRESET_EQUALIZATION_CONTROLLER",
    "QFIRMWARE_UPDATE_CONTROLLER", "QPAIRING_TOOL_CONTROLLER", "QDATA_TERMINAL_CONTROLLER", "QVECTOR_BASE",
    "RVECTOR", "CPP_recent_file_entry", "CPP_device_information", "CPP_version_t", "CPP_device_handle",
    "CPP_3d_room",
    "QAPP_MODE_SELECTION_SCREEN", "QLAUNCH_SCREEN", "QOPEN_FILE_SCREEN", "QDISCOVERY_SCREEN",
    "QCONNECTING_SCREEN", "QRECONNECTING_TO_SCREEN", "QCONFIGURATION_SCREEN", "QMICROPHONE_SELECTION_SCREEN",
    "QMEASURE_SCREEN", "QMEASUREMENT_REVIEW_SCREEN", "QSPEAKER_PROFILE_SCREEN", "QSPEAKER_ENABLES_SCREEN",
    "QLEVELS_SCREEN", "QTARGETS_SCREEN", "QCALCULATE_SCREEN", "QREVIEW_SCREEN", "QUPLOAD_SCREEN",
    "QRESET_EQUALIZATION_SCREEN", "QUPDATE_FIRMWARE_SCREEN", "QPAIRING_TOOL_SCREEN", "QDATA_TERMINAL_SCREEN",
    "QPHASE_ADJUST_SCREEN", "QQUICK_MEASURE_SCREEN",
    "QCURVE_VIEWER_WINDOW", "QEXPORT_PDF_WINDOW", "QSUPPORTED_DEVICES_WINDOW",
    "QPROMPT", "QBUTTON", "QGRAPH", "STATIC_TEXT", "BOOL_TYPE", "PILL_TYPE", "TEXT_BOX", "TEXT_BOX_RO", "SLIDER",
    "STRING_LIST_SELECTOR"};

// The first-launch module's names, registered by the first-launch object.
const QStringList first_launch_names = {"QLANGUAGE_SELECTION_SCREEN", "CPP_language_entry"};

class qml_registration_test : public ::testing::Test {
protected:
    // Runs once for the whole suite, before any test queries the registry or compiles a document.
    static void SetUpTestSuite() { register_qml_types(); }

    // The error a document gets that declares an object of type `name`.
    static QString creation_error(const QString& name) {
        // A fresh engine each time, so no document's errors or objects carry over to the next.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The document only imports the module and declares one object of the type. The qrc URL
        // gives the errors a file name.
        component.setData(("import com.back_end_uri 1.0\n" + name + " {}\n").toUtf8(), QUrl("qrc:/creates.qml"));
        // If creation unexpectedly succeeds, unique_ptr deletes the object.
        std::unique_ptr<QObject> made(component.create());
        EXPECT_EQ(made, nullptr);
        // The reason creation was refused is read from the component's error string.
        return component.errorString();
    }
};

TEST_F(qml_registration_test, MainModuleHasSixtyTwoDistinctNamesApartFromTheFirstLaunchOnes) {
    // The 62 are 12 enums, 14 controllers and models, 23 screens, 3 windows and 10 widgets and row
    // types.
    ASSERT_EQ(all_main_names.size(), 62);
    // The set being as large as the list shows that no name appears twice.
    EXPECT_EQ(QSet<QString>(all_main_names.begin(), all_main_names.end()).size(), 62);
    for (const QString& name : first_launch_names) EXPECT_FALSE(all_main_names.contains(name)) << name.toStdString();
}

TEST_F(qml_registration_test, RegistersOnlyKnownNamesInTheirOrderAndListsTheMissingOnes) {
    const QStringList registered = registered_qml_names();
    QStringList expected_so_far;
    QStringList missing;
    // Filters the expected list down to the registered names, keeping their order. If registered
    // held an unknown name, a duplicate or a different order, it would not equal this filtered
    // list.
    for (const QString& name : all_main_names) {
        (registered.contains(name) ? expected_so_far : missing).append(name);
    }
    EXPECT_EQ(registered, expected_so_far);
    // These names must be registered, so they can never appear among the missing.
    for (const char* built : {"CPP_3d_room", "QAPP_MODE_SELECTION_SCREEN", "QLAUNCH_SCREEN", "QCONFIGURATION_SCREEN",
                              "QSUPPORTED_DEVICES_WINDOW", "QGRAPH", "QMEASURE_SCREEN", "QCALCULATE_SCREEN",
                              "QUPLOAD_SCREEN", "QPHASE_ADJUST_SCREEN", "QRESET_EQUALIZATION_SCREEN",
                              "QUPDATE_FIRMWARE_SCREEN", "QQUICK_MEASURE_SCREEN"}) {
        EXPECT_TRUE(registered.contains(built)) << built;
    }
    // Only informs the reader. This line never fails the test.
    std::cout << "names of com.back_end_uri still to register (" << missing.size() << "): "
              << missing.join(' ').toStdString() << "\n";
}

TEST_F(qml_registration_test, DocumentsCannotCreateRegisteredTypes) {
    // Each name is paired with a word its creation error must contain: singletons, enums and
    // uncreatable types all refuse a document's declaration.
    const std::pair<const char*, const char*> cases[] = {
        {"QPROMPT", "Singleton"},   {"QBACK_END", "Singleton"},        {"QRUN_VYK_CONTROLLER", "Singleton"},
        {"APP_STATE", "enum"},      {"BRAND", "enum"},                 {"CPP_device_information", "Uncreatable"},
        {"RVECTOR", "Uncreatable"}, {"STRING_LIST_SELECTOR", "Uncreatable"}, {"QGRAPH", "Singleton"},
        {"CPP_3d_room", "Uncreatable"}, {"QAPP_MODE_SELECTION_SCREEN", "Singleton"}, {"QLAUNCH_SCREEN", "Singleton"}, {"QCONFIGURATION_SCREEN", "Singleton"},
        {"QSUPPORTED_DEVICES_WINDOW", "Singleton"}};
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        // creation_error runs a second time here only to print the message if the check fails.
        EXPECT_TRUE(creation_error(name).contains(reason)) << creation_error(name).toStdString();
    }
}

TEST_F(qml_registration_test, ShortPointerNamesAreTheQualifiedPointerTypes) {
    // Each short pointer name must resolve to the same type id as the pointer to the namespaced
    // class.
    const std::pair<const char*, int> cases[] = {
        {"qprompt*", qMetaTypeId<qprompt*>()},
        {"qbutton*", qMetaTypeId<qbutton*>()},
        {"back_end*", qMetaTypeId<back_end*>()},
        {"qrun_quick_measure_controller*", qMetaTypeId<qrun_quick_measure_controller*>()},
        {"qrun_vyk_controller*", qMetaTypeId<qrun_vyk_controller*>()},
        {"qreset_equalization_controller*", qMetaTypeId<qreset_equalization_controller*>()},
        {"qfirmware_update_controller*", qMetaTypeId<qfirmware_update_controller*>()},
        {"qpairing_tool_controller*", qMetaTypeId<qpairing_tool_controller*>()},
        {"qdata_terminal_controller*", qMetaTypeId<qdata_terminal_controller*>()},
        {"qt_vector_base*", qMetaTypeId<qt_vector_base*>()},
        {"qt_device_handle*", qMetaTypeId<qt_device_handle*>()},
        {"qgraph*", qMetaTypeId<qgraph*>()},
        {"qlaunch_screen*", qMetaTypeId<qlaunch_screen*>()},
        {"qconfiguration_screen*", qMetaTypeId<qconfiguration_screen*>()},
        {"qwindow_export_pdf*", qMetaTypeId<qwindow_export_pdf*>()},
        {"qwindow_supported_devices*", qMetaTypeId<qwindow_supported_devices*>()},
        {"window_controller*", qMetaTypeId<window_controller*>()}};
    for (const auto& [short_name, id] : cases) {
        SCOPED_TRACE(short_name);
        EXPECT_EQ(QMetaType::type(short_name), id);
        // The registered type name resolves back to the same id.
        EXPECT_EQ(QMetaType::type(QMetaType::typeName(id)), id);
        // The main name stays qualified with the namespace, so the short name is only an extra
        // alias.
        EXPECT_TRUE(QByteArray(QMetaType::typeName(id)).startsWith("vyk3_qml_cpp::"));
    }
}

TEST_F(qml_registration_test, BrandAndSpeakerIdNameTheEnumerationsNotTheWrappers) {
    // The registered names refer to the enums nested in the wrappers, not to the wrapper classes.
    EXPECT_EQ(QMetaType::type("BRAND"), qMetaTypeId<BRAND_WRAPPER::BRAND>());
    EXPECT_EQ(QMetaType::type("SPEAKER_ID"), qMetaTypeId<SPEAKER_ID_WRAPPER::SPEAKER_ID>());
    EXPECT_TRUE(QMetaType::typeFlags(QMetaType::type("BRAND")).testFlag(QMetaType::IsEnumeration));
    // The enum is stored in 4 bytes.
    EXPECT_EQ(QMetaType::sizeOf(QMetaType::type("SPEAKER_ID")), 4);
}

TEST_F(qml_registration_test, DocumentPropertyTypedWithAControllerNameAcceptsTheBackEndsController) {
    // Nothing listens there: the launch screen's update check fails at once.
    back_end the_back_end{{QUrl(QStringLiteral("http://127.0.0.1:9")), QUrl(QStringLiteral("http://127.0.0.1:9"))}};
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Declares the properties with the registered names. Assigning the back end's objects would
    // fail if a name referred to some other type.
    component.setData("import QtQml 2.15\nimport com.back_end_uri 1.0\n"
                      "QtObject { property QBACK_END back_end\n"
                      "  property QRUN_VYK_CONTROLLER wizard: back_end ? back_end.run_vyk_controller : null\n"
                      "  property CPP_device_information device: wizard ? wizard.device : null }\n",
                      QUrl("qrc:/binds.qml"));
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    // Setting back_end re-evaluates the wizard and device bindings.
    made->setProperty("back_end", QVariant::fromValue(&the_back_end));
    EXPECT_EQ(made->property("wizard").value<QObject*>(), the_back_end.run_vyk_controller);
    // device is a member object of the controller, so the addresses must match.
    EXPECT_EQ(made->property("device").value<QObject*>(), &the_back_end.run_vyk_controller->device);
}

}  // namespace
}  // namespace vyk3_qml_cpp
