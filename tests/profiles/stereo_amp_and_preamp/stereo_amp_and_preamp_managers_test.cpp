/*
 * Exercises the family's managers with canned replies instead of a device. The support helpers
 * list a generator's texts or names, and answer feeds replies keyed by mnemonic and returns one
 * verdict per command. So each test builds a list, checks the texts it would send, then answers it
 * and checks what the manager recorded. The host minimum command runs over a parameterized table
 * of identity replies, with log_capture checking the message and located_capture checking the
 * source file and function the line carries. Other tests pin the firmware manager's fixed details,
 * the auto phase step planning and trial lists, and the chirp level round trip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "device/commands/command_generators.h"
#include "log_capture.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/short_names.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_contexts.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_managers.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_test_support.h"

namespace {

namespace ven_amp_and_preamp = vyk::ven_amp_and_preamp;
namespace sp = vyk::speaker_profiles;
namespace s = vyk::speakers;
using vyk::test::VGR;
using vyk::test::strings;

// One identity reply and what must follow from it. The reply is appended to "IDS"; with_flag says
// whether the command gets a bool to write into; supported is that bool afterwards and stays false
// when no pointer is given.
struct host_case {
    const char* reply;
    bool with_flag;
    VGR verdict;
    bool supported;
    const char* logged;  // nullptr: nothing logged
    const char* origin;  // the file and function the line names, "|" between
};

/// Writes what the "VEN" logger logs, each line led by the source file and
/// function it names, while it lives.
class located_capture {
public:
    // The pattern puts the source file (%g) and function (%!) before the message. A line logged
    // without a source location therefore leads with "[|]", which is why the malformed-version
    // rows expect the origin "|".
    located_capture()
        : logger_(vyk::get_or_create_logger("VEN")), sink_(std::make_shared<vyk::testing::text_sink>()) {
        sink_->set_pattern("[%g|%!] %v");
        logger_->sinks().push_back(sink_);
    }
    // Copying is disabled because the destructor removes the one sink this object added.
    located_capture(const located_capture&) = delete;
    located_capture& operator=(const located_capture&) = delete;
    // The sink is removed again so nothing logged after this capture ends is written into it.
    ~located_capture() {
        auto& sinks = logger_->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    std::string text() const { return sink_->text(); }

private:
    std::shared_ptr<spdlog::logger> logger_;
    std::shared_ptr<vyk::testing::text_sink> sink_;
};

// The file and function fields expected for the below-minimum log line, joined by "|" as the
// pattern prints them.
constexpr const char* version_check_origin =
    "profiles/stereo_amp_and_preamp|vyk::ven_amp_and_preamp::stereo_amp_and_preamp_version_minimum::operator ()";

class stereo_amp_and_preamp_host_minimum : public ::testing::TestWithParam<host_case> {};

// The minimum is 1.8.30, and that version and anything above it pass. Below it, a command given a
// flag still verifies but records false, while one without a flag rejects. "2.0.0" without a flag
// verifies but leaves supported false because nothing is written. Malformed versions are rejected
// either way and are logged without a source location.
const host_case host_cases[] = {
    {"1.8.30", true, VGR::verified, true, nullptr, ""},
    {"1.9.0", true, VGR::verified, true, nullptr, ""},
    {"2.0.0", false, VGR::verified, false, nullptr, ""},
    {"1.8.29", true, VGR::verified, false, "version check failed. version: 1.8.29 detected: 1.8.29, minimum: 1.8.30",
     version_check_origin},
    {"1.8.29", false, VGR::rejected, false, "version check failed. version: 1.8.29 detected: 1.8.29, minimum: 1.8.30",
     version_check_origin},
    {"1.8", true, VGR::rejected, false, "version check failed. invalid version version: 1.8, minimum: 1.8.30", "|"},
    {"1.8.30x", true, VGR::rejected, false,
     "version check failed. invalid version version: 1.8.30x, minimum: 1.8.30", "|"},
};

}  // namespace

TEST_P(stereo_amp_and_preamp_host_minimum, judges_the_identity_reply_against_1_8_30) {
    const auto& k = GetParam();
    vyk::testing::log_capture log("VEN");
    located_capture located;
    bool supported = false;
    ven_amp_and_preamp::host_minimum_command check(k.with_flag ? &supported : nullptr);
    EXPECT_EQ(check.getter().text, "IDS?;");
    EXPECT_EQ(check.name(), "checking host fw minimum");
    // The verdict comes from the full reply text, the "IDS" mnemonic followed by the version.
    EXPECT_EQ(check.verify_getter(std::string("IDS") + k.reply), k.verdict);
    EXPECT_EQ(supported, k.supported);
    // A value is kept only when the reply was verified.
    EXPECT_EQ(check.value().has_value(), k.verdict == VGR::verified);
    if (k.logged == nullptr) {
        EXPECT_EQ(log.text(), "");
    } else {
        // log_capture is only searched for the message and an "error" marker, while located must
        // hold exactly that one line with its origin.
        EXPECT_NE(log.text().find(k.logged), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("error"), std::string::npos) << log.text();
        EXPECT_EQ(located.text(), fmt::format("[{}] {}\n", k.origin, k.logged));
    }
}

INSTANTIATE_TEST_SUITE_P(replies, stereo_amp_and_preamp_host_minimum, ::testing::ValuesIn(host_cases));

// The integrated amplifier's firmware manager is compared against the preamplifier's, which is
// first in the family list. They differ in file name and product id.
TEST(stereo_amp_and_preamp_firmware_manager, updates_from_1_8_30_and_checks_the_host_minimum_on_connect) {
    const auto& manager = dynamic_cast<const ven_amp_and_preamp::stereo_amp_and_preamp__firmware_manager&>(
        *stereo_amp_and_preamp_test::integrated().get_firmware_manager());
    EXPECT_EQ(manager.file_name(), "VENINT01 v1.8.30.upd");
    EXPECT_EQ(manager.expected_product_id(), 10u);
    EXPECT_EQ(manager.expected_variant(), 2u);
    EXPECT_EQ(manager.block_size(), 128);
    EXPECT_TRUE(manager.requires_host_minimum_check());
    EXPECT_TRUE(manager.offers_update_on_connect());
    EXPECT_TRUE(manager.is_current(vyk::property_value(vyk::version_t{1, 8, 30})));
    EXPECT_TRUE(std::get<2>(manager.update_offer(vyk::property_value(vyk::version_t{1, 8, 4}))));
    // supported starts true to show that building the check resets it to false before any reply
    // arrives. The 1.9.0 answer then sets it again.
    bool supported = true;
    auto check = manager.host_minimum_version_commands(supported);
    EXPECT_FALSE(supported);
    EXPECT_EQ(stereo_amp_and_preamp_test::texts_of(*check), strings{"IDS?;"});
    EXPECT_EQ(stereo_amp_and_preamp_test::answer(*check, {{"IDS", "1.9.0"}}), std::vector<VGR>{VGR::verified});
    EXPECT_TRUE(supported);
    // Before the update, zone 1 is powered on and CTRL1 is sent. There is no list for after the
    // update.
    auto [before, after, context] = manager.update_setup();
    EXPECT_EQ(stereo_amp_and_preamp_test::texts_of(*before), (strings{"Z1POW1;", "CTRL1;"}));
    EXPECT_EQ(after, nullptr);
    EXPECT_NE(context, nullptr);
    const auto& pre = dynamic_cast<const ven_amp_and_preamp::stereo_amp_and_preamp__firmware_manager&>(
        *vyk::stereo_amp_and_preamp_profiles().at(0)->get_firmware_manager());
    EXPECT_EQ(pre.file_name(), "VENPRE01 v1.8.30.upd");
    EXPECT_EQ(pre.expected_product_id(), 9u);
}

// No step is planned until a memory is enabled. Enabling profile 2 with two stereo subwoofers
// gives one step per side, each pairing a front with its subwoofer. Profile 3's one-sub
// arrangement adds nothing because it stays disabled. Every step takes its 80 Hz crossover from
// the fronts customization.
TEST(stereo_amp_and_preamp_auto_phase, steps_follow_each_enabled_memorys_arrangement) {
    ven_amp_and_preamp::measurement_context_implementation context(stereo_amp_and_preamp_test::integrated().dsp_parameters());
    vyk::dictionary<const vyk::speaker_profile*, vyk::customization_info> customizations;
    // Each speaker profile starts with an empty customization, so the first call finds one for
    // every memory.
    for (const auto* p : context.speaker_profiles({})) customizations.find_or_insert(p);
    const auto* manager = stereo_amp_and_preamp_test::integrated().get_auto_phase_manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->measurements(context, customizations).empty());

    context.entry(sp::profile_2()).enabled = true;
    context.entry(sp::profile_2()).subs = ven_amp_and_preamp::sub_state::two_stereo;
    context.entry(sp::profile_3()).subs = ven_amp_and_preamp::sub_state::one_sub;  // disabled
    customizations.at(sp::profile_2()).speaker_combination_infos.find_or_insert(vyk::speaker_combinations::fronts()).fx =
        80;
    const auto steps = manager->measurements(context, customizations);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].profile, sp::profile_2());
    EXPECT_EQ(steps[0].reference_speakers, std::vector<const vyk::speaker*>{s::front_left()});
    EXPECT_EQ(steps[0].subwoofer, s::subwoofer_left());
    EXPECT_EQ(steps[1].reference_speakers, std::vector<const vyk::speaker*>{s::front_right()});
    EXPECT_EQ(steps[1].subwoofer, s::subwoofer_right());
    for (const auto& step : steps) {
        EXPECT_EQ(step.finest_phase_step, 5.0);
        EXPECT_EQ(step.crossover, 80.0);
    }
    // Once profile 2's customization is gone, planning for that enabled memory throws
    // std::out_of_range instead of skipping it.
    customizations.erase_if([](const auto& e) { return e.first == sp::profile_2(); });
    customizations.find_or_insert(nullptr);
    EXPECT_THROW(manager->measurements(context, customizations), std::out_of_range);
}

// At 180 and above, the phase is sent reduced by 180 and the polarity text ends in 1; below 180 it
// is sent as given, ending in 0. So 200 becomes 20 with 1, 180 becomes 0 with 1, and 22.5 stays
// 22.5 with 0. The rest of each list is the same whatever the phase.
TEST(stereo_amp_and_preamp_auto_phase, a_trial_sets_phase_and_polarity_then_sweeps_the_pair) {
    const auto* manager = stereo_amp_and_preamp_test::integrated().get_auto_phase_manager();
    const struct {
        double phase;
        strings texts;
    } trials[] = {
        {200.0, {"VYKSPH1120;", "VYKSPO111;", "VYKMEN1;", "VYKPRC2;", "VYKCLS-5.0;", "VYKCRP000A;"}},
        {180.0, {"VYKSPH110;", "VYKSPO111;", "VYKMEN1;", "VYKPRC2;", "VYKCLS-5.0;", "VYKCRP000A;"}},
        {22.5, {"VYKSPH1122.5;", "VYKSPO110;", "VYKMEN1;", "VYKPRC2;", "VYKCLS-5.0;", "VYKCRP000A;"}},
    };
    for (const auto& t : trials) {
        vyk::auto_phase::measurement trial;
        trial.profile = sp::profile_2();
        trial.speakers = {s::front_right()};
        trial.subwoofer = s::subwoofer_right();
        trial.phase = t.phase;
        auto generator = manager->measurement_commands(trial);
        EXPECT_EQ(stereo_amp_and_preamp_test::texts_of(*generator), t.texts) << t.phase;
        EXPECT_EQ(stereo_amp_and_preamp_test::names_of(*generator).back(),
                  "Starting the VYK sweep for speakers 'Front Right' and 'Subwoofer Right'");
    }
    // A center speaker with the plain subwoofer is an arrangement the manager has no commands for.
    vyk::auto_phase::measurement unknown;
    unknown.profile = sp::profile_1();
    unknown.speakers = {s::center()};
    unknown.subwoofer = s::subwoofer();
    EXPECT_THROW(manager->measurement_commands(unknown), std::invalid_argument);

    ven_amp_and_preamp::measurement_context_implementation context(stereo_amp_and_preamp_test::integrated().dsp_parameters());
    bool uploaded = false;
    // The same check is answered three times. "1" and "0" are verified and set the flag, while
    // "yes" is rejected and leaves it as the previous answer set it.
    auto check = manager->check_uploaded_commands(context, uploaded);
    EXPECT_EQ(stereo_amp_and_preamp_test::answer(*check, {{"VYKVAL", "1"}}), std::vector<VGR>{VGR::verified});
    EXPECT_TRUE(uploaded);
    EXPECT_EQ(stereo_amp_and_preamp_test::answer(*check, {{"VYKVAL", "yes"}}), std::vector<VGR>{VGR::rejected});
    EXPECT_TRUE(uploaded);
    EXPECT_EQ(stereo_amp_and_preamp_test::answer(*check, {{"VYKVAL", "0"}}), std::vector<VGR>{VGR::verified});
    EXPECT_FALSE(uploaded);
}

// The level is sent with one decimal, so -15.0 becomes "VYKCLS-15.0;". Reading back "-7.5" writes
// -7.5 into offset through the reference.
TEST(stereo_amp_and_preamp_auto_level, sets_the_chirp_level_with_one_decimal_and_reads_it_back) {
    auto manager = stereo_amp_and_preamp_test::integrated().make_auto_level_manager(nullptr);
    ASSERT_NE(manager, nullptr);
    double offset = -15.0;
    EXPECT_EQ(stereo_amp_and_preamp_test::texts_of(*manager->set_chirp_level_commands(offset)), strings{"VYKCLS-15.0;"});
    auto back = manager->update_chirp_level_offset(offset);
    EXPECT_EQ(stereo_amp_and_preamp_test::answer(*back, {{"VYKCLS", "-7.5"}}), std::vector<VGR>{VGR::verified});
    EXPECT_EQ(offset, -7.5);
}
