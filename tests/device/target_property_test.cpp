/*
 * Tests the property builders and property classes that produce command generators for reading and
 * writing device settings and that parse replies into a property_value. The steps and only_or_last
 * helpers walk a generator from its start and then rewind it, so a test can inspect each command's
 * texts and then verify replies on it. Commands end in ';' and queries add '?'. verify_getter and
 * verify_setter return verdicts. A verified reply stores the parsed value in the property, and a
 * write can call the pause hook with settle_ms once it is verified.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "device/commands/basic_command.h"
#include "device/property_builders.h"

namespace {

using namespace vyk;
using VGR = command::VGR;
using VSR = command::VSR;

// The texts and reply verdicts of every command a generator hands out.
struct step {
    std::string setter;
    std::string getter;
    // These record whether the command waits for a device reply after sending its setter or its
    // getter.
    bool setter_awaited;
    bool getter_awaited;
};

std::vector<step> steps(command_generator& g) {
    std::vector<step> out;
    // Rewinds both before and after the walk, so the caller gets the generator back at its start
    // whatever position it had.
    g.rewind();
    while (g.has_next()) {
        command& c = g.next();
        out.push_back({std::string(c.setter().text), std::string(c.getter().text), c.setter().wait_for_reply,
                       c.getter().wait_for_reply});
    }
    g.rewind();
    return out;
}

// Returns the last command; the generator must hold at least one, since an empty one leaves c
// null.
command& only_or_last(command_generator& g) {
    g.rewind();
    command* c = nullptr;
    while (g.has_next()) c = &g.next();
    return *c;
}

TEST(target_property, flag_read_stores_the_reply) {
    auto p = make_flag_property("mute", "Z1MUT");
    // A property starts at index 0, invalid_property, which prints as an empty text.
    EXPECT_EQ(p->value()->index(), 0u);  // invalid_property until read
    EXPECT_EQ(property_value_to_string(*p->value()), "");

    auto read = p->check_value();
    ASSERT_EQ(read->size(), 1u);
    command& q = read->next();
    EXPECT_EQ(q.getter().text, "Z1MUT?;");
    EXPECT_TRUE(q.setter().text.empty());
    EXPECT_EQ(q.name(), "check state");
    // The reply carries the mnemonic without "?;", and the text after the mnemonic is parsed: 1
    // stores true, and a non-digit is rejected.
    EXPECT_EQ(q.verify_getter("Z1MUT1"), VGR::verified);
    EXPECT_TRUE(property_value_equals(*p->value(), true));
    EXPECT_EQ(q.verify_getter("Z1MUTX"), VGR::rejected);
}

TEST(target_property, usual_write_compares_the_echo_and_settles) {
    auto p = make_number_property("volume", "Z1VOL");
    std::vector<std::chrono::milliseconds> pauses;
    // The hook replaces real sleeping, so the test can record each requested duration instead of
    // waiting.
    p->pause = [&](std::chrono::milliseconds ms) { pauses.push_back(ms); };
    p->settle_ms = 250;

    auto write = p->set_value(50);
    ASSERT_EQ(write->size(), 1u);
    command& c = write->next();
    EXPECT_EQ(c.setter().text, "Z1VOL50;");
    EXPECT_EQ(c.getter().text, "Z1VOL?;");
    EXPECT_TRUE(c.setter().wait_for_reply);
    EXPECT_EQ(c.verify_setter("Z1VOL50"), VSR::confirmed);

    // A well-formed reply with a different value asks for another query and stores nothing. The
    // pause happens only once the written value is read back.
    EXPECT_EQ(c.verify_getter("Z1VOL60"), VGR::query_again);  // not yet the written value
    EXPECT_EQ(p->value()->index(), 0u);
    EXPECT_TRUE(pauses.empty());
    // 5 parses as a number different from 50, so the reply is rejected rather than taken as
    // partial.
    EXPECT_EQ(c.verify_getter("Z1VOL5"), VGR::rejected);  // truncated echo: numerically different
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(c.verify_getter("Z1VOL50"), VGR::verified);
    EXPECT_TRUE(property_value_equals(*p->value(), 50));
    EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(250)});
}

TEST(target_property, set_then_query_write_keeps_what_the_device_reports) {
    // The false argument makes a write two commands: a setter that does not wait, then a separate
    // awaited query.
    basic_property_impl p("volume", "Z1VOL", false);
    int pauses = 0;
    p.pause = [&](std::chrono::milliseconds) { ++pauses; };
    p.settle_ms = 10;
    auto write = p.set_value(50);
    const auto s = steps(*write);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].setter, "Z1VOL50;");
    EXPECT_TRUE(s[0].getter.empty());
    EXPECT_FALSE(s[0].setter_awaited);
    EXPECT_EQ(s[1].getter, "Z1VOL?;");
    EXPECT_TRUE(s[1].getter_awaited);
    // In this mode any valid reply is accepted and stored, so 60 is kept even though 50 was
    // written.
    EXPECT_EQ(only_or_last(*write).verify_getter("Z1VOL60"), VGR::verified);
    EXPECT_TRUE(property_value_equals(*p.value(), 60));
    EXPECT_EQ(pauses, 1);

    // Without a settle time nothing pauses.
    p.settle_ms = 0;
    auto again = p.set_value(1);
    EXPECT_EQ(only_or_last(*again).verify_getter("Z1VOL1"), VGR::verified);
    EXPECT_EQ(pauses, 1);
}

TEST(target_property, read_runs_before_and_after_commands_shared) {
    auto before = std::make_shared<basic_command>(raw_setter, 3, "select zone", "ZSEL1");
    auto after = std::make_shared<basic_command>(raw_setter, 3, "select zone", "ZSEL0");
    auto p = make_text_property("name", "Z1NAM", {before}, {after});
    // The two checks build two generators from the same before and after lists.
    auto first = p->check_value();
    auto second = p->check_value();
    const auto s = steps(*first);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].setter, "ZSEL1;");
    EXPECT_EQ(s[1].getter, "Z1NAM?;");
    EXPECT_EQ(s[2].setter, "ZSEL0;");
    EXPECT_EQ(before.use_count(), 4);  // this test, the property and both generators
    // Writing does not use the lists.
    EXPECT_EQ(p->set_value(std::string("Den"))->size(), 1u);
}

TEST(target_property, text_refuses_values_that_would_break_the_command) {
    auto p = make_text_property("name", "Z1NAM");
    for (const std::string& bad :
         std::vector<std::string>{"Den;Z1VOL80", "Den\r", std::string("a\0b", 3), "\x7F", "Den?", "?"}) {
        EXPECT_THROW(p->set_value(bad), std::invalid_argument) << bad;
    }
    // A "?" inside the text does not make a query, and UTF-8 passes.
    for (const std::string& good : std::vector<std::string>{"Den", "What? Den", "", "K\xC3\xBC" "che"}) {
        auto write = p->set_value(good);
        ASSERT_NE(write, nullptr);
        // An accepted text is placed unchanged between the mnemonic and ';'.
        EXPECT_EQ(write->next().setter().text, "Z1NAM" + good + ";") << good;
    }
}

TEST(target_property, family_members) {
    auto hex = make_readonly_property("friendly", "NAM", base_basic_property_impl::parse_text);
    utf8_encoded_readonly_property decoded("friendly", "NAM", base_basic_property_impl::parse_text);
    // Pairs of hex digits become bytes, as 414243 gives ABC. An odd length or a non-hex digit
    // stores the text "Error", and the reply still counts as verified.
    for (const auto& [reply, text] : std::vector<std::pair<std::string, std::string>>{
             {"414243", "ABC"}, {"41424", "Error"}, {"41ZZ", "Error"}, {"C3A9", "\xC3\xA9"}}) {
        auto read = decoded.check_value();
        EXPECT_EQ(read->next().verify_getter("NAM" + reply), VGR::verified) << reply;
        EXPECT_TRUE(property_value_equals(*decoded.value(), std::string(text))) << reply;
    }
    // A read-only property returns no generator for a write instead of throwing.
    EXPECT_EQ(hex->set_value(std::string("x")), nullptr);
    // Storing an int on a text property throws bad_variant_access.
    EXPECT_THROW(decoded.store_value(5), std::bad_variant_access);

    // ofsset_selection shifts by one between the stored index and the device number: writing 0
    // sends SRC1, and reading SRC3 stores 2.
    ofsset_selection input("input", "SRC");
    auto write = input.set_value(0);
    command& c = write->next();
    EXPECT_EQ(c.setter().text, "SRC1;");
    auto read = input.check_value();
    EXPECT_EQ(read->next().verify_getter("SRC3"), VGR::verified);
    EXPECT_TRUE(property_value_equals(*input.value(), 2));
    // The smallest device int has no selection below it: refused, value kept.
    EXPECT_EQ(input.check_value()->next().verify_getter("SRC-2147483648"), VGR::rejected);
    EXPECT_TRUE(property_value_equals(*input.value(), 2));
    // A real is refused with bad_variant_access; only ints are written.
    EXPECT_THROW(input.set_value(1.5), std::bad_variant_access);

    // make_stupid_kvr_formated_trim prints positive reals with a '+' and zero as plain 0, and
    // gives an empty text for an int. The _q1 form omits the '+'.
    auto trim = make_stupid_kvr_formated_trim({"trim"}, "TRM");
    EXPECT_EQ(trim->value_text(3.0), "+3");
    EXPECT_EQ(trim->value_text(-2.0), "-2");
    EXPECT_EQ(trim->value_text(0.0), "0");
    EXPECT_EQ(trim->value_text(4), "");
    EXPECT_EQ(make_stupid_kvr_formated_trim_q1({"trim"}, "TRM")->value_text(3.0), "3");
    // The format text is applied to the value, and a value the format cannot take, such as a
    // version, gives an empty text.
    EXPECT_EQ(make_formated_property("{:02}", "zone", "ZN")->value_text(7), "07");
    EXPECT_EQ(make_formated_property("{:02}", "zone", "ZN")->value_text(version_t{1, 2, 3}), "");
}

TEST(target_property, a_shared_command_property_writes_a_real_as_a_whole_number) {
    // The mnemonic and argument join into "PWR1;" when this command runs before the query.
    auto power_on = std::make_shared<basic_command>(0, "power on", "PWR", "1");
    auto level = make_command_property("lt_sub", "LEV0", {power_on});
    EXPECT_EQ(level->key(), "lt_sub");
    // Its check runs the shared commands before the query.
    const auto check = steps(*level->check_value());
    ASSERT_EQ(check.size(), 2u);
    EXPECT_EQ(check[0].setter, "PWR1;");
    EXPECT_EQ(check[1].getter, "LEV0?;");
    // handle_message parses an unsolicited reply and returns true when the stored value changes;
    // the value is held as a double.
    EXPECT_TRUE(level->handle_message("LEV0-4"));
    EXPECT_TRUE(property_value_equals(*level->value(), -4.0));
    // The device keeps whole decibels and takes a raise without a sign.
    for (const auto& [db, text] : std::vector<std::pair<double, std::string>>{
             {3.0, "3"}, {-3.0, "-3"}, {0.0, "0"}, {2.6, "3"}, {-7.6, "-8"}}) {
        // Values round to the nearest whole number, as 2.6 gives 3 and -7.6 gives -8.
        EXPECT_EQ(level->value_text(db), text) << db;
    }
    EXPECT_EQ(level->value_text(4), "");
    auto write = level->set_value(5.0);
    command& c = write->next();
    // The mnemonic and the value are joined without a separator, so LEV0 and 5 become LEV05.
    EXPECT_EQ(c.setter().text, "LEV05;");
    EXPECT_EQ(c.verify_getter("LEV05"), VGR::verified);
    EXPECT_TRUE(property_value_equals(*level->value(), 5.0));
}

TEST(target_property, synced_version_is_the_lowest) {
    // One query is made per mnemonic, and each reply is matched against its own mnemonic.
    synced_version_t_property_impl v("firmware_version", {"VER1", "VER2"});
    auto read = v.check_value();
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(read->next().verify_getter("VER11.3.0"), VGR::verified);
    EXPECT_EQ(read->next().verify_getter("VER21.2.9"), VGR::verified);
    // The stored version is the lowest of the replies, since 1.2.9 is below 1.3.0.
    EXPECT_TRUE(property_value_equals(*v.value(), version_t{1, 2, 9}));
    // A synced version is read-only: a write gives no generator, and storing an int throws.
    EXPECT_EQ(v.set_value(version_t{}), nullptr);
    EXPECT_THROW(v.store_value(1), std::bad_variant_access);
}

TEST(target_property, handle_message_reports_changes_only) {
    auto p = make_number_property("volume", "Z1VOL");
    // Returns true only when the value changes. A repeated value, a different mnemonic or an
    // unparsable value leaves the stored value alone and returns false.
    EXPECT_TRUE(p->handle_message("Z1VOL-20"));
    EXPECT_FALSE(p->handle_message("Z1VOL-20"));
    EXPECT_FALSE(p->handle_message("Z1MUT1"));
    EXPECT_FALSE(p->handle_message("Z1VOLxx"));
    EXPECT_TRUE(property_value_equals(*p->value(), -20));
}

TEST(target_property, static_command_and_query_properties) {
    auto fixed = make_static_int_property("eq_bands", 15);
    // A static property sends no device commands: check and write both return null, and the value
    // stays 15.
    EXPECT_EQ(fixed->check_value(), nullptr);
    EXPECT_EQ(fixed->set_value(3), nullptr);
    EXPECT_TRUE(property_value_equals(*fixed->value(), 15));
    // With the third argument true, set_value changes the stored value.
    auto settable = make_static_bool_property("flag", false, true);
    settable->set_value(true);
    EXPECT_TRUE(property_value_equals(*settable->value(), true));

    auto cmd = make_command_property_from_mnemonic("power", "PWR");
    // A command property starts at monostate (index 1) rather than invalid_property.
    EXPECT_EQ(cmd->value()->index(), 1u);
    auto send = cmd->set_value(1);
    const auto s = steps(*send);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].setter, "PWR1;");
    // The command is sent without waiting for a reply, and the written value is stored at once.
    EXPECT_FALSE(s[0].setter_awaited);
    EXPECT_TRUE(property_value_equals(*cmd->value(), 1));
    // A check gives an empty generator, not null.
    EXPECT_EQ(cmd->check_value()->size(), 0u);

    auto q = make_query_property("reset", {"RST1", "RST2"}, "STA");
    // A write produces four steps, starting with RST1, the STA query and RST2, and the value stays
    // monostate.
    const auto qs = steps(*q->set_value(5));
    ASSERT_EQ(qs.size(), 4u);
    EXPECT_EQ(qs[0].setter, "RST1;");
    EXPECT_EQ(qs[1].getter, "STA?;");
    EXPECT_EQ(qs[2].setter, "RST2;");
    EXPECT_EQ(q->value()->index(), 1u);
}

}  // namespace
