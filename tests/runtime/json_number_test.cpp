/*
 * Checks json_number<T>, which reads a JSON value as the arithmetic type T, against tables of
 * inputs and expected outcomes. The outcome helper turns each call into a comparable string: the
 * dumped value on success, or a label for the exception that came out. This lets one row state the
 * result for uint32, int32 and int64 side by side. Integer targets are expected to refuse
 * fractions with invalid_argument, values outside T with out_of_range, and non-numbers with
 * type_error 302. Floating targets take any finite number that fits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "runtime/json_number.h"

using json = nlohmann::json;
using vyk::json_number;

namespace {

// What converting `j` to T gives: the value, or the kind of failure.
template <class T>
std::string outcome(const json& j) {
    // Each catch clause maps one exception type to a label. Any other exception escapes and fails
    // the test, so a new failure kind needs its own clause here and its own expected strings.
    try {
        const T v = json_number<T>(j);
        // Serializing through json gives one spelling for every T; for example, int64 5000000000
        // becomes "value 5000000000".
        return "value " + json(v).dump();
    } catch (const json::type_error& e) {
        // Only the id is kept, so the tables compare 302 without the message text. The message
        // itself is checked separately in the first test.
        return "type error " + std::to_string(e.id);
    } catch (const std::out_of_range&) {
        return "out of range";
    } catch (const std::invalid_argument&) {
        return "not whole";
    }
}

// The constants are parsed from text so they keep the number kind the parser picks. "-5" becomes a
// signed integer and "5000000000" an unsigned one, while a fraction or exponent such as "1e300"
// becomes floating.
const json minus_one_and_a_half = json::parse("-1.5");
const json five_billion = json::parse("5000000000");
const json minus_five = json::parse("-5");
const json two_to_the_32 = json::parse("4294967296");
const json one_e300 = json::parse("1e300");
const json two_and_a_half = json::parse("2.5");

}  // namespace

// Each row names one input and the expected outcome for each integer target. A failing check
// streams the input json, so the message shows which row broke.
TEST(json_number, bad_numbers_are_refused_for_integer_targets) {
    struct row {
        json j;
        std::string u32, i32, i64;
    };
    // "-5" is refused only by uint32. 4294967296 is 2^32, one past uint32 max and above int32 too,
    // but it fits int64. 1e300 and -1e19 exceed every target, and uint64 max is above int64 max.
    const row rows[] = {
        {minus_one_and_a_half, "not whole", "not whole", "not whole"},
        {five_billion, "out of range", "out of range", "value 5000000000"},
        {minus_five, "out of range", "value -5", "value -5"},
        {two_to_the_32, "out of range", "out of range", "value 4294967296"},
        {one_e300, "out of range", "out of range", "out of range"},
        {two_and_a_half, "not whole", "not whole", "not whole"},
        {json(-1e19), "out of range", "out of range", "out of range"},
        {json(std::numeric_limits<std::uint64_t>::max()), "out of range", "out of range", "out of range"},
        {json(std::numeric_limits<double>::infinity()), "out of range", "out of range", "out of range"},
        {json(true), "type error 302", "type error 302", "type error 302"},
        {json("7"), "type error 302", "type error 302", "type error 302"},
        {json(nullptr), "type error 302", "type error 302", "type error 302"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(outcome<std::uint32_t>(r.j), r.u32) << r.j;
        EXPECT_EQ(outcome<std::int32_t>(r.j), r.i32) << r.j;
        EXPECT_EQ(outcome<std::int64_t>(r.j), r.i64) << r.j;
    }
    // A boolean is expected to give the library's type_error text word for word. FAIL covers the
    // case where no exception came out at all.
    try {
        json_number<int>(json(true));
        FAIL();
    } catch (const json::type_error& e) {
        EXPECT_STREQ(e.what(), "[json.exception.type_error.302] type must be number, but is boolean");
    }
}

// Whole floats such as 4294967295.0 count like their integers, and -0.0 reads as 0. Each target's
// own bounds are accepted while one step beyond them is out of range.
TEST(json_number, whole_numbers_in_range_are_read_exactly_up_to_the_bounds) {
    struct row {
        json j;
        std::string u32, i32, i64;
    };
    // 9223372036854775808.0 is 2^63, exact as a double and one past int64 max, so even int64
    // refuses it. -2^63 as a double equals int64 min and is accepted.
    const row rows[] = {
        {json::parse("0"), "value 0", "value 0", "value 0"},
        {json::parse("-0.0"), "value 0", "value 0", "value 0"},
        {json::parse("120.0"), "value 120", "value 120", "value 120"},
        {json::parse("4294967295"), "value 4294967295", "out of range", "value 4294967295"},
        {json::parse("4294967295.0"), "value 4294967295", "out of range", "value 4294967295"},
        {json::parse("2147483647"), "value 2147483647", "value 2147483647", "value 2147483647"},
        {json::parse("2147483648.0"), "value 2147483648", "out of range", "value 2147483648"},
        {json::parse("-2147483648"), "out of range", "value -2147483648", "value -2147483648"},
        {json::parse("-2147483648.0"), "out of range", "value -2147483648", "value -2147483648"},
        {json::parse("-2147483649.0"), "out of range", "out of range", "value -2147483649"},
        {json::parse("9223372036854775807"), "out of range", "out of range", "value 9223372036854775807"},
        {json::parse("-9223372036854775808"), "out of range", "out of range", "value -9223372036854775808"},
        {json(-9223372036854775808.0), "out of range", "out of range", "value -9223372036854775808"},
        {json(9223372036854775808.0), "out of range", "out of range", "out of range"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(outcome<std::uint32_t>(r.j), r.u32) << r.j;
        EXPECT_EQ(outcome<std::int32_t>(r.j), r.i32) << r.j;
        EXPECT_EQ(outcome<std::int64_t>(r.j), r.i64) << r.j;
    }
}

// Floating targets keep fractions but refuse infinities of either sign. float also refuses values
// past its range (about 3.4e38), such as 1e300 and -1e39. A boolean is a type error here too.
TEST(json_number, floating_targets_take_finite_numbers_within_their_range) {
    EXPECT_EQ(json_number<double>(minus_one_and_a_half), -1.5);
    EXPECT_EQ(json_number<double>(five_billion), 5e9);
    EXPECT_EQ(json_number<double>(minus_five), -5.0);
    EXPECT_EQ(json_number<double>(one_e300), 1e300);
    EXPECT_EQ(json_number<float>(two_and_a_half), 2.5f);
    EXPECT_EQ(outcome<float>(one_e300), "out of range");
    EXPECT_EQ(outcome<float>(json(-1e39)), "out of range");
    EXPECT_EQ(outcome<double>(json(std::numeric_limits<double>::infinity())), "out of range");
    EXPECT_EQ(outcome<double>(json(-std::numeric_limits<double>::infinity())), "out of range");
    EXPECT_EQ(outcome<double>(json(false)), "type error 302");
}
