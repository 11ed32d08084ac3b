#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vyk3_qml_cpp {

/// A release number as the update server publishes it; missing trailing parts
/// are 0, so "1.11.3" is (1, 11, 3, 0).
struct release_version {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t patch = 0;
    std::uint32_t build = 0;

    // Member order is significance order, so the defaulted ordering compares
    // major first and build last.
    friend auto operator<=>(const release_version&, const release_version&) = default;
};

/// Message of every malformed component.
inline constexpr std::string_view version_format_error = "version strings must have format w.x.y.z";
/// Message of text left over after the four components; {} is that rest.
inline constexpr std::string_view version_leftover_format =
    "version strings must have format w.x.y.z, got leftover: {}";

/// Consumes one component from the front of `rest` ("." separated, or "-" once
/// no "." is left; a rest starting with "g" after a dash is dropped, as a
/// source-control describe suffix). Digits only; ten or more digits wrap
/// modulo 2^32. Empty rest: 0. Throws std::invalid_argument(version_format_error).
std::uint32_t parse_version_component(std::string_view& rest);

/// Four components, then nothing may be left. Throws std::invalid_argument.
release_version parse_release_version(std::string_view text);

std::string format_version_leftover_error(std::string_view rest);

/// "major.minor.patch", with "-build" only when build is not 0.
std::string release_version_text(const release_version& version);

/// True when the first part (major, minor, patch, build) that differs is larger
/// in `candidate`.
bool is_newer_release(const release_version& candidate, const release_version& current);

/// What the update check concludes from the fetched version text.
struct update_check_result {
    enum class verdict { newer, not_newer, unparsable };
    verdict outcome = verdict::not_newer;
    release_version fetched;
    release_version current;
    QString error;  ///< the parser's message when unparsable
};

/// Parses the fetched text and then the program's own version and compares
/// them, writing the "current ... vs. newer ..." debug lines. An empty fetched
/// text is (0, 0, 0, 0) and so never newer.
update_check_result compare_fetched_version(const QString& fetched_text, const QString& current_text);

}  // namespace vyk3_qml_cpp
