/*
 * Pins the enumerations published to QML through Qt's meta-object system. Each table row holds an
 * enumeration's QMetaEnum, the wrapper it must be scoped in, its name, and every key with its
 * value in declaration order. The parameterised tests compare each QMetaEnum with its row and
 * check that value zero reads back as the first key. The plain tests cover the row count, the
 * START aliases of the tool flows, the wizard steps from CONFIGURATION on, and the values beyond
 * the brand table. The expected keys are written out by hand, so reordering, renaming or
 * renumbering a key in the header fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QMetaEnum>

#include "bridge/enums/qml_enums.h"

namespace {

using keys_t = std::vector<std::pair<std::string, int>>;

// Keys numbered 0, 1, 2, ... in the order given.
keys_t numbered(std::initializer_list<const char*> names) {
    keys_t out;
    // Each key gets the count of keys already added, e.g. numbered({"A", "B"}) gives A=0, B=1.
    for (const char* n : names) out.emplace_back(n, static_cast<int>(out.size()));
    return out;
}

// A tool flow: its states numbered from 0, then START naming the first again.
keys_t tool_flow(std::initializer_list<const char*> names) {
    keys_t out = numbered(names);
    // START goes after the states because valueToKey returns the first key with a matching value,
    // so 0 still reads as the first state.
    out.emplace_back("START", 0);
    return out;
}

struct enum_case {
    std::string label;
    // Comes from QMetaEnum::fromType, which needs the enum registered with Q_ENUM inside its
    // wrapper.
    QMetaEnum meta;
    // Class name that scope() must report.
    const char* wrapper;
    const char* name;
    // Expected keys and values, in the order the meta-object lists them.
    keys_t keys;
};

// Names a failing case by its label in gtest output.
void PrintTo(const enum_case& c, std::ostream* os) { *os << c.label; }

// The values as QML and the screens see them; written out here from the
// published tables rather than read back from the header.
std::vector<enum_case> all_enumerations() {
    // Holds twelve entries; ThereAreTwelve pins that count, and the instantiation below is named
    // AllTwelve to match.
    return {
        {"APP_STATE", QMetaEnum::fromType<APP_STATE_WRAPPER::APP_STATE>(), "APP_STATE_WRAPPER",
         "APP_STATE",
         numbered({"APP_MODE_SELECTION", "LAUNCH", "QUICK_MEASURE", "RUN_VYK", "RESET_EQUALIZATION",
                   "DEVELOPER", "FIRMWARE_UPDATE", "PAIRING_TOOL", "DATA_TERMINAL", "CLOSING",
                   "INVALID"})},
        {"RUN_VYK_STATE", QMetaEnum::fromType<RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE>(),
         "RUN_VYK_STATE_WRAPPER", "RUN_VYK_STATE",
         numbered({"DISCOVERY", "RECONNECTING_TO", "CONNECTING", "CALCULATING", "OPENING_FILE",
                   "UPLOAD", "CONFIGURATION", "MICROPHONE_SELECTION", "MEASUREMENT",
                   "MEASUREMENT_REVIEW", "SPEAKER_PROFILES", "SPEAKER_ENABLES", "LEVELS", "TARGETS",
                   "REVIEW", "PHASE_ADJUST"})},
        {"QUICK_MEASURE_STATE",
         QMetaEnum::fromType<QUICK_MEASURE_STATE_WRAPPER::QUICK_MEASURE_STATE>(),
         "QUICK_MEASURE_STATE_WRAPPER", "QUICK_MEASURE_STATE",
         tool_flow({"DISCOVERY", "CONNECTING", "MICROPHONE_SELECTION", "QUICK_MEASURE"})},
        {"RESET_EQUALIZATION_STATE",
         QMetaEnum::fromType<RESET_EQUALIZATION_STATE_WRAPPER::RESET_EQUALIZATION_STATE>(),
         "RESET_EQUALIZATION_STATE_WRAPPER", "RESET_EQUALIZATION_STATE",
         tool_flow({"DISCOVERY", "CONNECTING", "RESET_EQUALIZATION"})},
        {"FIRMWARE_UPDATE_STATE",
         QMetaEnum::fromType<FIRMWARE_UPDATE_STATE_WRAPPER::FIRMWARE_UPDATE_STATE>(),
         "FIRMWARE_UPDATE_STATE_WRAPPER", "FIRMWARE_UPDATE_STATE",
         tool_flow({"DISCOVERY", "CONNECTING", "FIRMWARE_UPDATE"})},
        {"PAIRING_TOOL_STATE", QMetaEnum::fromType<PAIRING_TOOL_STATE_WRAPPER::PAIRING_TOOL_STATE>(),
         "PAIRING_TOOL_STATE_WRAPPER", "PAIRING_TOOL_STATE",
         tool_flow({"DISCOVERY", "CONNECTING", "PAIRING_TOOL"})},
        {"DATA_TERMINAL_STATE",
         QMetaEnum::fromType<DATA_TERMINAL_STATE_WRAPPER::DATA_TERMINAL_STATE>(),
         "DATA_TERMINAL_STATE_WRAPPER", "DATA_TERMINAL_STATE",
         tool_flow({"DISCOVERY", "CONNECTING", "DATA_TERMINAL"})},
        {"PI_TYPE", QMetaEnum::fromType<PI_TYPE_WRAPPER::PI_TYPE>(), "PI_TYPE_WRAPPER", "PI_TYPE",
         numbered({"STATIC_TEXT", "TEXT_BOX_RO", "BOOL_TYPE", "PILL_TYPE", "TEXT_BOX", "SLIDER",
                   "STRING_LIST_SELECTOR", "STRING_LIST_SLIDER"})},
        {"BRAND", QMetaEnum::fromType<BRAND_WRAPPER::BRAND>(), "BRAND_WRAPPER", "BRAND",
         numbered({"ALL", "PELLORWINDE", "STRANDEL", "VELQOR"})},
        {"SPEAKER_ID", QMetaEnum::fromType<SPEAKER_ID_WRAPPER::SPEAKER_ID>(), "SPEAKER_ID_WRAPPER",
         "SPEAKER_ID",
         numbered({"NONE",
                   "CENTER",
                   "SUBWOOFER_LEFT",
                   "SUBWOOFER_RIGHT",
                   "FRONT_LEFT",
                   "FRONT_RIGHT",
                   "SURROUND_LEFT",
                   "SURROUND_RIGHT",
                   "SURROUND_LEFT_SHIFTED",
                   "SURROUND_RIGHT_SHIFTED",
                   "BACK_LEFT",
                   "BACK_RIGHT",
                   "HEIGHT_FRONT_LEFT",
                   "HEIGHT_FRONT_RIGHT",
                   "HEIGHT_SURROUND_LEFT",
                   "HEIGHT_SURROUND_RIGHT",
                   "HEIGHT_SURROUND_LEFT_SHIFTED",
                   "HEIGHT_SURROUND_RIGHT_SHIFTED",
                   "HEIGHT_BACK_LEFT",
                   "HEIGHT_BACK_RIGHT",
                   "CEILING_FRONT_LEFT",
                   "CEILING_FRONT_RIGHT",
                   "CEILING_SURROUND_LEFT",
                   "CEILING_SURROUND_RIGHT",
                   "CEILING_BACK_LEFT",
                   "CEILING_BACK_RIGHT",
                   "WALL_FRONT_LEFT",
                   "WALL_FRONT_RIGHT",
                   "WALL_BACK_LEFT",
                   "WALL_BACK_RIGHT",
                   "FRONT_WIDE_LEFT",
                   "FRONT_WIDE_RIGHT",
                   "SUBWOOFER_BACK_LEFT",
                   "SUBWOOFER_BACK_RIGHT"})},
        {"REGION_OF_ROOM", QMetaEnum::fromType<REGION_OF_ROOM_WRAPPER::REGION_OF_ROOM>(),
         "REGION_OF_ROOM_WRAPPER", "REGION_OF_ROOM",
         numbered({"AUDIO_DEVICE", "FRONT", "CEILING", "BACK_LEFT", "BACK_RIGHT", "INVALID"})},
        {"MICROPHONE_TYPE", QMetaEnum::fromType<MICROPHONE_TYPE_WRAPPER::MICROPHONE_TYPE>(),
         "MICROPHONE_TYPE_WRAPPER", "MICROPHONE_TYPE",
         numbered({"NONE", "UNIVERSAL", "FACTORY_CALIBRATED"})},
    };
}

class PublishedEnumeration : public ::testing::TestWithParam<enum_case> {};

TEST_P(PublishedEnumeration, ListsEveryKeyWithItsValueInDeclarationOrder) {
    const enum_case& c = GetParam();
    // Asserted, because every later call on an invalid QMetaEnum would be meaningless.
    ASSERT_TRUE(c.meta.isValid());
    EXPECT_STREQ(c.meta.scope(), c.wrapper);
    EXPECT_STREQ(c.meta.name(), c.name);
    // isScoped holds only for an enum declared as enum class.
    EXPECT_TRUE(c.meta.isScoped());
    // Counts must match before the loop, so indexing c.keys cannot run past its end.
    ASSERT_EQ(c.meta.keyCount(), static_cast<int>(c.keys.size()));
    for (int i = 0; i < c.meta.keyCount(); ++i) {
        EXPECT_EQ(c.meta.key(i), c.keys[i].first) << "at " << i;
        EXPECT_EQ(c.meta.value(i), c.keys[i].second) << c.keys[i].first;
    }
}

TEST_P(PublishedEnumeration, ZeroReadsAsTheFirstKey) {
    const enum_case& c = GetParam();
    // For the tool flows START shares 0 but comes last, so 0 still reads as DISCOVERY.
    EXPECT_EQ(c.meta.valueToKey(0), c.keys.front().first);
}

// Each label becomes a test name, so labels must stay letters, digits and underscores, as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(AllTwelve, PublishedEnumeration, ::testing::ValuesIn(all_enumerations()),
                         [](const auto& info) { return info.param.label; });

TEST(PublishedEnumerations, ThereAreTwelve) { EXPECT_EQ(all_enumerations().size(), 12u); }

TEST(PublishedEnumerations, ToolFlowsStartAtDiscovery) {
    // Compares the C++ enum values directly, apart from the meta-object, so START must equal
    // DISCOVERY.
    EXPECT_EQ(QUICK_MEASURE_STATE_WRAPPER::QUICK_MEASURE_STATE::START,
              QUICK_MEASURE_STATE_WRAPPER::QUICK_MEASURE_STATE::DISCOVERY);
    EXPECT_EQ(RESET_EQUALIZATION_STATE_WRAPPER::RESET_EQUALIZATION_STATE::START,
              RESET_EQUALIZATION_STATE_WRAPPER::RESET_EQUALIZATION_STATE::DISCOVERY);
    EXPECT_EQ(FIRMWARE_UPDATE_STATE_WRAPPER::FIRMWARE_UPDATE_STATE::START,
              FIRMWARE_UPDATE_STATE_WRAPPER::FIRMWARE_UPDATE_STATE::DISCOVERY);
    EXPECT_EQ(PAIRING_TOOL_STATE_WRAPPER::PAIRING_TOOL_STATE::START,
              PAIRING_TOOL_STATE_WRAPPER::PAIRING_TOOL_STATE::DISCOVERY);
    EXPECT_EQ(DATA_TERMINAL_STATE_WRAPPER::DATA_TERMINAL_STATE::START,
              DATA_TERMINAL_STATE_WRAPPER::DATA_TERMINAL_STATE::DISCOVERY);
}

TEST(PublishedEnumerations, OnlyTheWizardStepsReachConfiguration) {
    const QMetaEnum meta = QMetaEnum::fromType<RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE>();
    const int configuration = static_cast<int>(RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE::CONFIGURATION);
    int steps = 0;
    // Values run from DISCOVERY at 0 to PHASE_ADJUST at 15, with CONFIGURATION at 6. So
    // CONFIGURATION through PHASE_ADJUST are counted: ten keys.
    for (int i = 0; i < meta.keyCount(); ++i) steps += meta.value(i) >= configuration ? 1 : 0;
    EXPECT_EQ(steps, 10);
    // UPLOAD at 5 and CALCULATING at 3 must stay before CONFIGURATION.
    EXPECT_LT(static_cast<int>(RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE::UPLOAD), configuration);
    EXPECT_LT(static_cast<int>(RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE::CALCULATING), configuration);
}

TEST(PublishedEnumerations, BrandOutsideTheTableIsNoKey) {
    const QMetaEnum meta = QMetaEnum::fromType<BRAND_WRAPPER::BRAND>();
    // Brand values run from 0 to 3, so 4 and -1 have no key and valueToKey returns nullptr.
    EXPECT_EQ(meta.valueToKey(4), nullptr);
    EXPECT_EQ(meta.valueToKey(-1), nullptr);
}

}  // namespace
