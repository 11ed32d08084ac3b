/*
 * Builds the q4 commands and properties that the profiles share. These are waits that send the
 * "IDS" query and then pause, the "Z1POW" power-state skip, and properties for text sent as
 * hexadecimal UTF-8, a fixed menu state, "z2pvolume" and "fts_googlehome". It also holds a
 * little-endian writer of 64-bit values.
 */
#include "profiles/q4/q4_builders.h"

#include <utility>

namespace vyk {
namespace {

constexpr const char* identity_query = "IDS";

// Seconds become milliseconds through a 64-bit product, so 3,000,000 s gives 3,000,000,000 ms and
// does not overflow an int.
std::shared_ptr<sleep_command> make_wait(const char* description, int seconds, int reply_mode) {
    return std::make_shared<sleep_command>(reply_mode, description, identity_query,
                                           static_cast<std::int64_t>(seconds) * 1000);
}

}  // namespace

std::shared_ptr<conditional_skip_x_command> make_power_state_skip(command_generator* generator, std::size_t count) {
    // Only the reply text "1" skips; the first argument is fixed at 1, whatever reply mode the
    // waits use.
    return std::make_shared<conditional_skip_x_command>(1, "checking power state", "Z1POW", "1", generator, count);
}

std::shared_ptr<sleep_command> make_power_on_wait(int seconds, int reply_mode) {
    return make_wait("Wait for target to power on", seconds, reply_mode);
}

std::shared_ptr<sleep_command> make_stabilize_wait(int seconds, int reply_mode) {
    return make_wait("Wait for target to stabilize", seconds, reply_mode);
}

// Unlike the other waits, this one is returned by value and takes milliseconds directly, so a
// generator can take it with add_copy.
sleep_command make_sweep_start_wait(std::int64_t milliseconds, int reply_mode) {
    return sleep_command(reply_mode, "Wait for sweep start", identity_query, milliseconds);
}

std::unique_ptr<utf8_encoded_readonly_property> make_friendly_name_property() {
    return make_utf8_readonly_property("friendly_name", "GCDN");
}

// The reply is read as text (the hexadecimal pairs) and decoded when stored;
// a numeric parser would hand the property a number it cannot decode.
std::unique_ptr<utf8_encoded_readonly_property> make_utf8_readonly_property(std::string key, std::string query) {
    return std::make_unique<utf8_encoded_readonly_property>(key, std::move(query),
                                                            base_basic_property_impl::parse_text);
}

// Only ownership changes: the unique pointer's object moves into a shared pointer of the base
// type, with no copy of the property.
std::shared_ptr<target_property> share_utf8_readonly_property(std::unique_ptr<utf8_encoded_readonly_property> p) {
    return std::shared_ptr<target_property>(std::move(p));
}

std::shared_ptr<static_property_impl> make_menu_state_property(std::uint8_t value) {
    // The byte is widened to int, so the property holds 0 to 255.
    return std::make_shared<static_property_impl>("menu_state", static_cast<int>(value), false);
}

std::unique_ptr<basic_property_impl> make_z2pvolume_property(std::string query,
                                                             basic_property_impl::shared_commands before,
                                                             basic_property_impl::shared_commands after) {
    return std::make_unique<basic_property_impl>("z2pvolume", std::move(query), base_basic_property_impl::parse_real,
                                                 std::move(before), std::move(after));
}

std::unique_ptr<basic_property_impl> make_fts_googlehome_property(std::string query, int readback_flag) {
    auto p = std::make_unique<basic_property_impl>("fts_googlehome", std::move(query),
                                                   base_basic_property_impl::parse_bool,
                                                   basic_property_impl::shared_commands{},
                                                   basic_property_impl::shared_commands{});
    // Any flag other than 1, such as 0, 2 or -1, turns read-back off.
    p->write_with_readback = readback_flag == 1;
    return p;
}

std::size_t put_u64_bytes(std::uint8_t* buffer, std::size_t position, std::uint64_t value) {
    // Example: value 0x0102 at position 4 writes 02 and 01 into buffer[4] and buffer[5], zeros
    // into buffer[6] to buffer[11], and returns 12.
    for (std::size_t i = 0; i < 8; ++i) {
        buffer[position + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return position + 8;
}

}  // namespace vyk
