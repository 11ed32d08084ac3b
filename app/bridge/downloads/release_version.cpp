/*
 * Parses version texts of the form "major.minor.patch" with an optional "-build" into four
 * numbers, writes them back as text, and decides whether a fetched version is newer than the
 * running one. Components are consumed one by one from the front of the text; missing trailing
 * components are zero and any leftover text is an error. A text that cannot be parsed yields an
 * unparsable verdict instead of an exception.
 */
#include "bridge/downloads/release_version.h"

#include <QDebug>

#include <fmt/format.h>

#include <stdexcept>

namespace vyk3_qml_cpp {

// Splits at the next '.', or at a '-' when no '.' remains. For example, "1.2.3-45" gives 1, 2, 3
// and 45. An empty rest gives 0, so "1.2" has patch and build 0.
std::uint32_t parse_version_component(std::string_view& rest) {
    if (rest.empty()) {
        return 0;
    }
    bool dash = false;
    std::size_t separator = rest.find('.');
    if (separator == std::string_view::npos) {
        separator = rest.find('-');
        dash = separator != std::string_view::npos;
    }
    const std::string_view digits = rest.substr(0, separator);
    // An empty component, as in ".1" or "1..2", is an error.
    if (separator == 0) {
        throw std::invalid_argument(std::string(version_format_error));
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            throw std::invalid_argument(std::string(version_format_error));
        }
        // Unsigned arithmetic: an over-long component wraps instead of failing.
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
    // A dash followed by text starting with 'g' ends the parse. For example, "3-4-gabc" yields 3,
    // then 4 with the rest "gabc" dropped.
    if (dash && !rest.empty() && rest.front() == 'g') {
        rest = {};
    }
    return value;
}

std::string format_version_leftover_error(std::string_view rest) {
    return fmt::format(fmt::runtime(version_leftover_format), rest);
}

release_version parse_release_version(std::string_view text) {
    release_version v;
    v.major = parse_version_component(text);
    v.minor = parse_version_component(text);
    v.patch = parse_version_component(text);
    v.build = parse_version_component(text);
    // For example, the fifth part of "1.2.3.4.5" remains here and is reported.
    if (!text.empty()) {
        throw std::invalid_argument(format_version_leftover_error(text));
    }
    return v;
}

std::string release_version_text(const release_version& v) {
    // For example, {1,2,3,0} becomes "1.2.3" and {1,2,3,7} becomes "1.2.3-7".
    if (v.build == 0) {
        return fmt::format("{}.{}.{}", v.major, v.minor, v.patch);
    }
    return fmt::format("{}.{}.{}-{}", v.major, v.minor, v.patch, v.build);
}

bool is_newer_release(const release_version& candidate, const release_version& current) {
    return candidate > current;
}

update_check_result compare_fetched_version(const QString& fetched_text, const QString& current_text) {
    qDebug().noquote() << "current" << current_text << "vs. newer" << fetched_text;
    update_check_result result;
    try {
        result.fetched = parse_release_version(fetched_text.toStdString());
        result.current = parse_release_version(current_text.toStdString());
    } catch (const std::invalid_argument& e) {
        result.outcome = update_check_result::verdict::unparsable;
        result.error = QString::fromStdString(e.what());
        return result;
    }
    qDebug().noquote() << "current" << QString::fromStdString(release_version_text(result.current))
                       << "vs. newer" << QString::fromStdString(release_version_text(result.fetched));
    // Only strictly greater counts; an equal version is not_newer.
    result.outcome = is_newer_release(result.fetched, result.current) ? update_check_result::verdict::newer
                                                                      : update_check_result::verdict::not_newer;
    return result;
}

}  // namespace vyk3_qml_cpp
