/*
 * Checks contained_value_checker_command<int>, which runs a checker over the text after the
 * mnemonic and keeps the value it returns. A passing reply is verified and stores both value and
 * result, while a failing reply is rejected and clears the value. A foreign reply or a device
 * refusal leaves the value as it was. A copy carries the checker, but values it reads stay its
 * own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "device/commands/contained_value_checker_command.h"

using VGR = vyk::command::VGR;

namespace {

// A value text of digits only, as a length.
std::optional<int> digits(std::string_view text) {
    // An empty text or any non-digit gives nullopt; "123" gives 3.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return static_cast<int>(text.size());
}

}  // namespace

TEST(contained_value_checker_command, keeps_the_checked_value_and_rejects_a_reply_without_one) {
    vyk::contained_value_checker_command<int> query(vyk::pure_query, 1, "digits", "IDS", digits);
    EXPECT_EQ(query.getter().text, "IDS?;");
    EXPECT_EQ(query.setter().text, "");
    EXPECT_EQ(query.value(), std::nullopt);

    EXPECT_EQ(query.verify_getter("IDS123"), VGR::verified);
    EXPECT_EQ(query.value(), 3);
    EXPECT_EQ(query.result(), "123");

    EXPECT_EQ(query.verify_getter("Z1POW1"), VGR::not_mine) << "another command's reply is not judged";
    EXPECT_EQ(query.value(), 3);
    EXPECT_EQ(query.verify_getter("!IDS?"), VGR::rejected);
    EXPECT_EQ(query.value(), 3) << "a refusal by the device is not a reply to check";

    // "12x" fails the checker, so the stored 3 is dropped rather than kept from the earlier reply.
    EXPECT_EQ(query.verify_getter("IDS12x"), VGR::rejected);
    EXPECT_EQ(query.value(), std::nullopt) << "no value from an earlier run is left to read";
}

TEST(contained_value_checker_command, copies_carry_the_check) {
    const vyk::contained_value_checker_command<int> original(vyk::pure_query, 1, "digits", "IDS", digits);
    vyk::contained_value_checker_command<int> copy = original;
    EXPECT_EQ(copy.verify_getter("IDS42"), VGR::verified);
    EXPECT_EQ(copy.value(), 2);
    EXPECT_EQ(original.value(), std::nullopt);
}
