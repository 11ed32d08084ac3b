/*
 * Parses and prints three-part versions. parse calls parse_component three times on one view, and
 * each call consumes one component and its dot. It then rejects anything left over. Every
 * malformed input ends in std::invalid_argument through bad_format.
 */
#include "model/version.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace vyk {
namespace {

[[noreturn]] void bad_format() { throw std::invalid_argument("version strings must have format x.y.z"); }

}  // namespace

std::uint32_t version_t::parse_component(std::string_view& view) {
    if (view.empty()) {
        bad_format();
    }
    const auto dot = view.find('.');
    std::string_view component = view.substr(0, dot);
    if (component.empty()) {
        bad_format();
    }
    // The caller's view moves on only once the component has been accepted.
    const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : view.substr(dot + 1);

    std::uint64_t value = 0;
    // A component that is a lone NUL parses as 0; otherwise one trailing NUL is dropped before the
    // digits are read.
    if (component != std::string_view("\0", 1)) {
        if (component.back() == '\0') {
            component.remove_suffix(1);
        }
        for (const char c : component) {
            if (c < '0' || c > '9') {
                bad_format();
            }
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
            // Checked after every digit, so "4294967296" fails before the 64-bit accumulator could
            // overflow.
            if (value > std::numeric_limits<std::uint32_t>::max()) {
                bad_format();
            }
        }
    }
    view = rest;
    return static_cast<std::uint32_t>(value);
}

version_t version_t::parse(std::string_view text) {
    version_t v;
    v.major = parse_component(text);
    v.minor = parse_component(text);
    v.build = parse_component(text);
    if (!text.empty()) {
        bad_format();
    }
    return v;
}

std::string to_string(const version_t& version) {
    return fmt::format("{}.{}.{}", version.major, version.minor, version.build);
}

}  // namespace vyk
