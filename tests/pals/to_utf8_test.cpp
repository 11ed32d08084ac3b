/*
 * Checks both converters. to_utf8 from UTF-16 replaces an unpaired surrogate with U+FFFD and goes
 * on. wide_to_utf8 from wchar_t returns nullopt for a surrogate value or anything above U+10FFFF.
 */
#include <gtest/gtest.h>

#include "pals/to_utf8.h"

using vyk::mini_pals::to_utf8;
using vyk::mini_pals::wide_to_utf8;

TEST(ToUtf8, Utf16ToUtf8) {
    EXPECT_EQ(to_utf8(u""), "");
    EXPECT_EQ(to_utf8(u"Sub 12"), "Sub 12");
    // two-, three- and four-byte forms (the last from a surrogate pair)
    EXPECT_EQ(to_utf8(u"\u00e9\u20ac\U0001F50A"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x8A");
    // an unpaired surrogate becomes U+FFFD
    const char16_t lone[] = {u'A', 0xD800, u'B', 0};
    EXPECT_EQ(to_utf8(lone), "A\xEF\xBF\xBD" "B");
}

TEST(ToUtf8, WideToUtf8) {
    EXPECT_EQ(wide_to_utf8(L"SN-0042"), "SN-0042");
    EXPECT_EQ(wide_to_utf8(L"\u00e9\U0001F50A"), "\xC3\xA9\xF0\x9F\x94\x8A");
    const wchar_t surrogate[] = {L'A', static_cast<wchar_t>(0xDC00), 0};
    EXPECT_EQ(wide_to_utf8(surrogate), std::nullopt);
    // 0x110000 is one past the highest Unicode code point.
    const wchar_t too_big[] = {static_cast<wchar_t>(0x110000), 0};
    EXPECT_EQ(wide_to_utf8(too_big), std::nullopt);
}
