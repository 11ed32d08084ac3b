/*
 * Checks how qt_device_handle presents a dev_info_t: which change signals set_device emits, how
 * the device's byte strings become QStrings, and how a demo device's path goes through the
 * translator. fake_device supplies fields a test can alter, and spies counts the five change
 * signals.
 */
#include "bridge/models/qt_device_handle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QVariant>

#include <memory>
#include <string>

#include "../strings/marking_translator.h"

using vyk3_qml_cpp::qt_device_handle;

namespace {

class fake_device final : public vyk::dev_info_t {
public:
    // The defaults are the same in every instance, so two fresh fake_devices are equal field by
    // field.
    std::string name = "Kitchen", model = "DQ-12", brand = "Velqor", serial = "SN-1", where = "10.0.0.2";
    bool demo = false;

    std::string friendly_name() const override { return name; }
    std::string model_name() const override { return model; }
    std::string brand_name() const override { return brand; }
    std::string serial_number() const override { return serial; }
    std::string path() const override { return where; }
    bool is_demo() const override { return demo; }
    bool supports_firmware_update() const override { return false; }
    bool supports_pairing() const override { return false; }
    bool profile_option_flag() const override { return true; }
};

struct spies {
    explicit spies(qt_device_handle& h)
        : name(&h, &qt_device_handle::friendly_name_changed),
          model(&h, &qt_device_handle::model_name_changed),
          brand(&h, &qt_device_handle::brand_name_changed),
          serial(&h, &qt_device_handle::serial_number_changed),
          path(&h, &qt_device_handle::path_changed) {}
    // The four signals other than path are summed, so a single check proves that none of them
    // fired.
    int others_than_path() const { return name.count() + model.count() + brand.count() + serial.count(); }
    QSignalSpy name, model, brand, serial, path;
};

}  // namespace

TEST(QtDeviceHandle, SettingAnEqualDeviceEmitsNothingAndAChangedPathOnlyItsSignal) {
    auto first = std::make_shared<fake_device>();
    qt_device_handle handle(first);
    spies spy(handle);

    // A different object with the same fields emits nothing: the change signals follow the values,
    // not the pointer.
    handle.set_device(std::make_shared<fake_device>());
    EXPECT_EQ(spy.others_than_path() + spy.path.count(), 0);

    auto moved = std::make_shared<fake_device>();
    moved->where = "10.0.0.9";
    // Only the address differs, so only path_changed fires.
    handle.set_device(moved);
    EXPECT_EQ(spy.path.count(), 1);
    EXPECT_EQ(spy.others_than_path(), 0);
    EXPECT_EQ(handle.property("path").toString(), QStringLiteral("10.0.0.9"));
}

TEST(QtDeviceHandle, ReadsTheDevicesTextsAsLatin1AndNothingWithoutADevice) {
    auto device = std::make_shared<fake_device>();
    device->name = "K\xc3\xbc" "che";  // UTF-8 bytes of "Küche"
    qt_device_handle handle(device);
    EXPECT_EQ(handle.property("friendly_name").toString(), QString::fromLatin1("K\xc3\xbc" "che"));
    // Read as Latin-1, each byte becomes one character: "K", 0xC3, 0xBC and "che" make 6, where a
    // UTF-8 decoding would give 5.
    EXPECT_EQ(handle.property("friendly_name").toString().size(), 6);

    // Without a device, the properties read as empty strings.
    qt_device_handle none(nullptr);
    EXPECT_TRUE(none.property("serial_number").toString().isEmpty());
    EXPECT_TRUE(none.property("path").toString().isEmpty());
}

// The library's "demo mode" stays as it is for whatever keeps it; the tool tip
// of the device lists says it in the user's language. An address is a name.
TEST(QtDeviceHandle, ADemoDevicesPathReadsInTheUsersLanguageAndAnAddressAsItIs) {
    auto demo = std::make_shared<fake_device>();
    demo->demo = true;
    demo->where = "demo mode";
    auto network = std::make_shared<fake_device>();
    vyk::testing::marking_translator translator;
    // Installed only around the reads, and removed before any assertion so that a failure cannot
    // leave it installed. The "xx|context|source" result shows the demo path is translated in the
    // qt_device_handle context, while the address comes through unchanged.
    QCoreApplication::installTranslator(&translator);
    const QString demo_path = qt_device_handle(demo).property("path").toString();
    const QString network_path = qt_device_handle(network).property("path").toString();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(demo_path.toStdString(), "xx|vyk3_qml_cpp::qt_device_handle|demo mode");
    EXPECT_EQ(network_path.toStdString(), "10.0.0.2");
}
