/*
 * Drives the subwoofer demo shim with command strings and checks its replies. It covers passcode
 * locking across reset, factory reset, the tone sweep that steps the stored frequency, and
 * identity by type. A manual_clock supplies the shim's time, so the sweep moves only when the test
 * calls advance. A refused command is echoed back with a leading '!', and an accepted setter
 * answers with a bare ';'.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sstream>

#include "shim_test_support.h"
#include "transport/demo/device_shim_dqs.h"

using shim_test::send_and_read;
using shim_test::read_reply;
using vyk::device_shim::device_shim_dqs;

namespace {

using steady = std::chrono::steady_clock;

// A clock that moves only when the test moves it.
struct manual_clock {
    // Held in a shared atomic so that copies of the clock and every lambda from source read one
    // counter, including from the shim's own thread.
    std::shared_ptr<std::atomic<std::int64_t>> ms = std::make_shared<std::atomic<std::int64_t>>(1'000'000);
    void advance(std::int64_t by) { *ms += by; }
    vyk::device_shim::shim_clock source() const {
        return [ms = ms] { return steady::time_point(std::chrono::milliseconds(ms->load())); };
    }
};

// type selects the identity, as the last test shows. The default clock is a fresh manual_clock
// that nothing advances.
std::unique_ptr<device_shim_dqs> subwoofer(const std::string& file_text, std::int32_t type = 1,
                                           const manual_clock& clock = {}) {
    return std::make_unique<device_shim_dqs>("", type, std::istringstream(file_text), clock.source());
}

}  // namespace

// With the passcode 7351, a new connection starts unlocked. With 4821, it starts locked. SPC
// refuses codes of three or five digits. CPC accepts only "1" followed by the current code, so
// 10000, 04821, 4821 and 1 are all refused.
TEST(device_shim_dqs, passcode_locks_each_new_connection_until_unlocked) {
    auto sub = subwoofer("{}");
    EXPECT_EQ(send_and_read(*sub, "CPC?;SPC?;"), "CPC1;SPC7351;");
    EXPECT_EQ(send_and_read(*sub, "SPC123;SPC12345;SPC?;"), "!SPC123;!SPC12345;SPC7351;");
    EXPECT_EQ(send_and_read(*sub, "SPC4821;CPC?;"), ";CPC1;") << "setting the code alone does not lock";
    sub->reset();
    EXPECT_EQ(send_and_read(*sub, "CPC?;"), "CPC0;");
    EXPECT_EQ(send_and_read(*sub, "CPC10000;CPC04821;CPC4821;CPC1;CPC?;"), "!CPC10000;!CPC04821;!CPC4821;!CPC1;CPC0;");
    EXPECT_EQ(send_and_read(*sub, "CPC14821;CPC?;"), ";CPC1;");
    sub->reset();
    EXPECT_EQ(send_and_read(*sub, "CPC?;"), "CPC0;");
    EXPECT_EQ(send_and_read(*sub, "SPC7351;"), ";");
    sub->reset();
    EXPECT_EQ(send_and_read(*sub, "CPC?;"), "CPC1;");
}

// On an unchanged device, FAC1 answers ';' alone. After changes, the restored SPC, TSF and VOL
// follow the ';'. EXTRA, a file key outside the defaults, keeps its changed value y, and FAC then
// reads 1.
TEST(device_shim_dqs, factory_reset_restores_changed_defaults_and_reports_them) {
    auto fresh = subwoofer(R"({"EXTRA":"x"})", 2);
    EXPECT_EQ(send_and_read(*fresh, "FAC1;"), ";");

    auto sub = subwoofer(R"({"EXTRA":"x"})", 2);
    EXPECT_EQ(send_and_read(*sub, "VOL-12;TSF55;SPC1111;EXTRAy;"), ";;;;");
    EXPECT_EQ(send_and_read(*sub, "FAC1;"), ";SPC7351;TSF20;VOL40;");
    EXPECT_EQ(send_and_read(*sub, "FAC?;EXTRA?;VOL?;"), "FAC1;EXTRAy;VOL40;");
}

// FAC0 is accepted without any reply, so the read waits silence_ms. FAC2, FAC11 and an empty FAC
// are refused.
TEST(device_shim_dqs, factory_command_values) {
    auto sub = subwoofer("{}");
    EXPECT_EQ(send_and_read(*sub, "FAC0;", shim_test::silence_ms), "") << "accepted without a reply";
    EXPECT_EQ(send_and_read(*sub, "FAC2;FAC11;FAC;FAC?;"), "!FAC2;!FAC11;!FAC;FAC0;");
}

// TSS1 starts the sweep, while TSS3 and an empty TSS are refused. A step needs more than 500 ms:
// +500 gives nothing and +501 takes 118 to 119. Another +501 reaches 120, which wraps to 20. Then
// +1600 covers three half seconds, 20 to 23, in one reply. TSS2 stops the sweep and TSF keeps 23.
TEST(device_shim_dqs, tone_frequency_steps_every_half_second_while_playing) {
    manual_clock clock;
    auto sub = subwoofer(R"({"TSF":"118"})", 1, clock);
    EXPECT_EQ(send_and_read(*sub, "TSS3;TSS;TSS1;"), "!TSS3;!TSS;;");

    clock.advance(500);
    EXPECT_EQ(read_reply(*sub, shim_test::silence_ms), "") << "a step needs more than 500 ms";
    clock.advance(1);
    EXPECT_EQ(read_reply(*sub), "TSF119;");
    clock.advance(501);
    EXPECT_EQ(read_reply(*sub), "TSF20;") << "120 wraps to 20";
    clock.advance(1600);
    EXPECT_EQ(read_reply(*sub), "TSF23;") << "a late pass catches up whole half seconds";

    EXPECT_EQ(send_and_read(*sub, "TSS2;"), ";");
    clock.advance(2000);
    EXPECT_EQ(read_reply(*sub, shim_test::silence_ms), "");
    EXPECT_EQ(send_and_read(*sub, "TSF?;"), "TSF23;");
}

// While Z1POW is 0 the sweep waits. The pass that sets Z1POW1 steps at once, covering the 1000 ms
// since TSS1 as two half seconds: 20 to 22.
TEST(device_shim_dqs, tone_waits_for_power_and_restarts_its_clock) {
    manual_clock clock;
    auto sub = subwoofer(R"({"Z1POW":"0"})", 1, clock);
    EXPECT_EQ(send_and_read(*sub, "TSS1;"), ";");
    clock.advance(1000);
    EXPECT_EQ(read_reply(*sub, shim_test::silence_ms), "");
    // The pass that powers on runs the step at once: two half seconds since the start.
    EXPECT_EQ(send_and_read(*sub, "Z1POW1;"), ";TSF22;");

    // Setting "1" again does not restart the clock; stopping and starting does.
    clock.advance(400);
    // TSS0 followed by TSS1 restarts the clock, so 400 ms later nothing happens and 501 ms after
    // the restart TSF steps from 22 to 23.
    EXPECT_EQ(send_and_read(*sub, "TSS0;TSS1;"), ";;");
    clock.advance(400);
    EXPECT_EQ(read_reply(*sub, shim_test::silence_ms), "");
    clock.advance(101);
    EXPECT_EQ(read_reply(*sub), "TSF23;");
}

// The step leaves a non-numeric TSF as it is. Writing TSF30 makes it numeric again, and the next
// half second steps it to 31.
TEST(device_shim_dqs, a_frequency_that_is_no_number_stays_as_it_is) {
    manual_clock clock;
    auto sub = subwoofer(R"({"TSF":"2x0"})", 1, clock);
    EXPECT_EQ(send_and_read(*sub, "TSS1;"), ";");
    clock.advance(1000);
    // The pass that answers runs the step after its commands, whether or not
    // the device's thread ran one of its own since the clock moved.
    EXPECT_EQ(send_and_read(*sub, "TSF?;"), "TSF2x0;");
    EXPECT_EQ(send_and_read(*sub, "TSF30;"), ";");
    clock.advance(501);
    EXPECT_EQ(read_reply(*sub), "TSF31;");
}

// Types 1, 2 and 4 share one brand, and 0, 3 and 9 share the other. The volume default is -30 for
// types 0, 1 and 9 and 40 for types 2, 3 and 4. Every type has the style dqs_subs.
TEST(device_shim_dqs, identity_follows_the_type) {
    struct row {
        std::int32_t type;
        const char* brand;
        const char* volume;
    };
    for (const row r : {row{0, "Pellorwinde", "VOL-30;"}, row{1, "Strandel", "VOL-30;"}, row{2, "Strandel", "VOL40;"},
                        row{3, "Pellorwinde", "VOL40;"}, row{4, "Strandel", "VOL40;"}, row{9, "Pellorwinde", "VOL-30;"}}) {
        auto sub = subwoofer("{}", r.type);
        EXPECT_EQ(sub->brand_name(), r.brand) << r.type;
        EXPECT_EQ(send_and_read(*sub, "VOL?;"), r.volume) << r.type;
        EXPECT_EQ(sub->style(), "dqs_subs");
    }
}
