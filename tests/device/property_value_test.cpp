/*
 * Tests property_value, a variant whose alternative order is pinned here by index, along with its
 * text form and its equality. It also tests the device_text readers, which turn reply texts into
 * bools, 32-bit ints, doubles, versions and texts. The reader tests are tables of inputs and
 * expected optional results, where a failed read gives an empty optional. One test builds a
 * comma-decimal locale in a temporary folder and switches the process to it, then checks that the
 * double reader still uses '.'. A guard restores the C locale and removes the folder.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "device/commands/device_text.h"
#include "device/property_value.h"

namespace {

using vyk::property_value;
using vyk::version_t;

TEST(property_value, alternatives_keep_their_index) {
    // Pins the position of each alternative; any reordering of the variant changes these numbers.
    EXPECT_EQ(property_value{vyk::invalid_property{}}.index(), 0u);
    EXPECT_EQ(property_value{std::monostate{}}.index(), 1u);
    EXPECT_EQ(property_value{std::vector<std::string>{}}.index(), 2u);
    EXPECT_EQ(property_value{std::vector<int>{}}.index(), 3u);
    EXPECT_EQ(property_value{std::string{}}.index(), 4u);
    EXPECT_EQ(property_value{version_t{}}.index(), 5u);
    EXPECT_EQ(property_value{0.0}.index(), 6u);
    // A plain int literal selects the int alternative at 7, not double or bool.
    EXPECT_EQ(property_value{0}.index(), 7u);
    EXPECT_EQ(property_value{false}.index(), 8u);
    EXPECT_EQ(property_value{}.index(), 0u);  // a fresh value holds no value
}

TEST(property_value, text_form) {
    struct row {
        property_value value;
        const char* text;
    };
    for (const auto& r : {
             // No-value alternatives and an empty list give an empty text. Lists join with ", ",
             // versions with dots, and bools print as 1 or 0.
             row{vyk::invalid_property{}, ""},
             row{std::monostate{}, ""},
             row{std::vector<std::string>{"A", "B"}, "A, B"},
             row{std::vector<std::string>{}, ""},
             row{std::vector<int>{3, -1}, "3, -1"},
             row{std::string("Living room"), "Living room"},
             row{version_t{1, 11, 3}, "1.11.3"},
             row{-3.5, "-3.5"},
             row{0.1, "0.1"},
             row{42, "42"},
             row{true, "1"},
             row{false, "0"},
         }) {
        EXPECT_EQ(vyk::property_value_to_string(r.value), r.text) << r.value.index();
    }
}

TEST(property_value, equality) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct row {
        property_value a;
        property_value b;
        bool equal;
    };
    for (const auto& r : {
             // Two invalid values never compare equal, while two monostates do.
             row{vyk::invalid_property{}, vyk::invalid_property{}, false},
             row{std::monostate{}, std::monostate{}, true},
             row{5, 5.0, false},
             row{5, 5, true},
             row{1.5, 1.5, true},
             row{nan, nan, true},
             row{nan, 1.0, false},
             row{version_t{1, 2, 3}, version_t{1, 2, 3}, true},
             row{version_t{1, 2, 3}, version_t{1, 2, 4}, false},
             row{std::vector<std::string>{"a"}, std::vector<std::string>{"a", "b"}, false},
             row{std::vector<int>{1, 2}, std::vector<int>{1, 2}, true},
             row{std::string("ab"), std::string("ab"), true},
             row{true, false, false},
         }) {
        EXPECT_EQ(vyk::property_value_equals(r.a, r.b), r.equal) << r.a.index() << " " << r.b.index();
    }
}

TEST(device_text, bools) {
    // Only a single digit is accepted: 0 is false and any other digit is true. Unlike the int
    // reader, a leading blank is refused.
    EXPECT_EQ(vyk::read_device_bool("0"), false);
    EXPECT_EQ(vyk::read_device_bool("2"), true);
    EXPECT_EQ(vyk::read_device_bool("9"), true);
    for (const char* bad : {"10", "", "x", " 1"}) {
        EXPECT_FALSE(vyk::read_device_bool(bad).has_value()) << bad;
    }
}

TEST(device_text, integers) {
    struct row {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Leading blanks and one sign are skipped, and reading stops at the first non-digit, so "
    // 42abc" gives 42. A second sign, a blank after the sign, or a value outside int32 gives
    // nothing.
    for (const auto& r : {row{" 42abc", 42}, row{"-7", -7}, row{"+8", 8}, row{"\t12;", 12},
                          row{"2147483647", 2147483647}, row{"-2147483648", -2147483647 - 1},
                          row{"2147483648", std::nullopt},  // beyond 32 bits
                          row{"abc", std::nullopt}, row{"", std::nullopt}, row{"+-5", std::nullopt},
                          row{"- 5", std::nullopt}}) {
        EXPECT_EQ(vyk::read_device_int(r.text), r.value) << r.text;
    }
}

// Builds a comma-decimal locale in a private folder, so the test needs no
// locale installed on the machine.
bool enter_comma_decimal_locale(const char* folder) {
    // Compiles the de_DE source into the folder with its output discarded; a non-zero exit means
    // the tool or the source is missing.
    const std::string command = std::string("localedef -i de_DE -f UTF-8 ") + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return false;
    }
    // LOCPATH makes setlocale search the private folder. The localeconv check confirms that the
    // decimal point really became ','.
    setenv("LOCPATH", folder, 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && std::string(std::localeconv()->decimal_point) == ",";
}

TEST(device_text, reals) {
    struct row {
        const char* text;
        std::optional<double> value;
    };
    // Trailing units are ignored, and a '+' followed by a fraction with no integer digits parses.
    // An exponent out of range, such as 1e999, gives nothing rather than infinity.
    for (const auto& r : {row{"-3.5", -3.5}, row{" 12.25dB", 12.25}, row{"+.5", 0.5}, row{"1e3", 1000.0},
                          row{"7", 7.0}, row{"x1", std::nullopt}, row{"", std::nullopt}, row{"1e999", std::nullopt}}) {
        EXPECT_EQ(vyk::read_device_double(r.text), r.value) << r.text;
    }
}

TEST(device_text, reals_ignore_the_process_locale) {
    // mkdtemp replaces the Xs in place, so folder must be a writable array and not a pointer to a
    // literal.
    char folder[] = "/tmp/vyk_locale_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The guard is declared before the skip, so the locale and the folder are restored even when
    // the test skips or an assertion ends it.
    struct cleanup {
        const char* path;
        ~cleanup() {
            std::setlocale(LC_ALL, "C");
            std::filesystem::remove_all(path);
        }
    } guard{folder};
    if (!enter_comma_decimal_locale(folder)) {
        GTEST_SKIP() << "localedef or the de_DE source is not available";
    }
    // Shows that the locale took effect: strtod stops at '.' and reads -3.
    EXPECT_EQ(std::strtod("-3.5", nullptr), -3.0);  // what a locale-bound reader would make of it
    EXPECT_EQ(vyk::read_device_double("-3.5"), -3.5);
    // Since '.' is the only decimal point, ',' ends the number, so -3,5 reads as -3.
    EXPECT_EQ(vyk::read_device_double("-3,5"), -3.0);  // the device's decimal point is '.'
    EXPECT_EQ(vyk::read_device_int("-3,5"), -3);
}

TEST(device_text, versions_and_texts) {
    EXPECT_EQ(vyk::read_device_version("1.3.0"), (version_t{1, 3, 0}));
    // Exactly three dot-separated numbers are required, each fitting in 32 bits; 4294967296 is one
    // past that range.
    for (const char* bad : {"1.3", "1.3.0.4", "1..3", "1.3.x", "4294967296.0.0"}) {
        EXPECT_FALSE(vyk::read_device_version(bad).has_value()) << bad;
    }
    EXPECT_EQ(vyk::read_device_text("abc"), std::string("abc"));
    // An empty reply reads as no text, not as an empty string.
    EXPECT_FALSE(vyk::read_device_text("").has_value());
}

TEST(device_text, version_literals_with_their_nul) {
    // A literal without exactly three parts makes make_version_from_literal throw
    // invalid_argument.
    EXPECT_EQ(vyk::make_version_from_literal("1.3.0"), (version_t{1, 3, 0}));
    EXPECT_EQ(vyk::make_version_from_literal("1.1.102"), (version_t{1, 1, 102}));
    EXPECT_EQ(vyk::make_version_from_literal("10.20.3000"), (version_t{10, 20, 3000}));
    EXPECT_THROW(vyk::make_version_from_literal("1.3"), std::invalid_argument);
    // Versions compare part by part from the first number, so 2.4.0 is greater than 1.3 with any
    // third part.
    EXPECT_GT(vyk::make_version_from_literal("2.4.0"), (version_t{1, 3, 1000091}));
}

}  // namespace
