/*
 * Checks parse_usb_id_text. Two four-digit hexadecimal fields in either case, joined by one colon
 * and followed by at most one newline, give the two numbers. Any other text gives a default
 * usb_ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pals/audio/usb_id_text.h"

using vyk::mini_pals::parse_usb_id_text;
using vyk::mini_pals::usb_ids;

TEST(usb_id_text, two_fields_of_four_hexadecimal_digits_give_the_ids) {
    EXPECT_EQ(parse_usb_id_text("7c4e:1005\n"), (usb_ids{0x7c4e, 0x1005}));
    EXPECT_EQ(parse_usb_id_text("7C4E:100F"), (usb_ids{0x7c4e, 0x100f}));
    EXPECT_EQ(parse_usb_id_text("0000:ffff\n"), (usb_ids{0x0000, 0xffff}));
}

TEST(usb_id_text, any_other_text_is_no_usb_device) {
    // Texts with null characters are built with explicit lengths, so the parser sees the bytes
    // after them.
    for (const std::string& text : std::vector<std::string>{
             "", "\n", "7c4e", "7c4e:", "7c4e:10", "7c4e:100\n", "c4e:1005", "7c4e:10055", "7c4e:1005x",
             "7c4e:1005\n\n", "7c4e:1005\r\n", " 7c4e:1005", "7c4e-1005", "7c4e 1005", "7c4e:10g5", "7c4g:1005",
             "+7c4:1005", "-7c4:1005", "0x7c:1005", "7c4e::005", std::string("7c4e:1005\0", 10),
             std::string("7c4e\0" "1005", 9),
         }) {
        EXPECT_EQ(parse_usb_id_text(text), usb_ids{}) << '"' << text << '"';
    }
}
