/*
 * Checks version parsing and comparison with one table. Each row gives a fetched text, then either
 * its parsed value or the parser's exception message, its verdict against the program's version
 * 1.11.3, and its text form. A parameterised test runs every row through parse_release_version,
 * release_version_text and compare_fetched_version. The throwing parser and the non-throwing
 * comparison must therefore report the same message. A separate test covers a program version that
 * is short or cannot be parsed.
 */
#include "bridge/downloads/release_version.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vyk3_qml_cpp::compare_fetched_version;
using vyk3_qml_cpp::parse_release_version;
using vyk3_qml_cpp::release_version;
using vyk3_qml_cpp::release_version_text;
using verdict = vyk3_qml_cpp::update_check_result::verdict;

// Shared start of every refusal message; a text with too many parts gets the leftover appended,
// e.g. ", got leftover: 2".
const std::string format_error = "version strings must have format w.x.y.z";

struct version_case {
    std::string text;
    std::optional<release_version> parsed;  // nothing: the parser refuses it
    std::string error;                      // its message then
    verdict against_1_11_3;
    std::string shown;                      // the text form, when parsed

    // Lets gtest name a failing row by its text instead of printing the struct's bytes.
    friend void PrintTo(const version_case& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

// The program's own version is 1.11.3; every fetched text is judged against it.
const std::vector<version_case> cases = {
    {"1.11.3", release_version{1, 11, 3, 0}, "", verdict::not_newer, "1.11.3"},
    {"1.11.3.1", release_version{1, 11, 3, 1}, "", verdict::newer, "1.11.3-1"},
    {"1.11.4", release_version{1, 11, 4, 0}, "", verdict::newer, "1.11.4"},
    {"1.12", release_version{1, 12, 0, 0}, "", verdict::newer, "1.12.0"},
    {"1.10.9", release_version{1, 10, 9, 0}, "", verdict::not_newer, "1.10.9"},
    {"2", release_version{2, 0, 0, 0}, "", verdict::newer, "2.0.0"},
    {"0.99.99.99", release_version{0, 99, 99, 99}, "", verdict::not_newer, "0.99.99-99"},
    {"1.11.4-7-g1a2b3c", release_version{1, 11, 4, 7}, "", verdict::newer, "1.11.4-7"},
    {"1.11.3-1", release_version{1, 11, 3, 1}, "", verdict::newer, "1.11.3-1"},
    {"1.11.3.", release_version{1, 11, 3, 0}, "", verdict::not_newer, "1.11.3"},
    {"", release_version{0, 0, 0, 0}, "", verdict::not_newer, "0.0.0"},
    // two lines "1.11" and "4" of a version file, joined
    {"1.114", release_version{1, 114, 0, 0}, "", verdict::newer, "1.114.0"},
    // ten digits wrap modulo 2^32: 4294967297 is 1, 4294967307 is 11
    {"4294967297.11.4", release_version{1, 11, 4, 0}, "", verdict::newer, "1.11.4"},
    {"1.4294967307.3", release_version{1, 11, 3, 0}, "", verdict::not_newer, "1.11.3"},
    {"1.11.3.4294967296", release_version{1, 11, 3, 0}, "", verdict::not_newer, "1.11.3"},
    {"1.11.3.1.2", std::nullopt, format_error + ", got leftover: 2", verdict::unparsable, ""},
    {"1..3", std::nullopt, format_error, verdict::unparsable, ""},
    {"1.x.3", std::nullopt, format_error, verdict::unparsable, ""},
    {"v1.11.3", std::nullopt, format_error, verdict::unparsable, ""},
    {"1.11.3-rc1", std::nullopt, format_error, verdict::unparsable, ""},
    {"1.11 .3", std::nullopt, format_error, verdict::unparsable, ""},
    {"+1.11.3", std::nullopt, format_error, verdict::unparsable, ""},
    {".1.11.3", std::nullopt, format_error, verdict::unparsable, ""},
    {"1.11.3--4", std::nullopt, format_error, verdict::unparsable, ""},
};

class ReleaseVersionTable : public ::testing::TestWithParam<version_case> {};

TEST_P(ReleaseVersionTable, ParsesAndComparesWithTheProgramsVersion) {
    const version_case& c = GetParam();
    if (c.parsed) {
        const release_version v = parse_release_version(c.text);
        EXPECT_EQ(v, *c.parsed);
        EXPECT_EQ(release_version_text(v), c.shown);
    } else {
        // A refused text must throw std::invalid_argument; an exception of any other type escapes
        // the catch and fails the test.
        try {
            parse_release_version(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // Runs for every row. Refused texts give the unparsable verdict with the same message, and
    // parsed ones an empty error.
    const auto result = compare_fetched_version(QString::fromStdString(c.text), QStringLiteral("1.11.3"));
    EXPECT_EQ(result.outcome, c.against_1_11_3);
    EXPECT_EQ(result.error.toStdString(), c.error);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReleaseVersionTable, ::testing::ValuesIn(cases));

// A program version of 1.11 still compares, so 1.11.4 is newer. One with a trailing word is
// unparsable and reports the plain format message.
TEST(ReleaseVersion, AnUnparsableProgramVersionIsReportedToo) {
    const auto result = compare_fetched_version(QStringLiteral("1.11.4"), QStringLiteral("1.11"));
    EXPECT_EQ(result.outcome, verdict::newer);
    const auto broken = compare_fetched_version(QStringLiteral("1.11.4"), QStringLiteral("1.11.3 beta"));
    EXPECT_EQ(broken.outcome, verdict::unparsable);
    EXPECT_EQ(broken.error.toStdString(), format_error);
}

}  // namespace
