/*
 * Tests the usb_subs command helpers piece by piece: how single commands judge setter
 * confirmations and getter replies, how a skip check moves its generator, and which lists the
 * helpers build to enter and leave programming mode, request states, set the layout and announce
 * the upload size. Expected lists are written as golden commands (setter text, getter text or tag,
 * name) and compared with expect_golden_list. The last two tests cover the quick measurement
 * context: which speakers it lists and which state request each sweep, prepare and cleanup step
 * sends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/usb_subs/usb_subs_support.h"

namespace {

using namespace vyk::usb_subs_detail;
using vyk::basic_pcommand_generator;
using vyk::command;
using vyk::test::connection_check;
using vyk::test::expect_golden_list;
using vyk::test::golden_command;
using vyk::test::helper;
namespace s = vyk::speakers;

// "b;" switches to programming mode and is read back with a plain <GET>.
const golden_command enter_programming = helper("b;", "<GET>", "Switching to programming mode");
// Leaving programming mode uses a getter tag that ignores failure but still reads for 500 ms.
const golden_command leave_programming =
    helper("B;", "<GET_IGNORE_FAILURE_BUT_READ_500ms>", "Switching to normal operation");

}  // namespace

TEST(usb_subs_commands, letter_command_is_confirmed_by_an_empty_message_and_verified_by_its_echo) {
    CommandHelper c("b;", "<GET>", "Switching to programming mode");
    // An empty message confirms the setter; any other message is not this command's.
    EXPECT_EQ(c.verify_setter(""), command::VSR::confirmed);
    EXPECT_EQ(c.verify_setter("V2"), command::VSR::not_mine);
    EXPECT_EQ(c.verify_getter("b"), command::VGR::verified);
    EXPECT_EQ(c.verify_getter("!"), command::VGR::rejected);
    // Only the bare echo without the semicolon verifies the command. "!" and "b;" are both
    // rejected.
    EXPECT_EQ(c.verify_getter("b;"), command::VGR::rejected);
    EXPECT_TRUE(c.setter().wait_for_reply);
    EXPECT_EQ(c.getter().timeout_ms, 5000);
    EXPECT_EQ(c.result(), "");
}

TEST(usb_subs_commands, read_back_other_than_the_value_starts_over_with_the_setter) {
    expected_result_command_helper c("s70;", "S;", "70", "");
    EXPECT_EQ(c.verify_setter(""), command::VSR::confirmed);
    EXPECT_EQ(c.verify_getter("70"), command::VGR::verified);
    // Any read-back other than exactly "70", including one with a trailing space, gives set_again,
    // so the setter is sent again.
    EXPECT_EQ(c.verify_getter("70 "), command::VGR::set_again);
    EXPECT_EQ(c.verify_getter("!"), command::VGR::set_again);
}

TEST(usb_subs_commands, skip_check_steps_over_the_next_command_only_on_the_skip_value) {
    struct row {
        const char* answer;
        command::VGR verdict;
        std::size_t position_after;
    };
    // position 1 names the command after the check when it runs
    const row rows[] = {{"BOOT", command::VGR::verified, 2},
                        {"MAIN", command::VGR::verified, 1},
                        {"OTHER", command::VGR::not_mine, 1},
                        {"", command::VGR::not_mine, 1}};
    for (const auto& r : rows) {
        basic_pcommand_generator g;
        add_enter_programming_mode(g, "MAIN", "BOOT");
        g.rewind();
        auto& c = g.next();
        // The check's setter rejects any message, since the command only queries.
        EXPECT_EQ(c.verify_setter("anything"), command::VSR::rejected);
        // Only the skip value "BOOT" moves the position past the next command (to 2). "MAIN" is
        // verified without skipping; other or empty answers are not_mine and leave the position
        // unchanged.
        EXPECT_EQ(c.verify_getter(r.answer), r.verdict) << r.answer;
        EXPECT_EQ(g.position(), r.position_after) << r.answer;
    }
    // the last command of a list has nothing to step over
    basic_pcommand_generator g;
    // A skip check alone in its list is a pure query with getter "V2;". Even the skip answer
    // leaves the position at 1.
    g.add(std::make_unique<verify_and_skip_next_if_not_equal>(&g, "V2;", "BOOT", "MAIN", "Checking connection"));
    g.rewind();
    auto& last = g.next();
    EXPECT_EQ(last.verify_getter("BOOT"), command::VGR::verified);
    EXPECT_EQ(g.position(), 1u);
    EXPECT_EQ(last.setter().text, "");
}

TEST(usb_subs_commands, state_requests) {
    struct row {
        usb_subs_state state;
        std::vector<golden_command> list;
    };
    const row rows[] = {
        {usb_subs_state::verify_after_upload, {helper("t0;", "<GET>", "Verifying state")}},
        {usb_subs_state::verify_after_leaving_measurement,
         {helper("t1;", "<GET>", "Verifying state (step 1)"),
          helper("t0;", "<GET_IGNORE_FAILURE>", "Verifying state (step 2)")}},
        {usb_subs_state::verify_after_erase, {helper("t1;", "<GET>", "Verifying state")}},
        {usb_subs_state::mute, {helper("t4;", "<GET>", "Muting")}},
        {usb_subs_state::chirp, {helper("t3;", "<GET>", "Starting the VYK chirp")}},
        {usb_subs_state::chirp_with_correction, {helper("t2;", "<GET>", "Starting the VYK chirp with EQ")}},
    };
    for (const auto& r : rows) {
        basic_pcommand_generator g;
        // Each state becomes one or two "t" requests, as the table lists. Leaving measurement uses
        // two steps, and the second ignores failure.
        add_state_request(g, r.state);
        expect_golden_list(&g, r.list);
    }
}

TEST(usb_subs_commands, programming_mode_is_entered_by_two_checks_and_left_with_the_drain_tag) {
    basic_pcommand_generator enter;
    add_enter_programming_mode(enter, "MAIN", "BOOT");
    // The connection check and the switch to programming mode each appear twice.
    expect_golden_list(&enter, {connection_check, enter_programming, connection_check, enter_programming});

    basic_pcommand_generator leave;
    add_return_to_normal_operation(leave, "MAIN", "BOOT", usb_subs_state::verify_after_upload);
    // The state request passed in comes after the drain-tagged "B;".
    expect_golden_list(&leave, {connection_check, leave_programming, helper("t0;", "<GET>", "Verifying state")});
}

TEST(usb_subs_commands, layout_commands_of_both_layouts) {
    basic_pcommand_generator a;
    add_layout_commands(a, layout_a);
    expect_golden_list(&a, {helper("h0;", "H;", ""), helper("s70;", "S;", ""), helper("a0;", "A;", "")});

    basic_pcommand_generator b;
    add_layout_commands(b, layout_b);
    // Layout values are sent in hexadecimal; layout_b also needs the trailing "M;".
    expect_golden_list(&b, {helper("h0;", "H;", ""), helper("s1e;", "S;", ""), helper("a80;", "A;", ""),
                            helper("M;", "<GET>", "")});

    // the read-backs expect the same hexadecimal forms
    b.rewind();
    // Read-backs leave out the letter and the semicolon.
    EXPECT_EQ(b.next().verify_getter("0"), command::VGR::verified);
    EXPECT_EQ(b.next().verify_getter("1e"), command::VGR::verified);
    EXPECT_EQ(b.next().verify_getter("80"), command::VGR::verified);

    // "M;" follows whenever the layout is not the plain 512-byte one
    basic_pcommand_generator other;
    add_layout_commands(other, {512, 0, 112, 2});
    EXPECT_EQ(other.size(), 4u);
}

TEST(usb_subs_commands, upload_count_is_half_the_image_size_with_a_made_up_reply) {
    basic_pcommand_generator g;
    add_upload_count(g, 512);
    add_upload_count(g, 224);
    // The count is half the size, in hexadecimal: 512 gives 256, sent as u100; 224 gives 112, sent
    // as u70. The send tag supplies a made-up line-feed reply, and there is no getter.
    expect_golden_list(&g, {helper("<SEND_WITH_FAKE_RX_LF>u100;", "", ""), helper("<SEND_WITH_FAKE_RX_LF>u70;", "", "")});
}

TEST(usb_subs_quick_context, lists_the_subwoofer_and_the_correction_on_speaker) {
    quick_measurement_context_implementation q;
    // The quick context has only profile 1 and no level offset, so level_offset returns 0.0.
    EXPECT_EQ(q.speaker_profiles(), std::vector<const vyk::speaker_profile*>{vyk::speaker_profiles::profile_1()});
    EXPECT_FALSE(q.has_level_offset(vyk::speaker_profiles::profile_1()));
    EXPECT_EQ(q.level_offset(true, vyk::speaker_profiles::profile_1(), s::subwoofer()), 0.0);
    const auto listed = q.speakers(vyk::speaker_profiles::profile_1());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], s::subwoofer());
    // The second speaker listed is the usb_subs_hacked_asic_speaker named "VYK on", in the
    // Subwoofers combination.
    EXPECT_EQ(listed[1]->name(), "VYK on");
    EXPECT_EQ(listed[1], usb_subs_hacked_asic_speaker());
    EXPECT_EQ(listed[1]->combination(), vyk::speaker_combinations::subwoofers());
}

TEST(usb_subs_quick_context, sweeps_every_listed_speaker) {
    quick_measurement_context_implementation q;
    const golden_command mute = helper("t4;", "<GET>", "Muting");
    const golden_command chirp = helper("t3;", "<GET>", "Starting the VYK chirp");
    const golden_command with_eq = helper("t2;", "<GET>", "Starting the VYK chirp with EQ");
    // the tool plays the correction-on speaker it lists
    expect_golden_list(q.sweep_commands(false, vyk::speaker_profiles::profile_1(), usb_subs_hacked_asic_speaker()).get(), {with_eq});
    // The "VYK on" speaker always starts the chirp with EQ, whatever the bool. The plain subwoofer
    // starts it only when the bool is true.
    expect_golden_list(q.sweep_commands(true, vyk::speaker_profiles::profile_1(), usb_subs_hacked_asic_speaker()).get(), {with_eq});
    expect_golden_list(q.sweep_commands(false, vyk::speaker_profiles::profile_1(), s::subwoofer()).get(), {chirp});
    expect_golden_list(q.sweep_commands(true, vyk::speaker_profiles::profile_1(), s::subwoofer()).get(), {with_eq});
    // s::none mutes; a speaker the context does not list, such as Front Left, gets no list
    // (nullptr).
    expect_golden_list(q.sweep_commands(true, vyk::speaker_profiles::profile_1(), s::none()).get(), {mute});
    EXPECT_EQ(q.sweep_commands(false, vyk::speaker_profiles::profile_1(), s::front_left()), nullptr);
    expect_golden_list(q.prepare_commands(true, vyk::speaker_profiles::profile_1()).get(), {mute});
    // Cleanup sends the same two-step request as verify_after_leaving_measurement.
    expect_golden_list(q.cleanup_commands(false, vyk::speaker_profiles::profile_1()).get(),
                       {helper("t1;", "<GET>", "Verifying state (step 1)"),
                        helper("t0;", "<GET_IGNORE_FAILURE>", "Verifying state (step 2)")});
}
