/*
 * Tests the descriptor code of discovery: the exact 64 bytes of the host's request, which
 * one-field edits of a device answer still pass validation, conversion of a wire descriptor into
 * the host form with its text fields trimmed, refusal of invalid descriptors and of datagrams of
 * the wrong size, and the host descriptor's defaults, copies and equality. Most tests start from
 * `answer`, a valid device answer, and change a single thing in it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "transport/dc_exception.h"
#include "transport/descriptor_printer.h"
#include "transport/ndevice_descriptor.h"

using namespace vyk::mini_pals::discovery_and_connection;

namespace {

// A valid device answer: the magic letters, version 1 and port 8080, the numbers written
// big-endian through put_u32_be; all other fields keep their defaults.
ndevice_descriptor_t answer() {
    ndevice_descriptor_t d;
    d.magic = {'P', 'V', 'Y', 'K'};
    put_u32_be(d.version, 1);
    put_u32_be(d.port, 8080);
    return d;
}

// Fills a 16-byte text field from `bytes`, cutting anything past 16 and leaving the rest zero, so
// "AVR" plus thirteen spaces fills it exactly while a shorter text is NUL-padded.
std::array<std::uint8_t, 16> field(const std::string& bytes) {
    std::array<std::uint8_t, 16> f{};
    std::memcpy(f.data(), bytes.data(), std::min<std::size_t>(bytes.size(), 16));
    return f;
}

}  // namespace

TEST(ndevice_descriptor, request_bytes) {
    const auto bytes = datagram_bytes(make_discovery_request());
    std::array<std::uint8_t, 64> expected{};
    // The expected first 16 bytes of the request; the other 48 bytes of `expected` stay zero.
    const std::uint8_t head[16] = {'P', 'V', 'Y', 'K', 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    std::memcpy(expected.data(), head, sizeof head);
    EXPECT_EQ(bytes, expected);
    EXPECT_FALSE(is_valid_answer(make_discovery_request())) << "the host's own request is never a device";
}

// Each case edits one field of a valid answer, so the valid column shows which fields
// is_valid_answer checks (version, magic, the byte after the magic, the query flag) and which it
// lets through (the reserved byte, a withdrawn value of 7).
TEST(ndevice_descriptor, validation_table) {
    struct edit {
        const char* what;
        void (*apply)(ndevice_descriptor_t&);
        bool valid;
    };
    const std::vector<edit> cases = {
        {"as sent", [](ndevice_descriptor_t&) {}, true},
        {"version 2", [](ndevice_descriptor_t& d) { put_u32_be(d.version, 2); }, false},
        {"wrong magic letter", [](ndevice_descriptor_t& d) { d.magic[3] = 'X'; }, false},
        {"byte 4 set", [](ndevice_descriptor_t& d) { d.magic_terminator = 1; }, false},
        {"byte 5 set", [](ndevice_descriptor_t& d) { d.reserved = 9; }, true},
        {"query flag", [](ndevice_descriptor_t& d) { d.query = 1; }, false},
        {"withdrawn 7", [](ndevice_descriptor_t& d) { d.withdrawn = 7; }, true},
    };
    for (const auto& c : cases) {
        auto d = answer();
        c.apply(d);
        EXPECT_EQ(is_valid_answer(d), c.valid) << c.what;
    }
}

TEST(ndevice_descriptor, conversion) {
    auto d = answer();
    d.withdrawn = 1;
    // The literal's first NUL ends the std::string, so the field holds the leading spaces and the
    // name followed by zero padding; the expected "Living room" shows both ends trimmed.
    d.friendly_name = field("  Living room\0\0\0");
    d.model_code = field("AVR" + std::string(13, ' '));
    // Built with an explicit length of 6 so that the NUL inside reaches the field.
    d.serial_number = field(std::string("SN\0X12", 6));
    const auto h = to_hdevice_descriptor(d, "10.0.0.7", 1);
    // A NUL in the middle of the serial number stays.
    EXPECT_EQ(h, (hdevice_descriptor_t{1, true, 8080, "10.0.0.7", "Living room", "AVR", std::string("SN\0X12", 6),
                                       connection_kinds::network}));

    // A withdrawn byte of 2 converts to false, unlike the 1 above.
    d.withdrawn = 2;
    // Read big-endian these bytes are 0x00011F90; keeping the low half leaves 0x1F90, which is
    // 8080.
    d.port = {0x00, 0x01, 0x1F, 0x90};
    const auto h2 = to_hdevice_descriptor(d, "x", 0);
    EXPECT_FALSE(h2.withdrawn);
    EXPECT_EQ(h2.port, 8080) << "only the low 16 bits";
}

// Spaces, NULs and a newline at the end are dropped, and a field of sixteen letters with no
// padding comes back whole.
TEST(ndevice_descriptor, trimming) {
    EXPECT_EQ(trim_text_field(field(std::string(16, ' '))), "");
    EXPECT_EQ(trim_text_field(field(std::string("   \0\0\0\0\0\0\0\0\0\0\0\0", 16))), "");
    EXPECT_EQ(trim_text_field(field(std::string("name\n \0", 7))), "name");
    EXPECT_EQ(trim_text_field(field("abcdefghijklmnop")), "abcdefghijklmnop");
}

TEST(ndevice_descriptor, invalid_datagrams_are_refused) {
    auto d = answer();
    d.query = 1;
    try {
        to_hdevice_descriptor(d, "x", 1);
        FAIL();
    } catch (const dc_exception& e) {
        EXPECT_STREQ(e.what(), "Can't convert an invalid ndevice_descriptor_t to a hdevice_descriptor_t");
        EXPECT_STREQ(e.where(), "ntoh");
    }
    // datagram_from_bytes accepts a length of 64 and refuses 63 and 65, one byte short or over.
    const std::vector<std::uint8_t> bytes(65, 0);
    EXPECT_FALSE(datagram_from_bytes(bytes.data(), 63));
    EXPECT_FALSE(datagram_from_bytes(bytes.data(), 65));
    EXPECT_TRUE(datagram_from_bytes(bytes.data(), 64));
}

TEST(hdevice_descriptor, defaults_and_copies) {
    hdevice_descriptor_t d;
    EXPECT_EQ(d.connection_kind, 2);
    EXPECT_EQ(d.port, 0);
    EXPECT_FALSE(d.withdrawn);
    EXPECT_TRUE(d.address.empty() && d.friendly_name.empty() && d.model_code.empty() && d.serial_number.empty());
    // The last initializer is the plain number 1, and the comparison after the copy shows it
    // equals connection_kinds::usb.
    d = {4, true, 9, "a", "b", "c", "d", 1};
    const hdevice_descriptor_t copy = d;
    EXPECT_EQ(copy, (hdevice_descriptor_t{4, true, 9, "a", "b", "c", "d", connection_kinds::usb}));
    // Every field takes part in the comparison.
    for (auto change : std::initializer_list<void (*)(hdevice_descriptor_t&)>{
             [](hdevice_descriptor_t& x) { x.finder_index = 5; }, [](hdevice_descriptor_t& x) { x.withdrawn = false; },
             [](hdevice_descriptor_t& x) { x.port = 8; }, [](hdevice_descriptor_t& x) { x.address = "z"; },
             [](hdevice_descriptor_t& x) { x.friendly_name = "z"; }, [](hdevice_descriptor_t& x) { x.model_code = "z"; },
             [](hdevice_descriptor_t& x) { x.serial_number = "z"; },
             [](hdevice_descriptor_t& x) { x.connection_kind = 3; }}) {
        // Each change alters one field of a fresh copy, so any inequality comes from that field
        // alone.
        hdevice_descriptor_t other = copy;
        change(other);
        EXPECT_NE(other, copy);
    }
}
