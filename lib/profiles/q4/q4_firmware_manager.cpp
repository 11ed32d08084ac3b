#include "profiles/q4/q4_firmware_manager.h"

#include <algorithm>
#include <limits>

#include "device/commands/command_generators.h"
#include "pals/common/logger.h"
#include "profiles/q4/q4_model.h"

namespace vyk {
namespace {

constinit logger_handle q4_firmware_manager_log{"KVRq4"};

constexpr std::size_t shortest_version_text = 5;

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// The white space the C library skips in front of a number ("C" locale).
bool is_c_space(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A base-10 number read as the C library's unsigned conversion reads it: white
// space, one sign, digits. `span` counts every character it consumed, and is 0
// when there is no digit.
struct c_number {
    std::uint64_t magnitude = 0;
    bool negative = false;
    std::size_t span = 0;
};

c_number read_c_unsigned(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_c_space(text[i])) ++i;
    c_number n;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        n.negative = text[i] == '-';
        ++i;
    }
    const std::size_t first_digit = i;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        // Saturates: only whether a number fits matters, never its exact size.
        n.magnitude = std::min<std::uint64_t>(n.magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0'),
                                              std::uint64_t{1} << 40);
    }
    n.span = i == first_digit ? 0 : i;
    return n;
}

std::optional<std::int32_t> as_version(std::uint64_t magnitude) {
    // A number past 32 bits would wrap into a small version that might pass.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(magnitude);
}

}  // namespace

bool q4_checks_host_minimum(int model_type) noexcept {
    return model_type >= q4_priv::q4_model_types::receiver_c5 && model_type <= q4_priv::q4_model_types::processor_e9;
}

std::optional<std::int32_t> q4_host_version_number(std::string_view value_text) {
    if (value_text.size() > 3) {
        const c_number two = read_c_unsigned(value_text.substr(3));
        if (two.span == 2) {
            // The unsigned conversion takes "-7" for a huge number; no device
            // reports a negative version, so it is no version at all.
            return two.negative ? std::nullopt : as_version(two.magnitude);
        }
    }
    if (value_text.size() > 4 && value_text[1] == '.' && value_text[3] == '.') {
        const std::string_view tail = value_text.substr(4);
        if (!std::all_of(tail.begin(), tail.end(), is_digit)) {
            return std::nullopt;
        }
        return as_version(read_c_unsigned(tail).magnitude);
    }
    return std::nullopt;
}

q4_host_version_minimum::q4_host_version_minimum(int minimum, bool* supported)
    : contained_value_checker_command<std::int32_t>(
          pure_query, 0, "checking host fw minimum", "IDS",
          [minimum, supported](std::string_view text) -> std::optional<std::int32_t> {
              if (text.size() < shortest_version_text) {
                  return std::nullopt;
              }
              const auto number = q4_host_version_number(text);
              if (!number) {
                  VYK_LOG_ERROR(q4_firmware_manager_log, "q4: version check failed. invalid version version: {}, minimum: {}", text,
                                minimum);
                  return std::nullopt;
              }
              if (*number >= minimum) {
                  if (supported != nullptr) *supported = true;
                  return number;
              }
              VYK_LOG_ERROR(q4_firmware_manager_log, "q4: version check failed. version: {} detected: {}, minimum: {}", text, *number,
                            minimum);
              // With a flag the caller decides; without one the run fails here.
              return supported != nullptr ? number : std::nullopt;
          }),
      minimum_(minimum) {}

firmware_manager::offer kvr_q4_firmware_manager::update_offer(const property_value& /*device_version*/) const {
    return {std::string(), std::string(), false};
}

bool kvr_q4_firmware_manager::is_current(const property_value& /*device_version*/) const { return false; }

firmware_manager::setup kvr_q4_firmware_manager::update_setup() const { return {nullptr, nullptr, nullptr}; }

std::unique_ptr<command_generator> kvr_q4_firmware_manager::update_commands(std::string_view /*folder*/,
                                                                           const property_value& /*device_version*/,
                                                                           setup& /*prepared*/) const {
    return nullptr;
}

std::unique_ptr<command_generator> kvr_q4_firmware_manager::resume_update_commands(
    std::string_view /*file_path*/, const property_value& /*device_version*/, std::uint32_t& /*build_number*/) const {
    return nullptr;
}

std::unique_ptr<command_generator> kvr_q4_firmware_manager::host_minimum_version_commands(bool& supported) const {
    auto generator = std::make_unique<shared_command_generator>();
    if (!q4_checks_host_minimum(model_type_)) {
        supported = true;
        return generator;
    }
    supported = false;
    generator->add(std::make_shared<q4_host_version_minimum>(q4_host_minimum, &supported));
    return generator;
}

}  // namespace vyk
