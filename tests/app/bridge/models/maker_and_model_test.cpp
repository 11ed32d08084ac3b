#include "bridge/models/maker_and_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariant>

#include <memory>
#include <string>
#include <utility>

#include "bridge/models/qt_device_handle.h"
#include "bridge/models/qt_device_information.h"

using vyk3_qml_cpp::maker_and_model;

namespace {

struct subtitle_case {
    const char* maker;
    const char* model;
    const char* shown;
};

// Model names as the device families and the USB catalog give them, one or
// more of each family, with the maker their profile reports.
const subtitle_case subtitle_cases[] = {
    // The model's name begins with its maker: the maker once.
    {"Velqor", "Velqor Integrated One", "Velqor Integrated One"},  // stereo amplifier (the demo device)
    {"Velqor", "Velqor Pre One", "Velqor Pre One"},                // stereo preamplifier
    {"velqor", "Velqor Pre One", "Velqor Pre One"},                // in any case
    {"Velqor", "VELQOR Pre One", "VELQOR Pre One"},
    {"Velqor", "Velqor", "Velqor"},                                // nothing but the maker
    {"Velqor", "Velqor-One", "Velqor-One"},                        // a word ends at a hyphen
    // It shares only the maker's first letters, or none: maker and model.
    {"Strandel", "STR-SB1", "Strandel STR-SB1"},      // sound bar (q2 family)
    {"Strandel", "STR-2CH", "Strandel STR-2CH"},      // two-channel (q4 family)
    {"Velqor", "VelqorOne", "Velqor VelqorOne"},      // the maker's name inside a longer word
    {"Velqor", "Velq One", "Velqor Velq One"},
    {"Pellorwinde", "PWS10", "Pellorwinde PWS10"},    // powered subwoofer
    {"Strandel", "DQ12X", "Strandel DQ12X"},
    {"Strandel", "Hx Aria Mini", "Strandel Hx Aria Mini"},  // wireless speaker
    {"Pellorwinde", "Wireless Speaker", "Pellorwinde Wireless Speaker"},
    {"Pellorwinde", "ESL 9 pair", "Pellorwinde ESL 9 pair"},  // electrostatic speakers
    {"Strandel", "Keelsons 90T", "Strandel Keelsons 90T"},    // speaker pair
    {"Velqor", "VQA-200", "Velqor VQA-200"},                  // firmware-only amplifier
    {"Velqor", "RZN-8", "Velqor RZN-8"},                      // multi-zone amplifier
    {"Pellorwinde", "Zone Amplifier 4", "Pellorwinde Zone Amplifier 4"},
    {"Strandel", "USB Sub 12 A", "Strandel USB Sub 12 A"},    // older USB subwoofer
    {"Pellorwinde", "TQ 10", "Pellorwinde TQ 10"},            // HID subwoofer
    {"Velqor", "KVR-A5", "Velqor KVR-A5"},                    // network receiver (q2 family)
    {"Velqor", "TVP-E7", "Velqor TVP-E7"},                    // processor (q4 family)
    {"Pellorwinde", "Dev: MNI-11", "Pellorwinde Dev: MNI-11"},
    // A missing text leaves no blank behind.
    {"", "DQ12", "DQ12"},
    {"Strandel", "", "Strandel"},
};

class fixed_device final : public vyk::dev_info_t {
public:
    fixed_device(std::string maker, std::string model) : maker_(std::move(maker)), model_(std::move(model)) {}
    std::string friendly_name() const override { return "Living room"; }
    std::string model_name() const override { return model_; }
    std::string brand_name() const override { return maker_; }
    std::string serial_number() const override { return "SN-1"; }
    std::string path() const override { return "10.0.0.2"; }
    bool is_demo() const override { return false; }
    bool supports_firmware_update() const override { return false; }
    bool supports_pairing() const override { return false; }
    bool profile_option_flag() const override { return true; }

private:
    std::string maker_, model_;
};

}  // namespace

TEST(MakerAndModel, NamesTheMakerOnceInFrontOfEveryFamilysModelNames) {
    for (const subtitle_case& c : subtitle_cases) {
        SCOPED_TRACE(std::string(c.maker) + " | " + c.model);
        EXPECT_EQ(maker_and_model(QString::fromUtf8(c.maker), QString::fromUtf8(c.model)).toStdString(), c.shown);
    }
}

// What the device lists and the upload step show.
TEST(MakerAndModel, AFoundDeviceAndAFlowsDeviceShowTheMakerOnceAndAChangeAnnouncesIt) {
    vyk3_qml_cpp::qt_device_handle handle(std::make_shared<fixed_device>("Velqor", "Velqor Integrated One"));
    EXPECT_EQ(handle.property("maker_and_model").toString().toStdString(), "Velqor Integrated One");
    QSignalSpy changed(&handle, &vyk3_qml_cpp::qt_device_handle::maker_and_model_changed);
    handle.set_device(std::make_shared<fixed_device>("Velqor", "Velqor Integrated One"));
    EXPECT_EQ(changed.count(), 0);
    handle.set_device(std::make_shared<fixed_device>("Velqor", "RZN-4"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(handle.property("maker_and_model").toString().toStdString(), "Velqor RZN-4");
    handle.set_device(std::make_shared<fixed_device>("Strandel", "RZN-4"));
    EXPECT_EQ(changed.count(), 2) << "the same model of another maker";
    EXPECT_EQ(handle.property("maker_and_model").toString().toStdString(), "Strandel RZN-4");
    EXPECT_TRUE(vyk3_qml_cpp::qt_device_handle(nullptr).property("maker_and_model").toString().isEmpty());

    vyk3_qml_cpp::qt_device_information flow({"Living room", "Velqor Pre One", "Velqor", "SN-1"});
    EXPECT_EQ(flow.property("maker_and_model").toString().toStdString(), "Velqor Pre One");
}
