/*
 * Tests version_t. parse accepts exactly three dot-separated unsigned components, and to_string
 * prints them without leading zeros. Every malformed text is rejected with the same
 * invalid_argument message. parse_component reads one component and the dot after it, and moves
 * the view forward only when it succeeds. Versions compare component by component.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "model/version.h"

using vyk::version_t;

TEST(version_t, parses_valid_texts) {
    struct row {
        std::string_view text;
        version_t expected;
        const char* printed;
    };
    using namespace std::string_view_literals;
    for (const auto& r : {
             row{"3.1.2048", {3, 1, 2048}, "3.1.2048"},
             row{"3.1.2048\0"sv, {3, 1, 2048}, "3.1.2048"},  // literal with its NUL counted
             row{"01.002.3", {1, 2, 3}, "1.2.3"},
             row{"1.2.3.", {1, 2, 3}, "1.2.3"},
             row{"0.0.0", {0, 0, 0}, "0.0.0"},
             row{"4294967295.0.1", {4294967295u, 0, 1}, "4294967295.0.1"},
         }) {
        const auto v = version_t::parse(r.text);
        EXPECT_EQ(v, r.expected) << r.text;
        EXPECT_EQ(vyk::to_string(v), r.printed) << r.text;
    }
}

TEST(version_t, rejects_malformed_texts_with_one_message) {
    // The rejected inputs cover wrong counts, empty components, a leading space, a sign,
    // non-digits and values too large for a component.
    for (const char* text : {"1.2", "1.2.3.4", "1..2.3", ".1.2.3", "", "1.2.", "1.2.3-beta", "1.2.x", " 1.2.3",
                             "+1.2.3", "1.2.-3", "abc", "4294967296.0.0", "1.99999999999.0"}) {
        try {
            version_t::parse(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "version strings must have format x.y.z") << text;
        }
    }
}

TEST(version_t, orders_lexicographically) {
    const auto v = [](const char* t) { return version_t::parse(t); };
    EXPECT_GT(v("2.0.0"), v("1.99.99"));
    // The comparison is numeric per component, so 10 ranks above 9 even though "10" sorts before
    // "9" as text.
    EXPECT_GT(v("1.2.10"), v("1.2.9"));
    EXPECT_GE(v("1.2.3"), v("1.2.3"));
    EXPECT_LT(v("1.2.3"), v("1.3.0"));
    EXPECT_NE(v("1.2.3"), v("1.2.4"));
}

TEST(version_t, parse_component_consumes_one_component_and_its_dot) {
    std::string_view view = "12.7";
    EXPECT_EQ(version_t::parse_component(view), 12u);
    EXPECT_EQ(view, "7");
    EXPECT_EQ(version_t::parse_component(view), 7u);
    EXPECT_TRUE(view.empty());
    // An empty view has no component left, so the third call throws.
    EXPECT_THROW(version_t::parse_component(view), std::invalid_argument);
}

TEST(version_t, a_rejected_component_leaves_the_view_where_it_was) {
    using namespace std::string_view_literals;
    // Each input fails partway through, a NUL among them, and the view must keep both its start
    // and its length.
    for (const std::string_view text : {"1x.2.3"sv, "-1.2"sv, "99999999999.1"sv, "x"sv, "7 .1"sv, "1\0\0.2"sv}) {
        std::string_view view = text;
        EXPECT_THROW(version_t::parse_component(view), std::invalid_argument) << text;
        EXPECT_EQ(view.data(), text.data()) << text;
        EXPECT_EQ(view.size(), text.size()) << text;
    }
}
