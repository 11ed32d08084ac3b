#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "model/distance_units.h"
#include "profiles/shared/reply_parsers.h"
#include "runtime/type_erased_bindings.h"

namespace vyk::q4_priv {

// Amplifier assignments and height locations of the q4 devices, and the two
// per-profile enumerations. Options are numbered from 0 in the order of their
// texts; each selection has one further value, `unset`, which the device has
// not reported or the model does not have. `unset` is never offered, never
// written to a file and never read from one.

enum class FrontAmpSelection_c7 : std::int32_t { front, zone_2, height_1, height_2, unset };
enum class SurroundAmpSelection_c7 : std::int32_t { surround, zone_2, height_2, unset };
enum class BackAmpSelection_c7 : std::int32_t { back, zone_2, zone_2_on_demand, height_1, front_bi_amp, unset };
enum class FrontAmpSelection_c11 : std::int32_t { front, zone_2, front_wide, height_3, unset };
enum class SurroundAmpSelection_c11 : std::int32_t { surround, zone_2, height_3, unset };
enum class BackAmpSelection_c11 : std::int32_t { back, zone_2, zone_2_on_demand, front_wide, front_bi_amp, unset };
enum class Height1AmpSelection_c11 : std::int32_t { height_1, zone_2, front_bi_amp, unset };
enum class Height2AmpSelection_c11 : std::int32_t { height_2, zone_2, front_wide, front_bi_amp, unset };
enum class Sound3DHeightSelection_1H : std::int32_t { height_atmos, back_no_atmos, unset };
/// The compact receiver's use of its surround outputs: surround, or one of the
/// height locations.
enum class Sound3DHeightSelection_1H_MNI : std::int32_t {
    surround,
    front_bi_amp,
    front_in_ceiling,
    front_dolby,
    front_on_wall,
    middle_in_ceiling,
    back_in_ceiling,
    back_on_wall,
    unset
};
enum class Sound3DHeight1Selection : std::int32_t {
    front_in_ceiling,
    front_dolby,
    front_on_wall,
    middle_in_ceiling,
    middle_dolby,
    back_in_ceiling,
    back_dolby,
    back_on_wall,
    off,
    unset
};
enum class Sound3DHeight2Selection : std::int32_t {
    middle_in_ceiling,
    middle_dolby,
    back_in_ceiling,
    back_dolby,
    back_on_wall,
    off,
    unset
};
enum class Sound3DHeight3Selection : std::int32_t { back_in_ceiling, back_dolby, back_on_wall, off, unset };

/// Subwoofers of a speaker profile; the device may also report 5, which has no text.
enum class SubwoofersCount : std::int32_t { none, one, two, three, four, unreported };
/// What channel 1 or 2 of the two-channel unit drives. `speaker_alt` counts as
/// a speaker; `not_applicable` (before the device has answered) and
/// `unreported` as neither. Stored in files as numbers; never shown.
enum class ChannelType : std::int32_t { speaker, subwoofer, speaker_alt, not_applicable, unreported };

/// Per enumeration: its option texts (the labels shown and the texts stored in
/// files), the largest value a device reply may set and, for the thirteen
/// selections, the file key, the device mnemonic and the row label.
template <class E>
struct selection_traits;

template <>
struct selection_traits<FrontAmpSelection_c7> {
    static constexpr std::array<const char*, 4> texts{"Front", "Zone 2", "Height 1", "Height 2"};
    static constexpr const char* json_key = "frontAmpSelection_c7";
    static constexpr const char* mnemonic = "SSAMF";
    static constexpr const char* label = "Front Amp";
};
template <>
struct selection_traits<SurroundAmpSelection_c7> {
    static constexpr std::array<const char*, 3> texts{"Surround", "Zone 2", "Height 2"};
    static constexpr const char* json_key = "surroundAmpSelection_c7";
    static constexpr const char* mnemonic = "SSAMS";
    static constexpr const char* label = "Surround Amp";
};
template <>
struct selection_traits<BackAmpSelection_c7> {
    static constexpr std::array<const char*, 5> texts{"Back", "Zone 2", "Zone 2 On Demand", "Height 1",
                                                      "Front (Bi-Amp)"};
    static constexpr const char* json_key = "backAmpSelection_c7";
    static constexpr const char* mnemonic = "SSAMB";
    static constexpr const char* label = "Back Amp";
};
template <>
struct selection_traits<FrontAmpSelection_c11> {
    static constexpr std::array<const char*, 4> texts{"Front", "Zone 2", "Front Wide", "Height 3"};
    static constexpr const char* json_key = "frontAmpSelection_c11";
    static constexpr const char* mnemonic = "SSAMF";
    static constexpr const char* label = "Front Amp";
};
template <>
struct selection_traits<SurroundAmpSelection_c11> {
    static constexpr std::array<const char*, 3> texts{"Surround", "Zone 2", "Height 3"};
    static constexpr const char* json_key = "surroundAmpSelection_c11";
    static constexpr const char* mnemonic = "SSAMS";
    static constexpr const char* label = "Surround Amp";
};
template <>
struct selection_traits<BackAmpSelection_c11> {
    static constexpr std::array<const char*, 5> texts{"Back", "Zone 2", "Zone 2 On Demand", "Front Wide",
                                                      "Front (Bi-Amp)"};
    static constexpr const char* json_key = "backAmpSelection_c11";
    static constexpr const char* mnemonic = "SSAMB";
    static constexpr const char* label = "Back Amp";
};
template <>
struct selection_traits<Height1AmpSelection_c11> {
    static constexpr std::array<const char*, 3> texts{"Height 1", "Zone 2", "Front (Bi-Amp)"};
    static constexpr const char* json_key = "height1AmpSelection_c11";
    static constexpr const char* mnemonic = "SSAMH1";
    static constexpr const char* label = "Height 1 Amp";
};
template <>
struct selection_traits<Height2AmpSelection_c11> {
    static constexpr std::array<const char*, 4> texts{"Height 2", "Zone 2", "Front Wide", "Front (Bi-Amp)"};
    static constexpr const char* json_key = "height2AmpSelection_c11";
    static constexpr const char* mnemonic = "SSAMH2";
    static constexpr const char* label = "Height 2 Amp";
};
template <>
struct selection_traits<Sound3DHeightSelection_1H> {
    static constexpr std::array<const char*, 2> texts{"Height (Atmos)", "Back (No Atmos)"};
    static constexpr const char* json_key = "sound3DHeightSelection_1H";
    static constexpr const char* mnemonic = "SS3DHL";
    static constexpr const char* label = "Height";
};
template <>
struct selection_traits<Sound3DHeightSelection_1H_MNI> {
    static constexpr std::array<const char*, 8> texts{"Surround",          "Front (Bi-Amp)",  "Front In-Ceiling",
                                                      "Front Dolby",       "Front On-Wall",   "Middle In-Ceiling",
                                                      "Back In-Ceiling",   "Back On-Wall"};
    static constexpr const char* json_key = "sound3DHeightSelection_1H_mni";
    // The compact receiver reports its height choice through the surround
    // amplifier assignment.
    static constexpr const char* mnemonic = "SSAMS";
    static constexpr const char* label = "Surround";
};
template <>
struct selection_traits<Sound3DHeight1Selection> {
    static constexpr std::array<const char*, 9> texts{"Front In-Ceiling",  "Front Dolby",     "Front On-Wall",
                                                      "Middle In-Ceiling", "Middle Dolby",    "Back In-Ceiling",
                                                      "Back Dolby",        "Back On-Wall",    "Off"};
    static constexpr const char* json_key = "sound3DHeight1Selection";
    static constexpr const char* mnemonic = "SS3DH1";
    static constexpr const char* label = "Height 1";
};
template <>
struct selection_traits<Sound3DHeight2Selection> {
    static constexpr std::array<const char*, 6> texts{"Middle In-Ceiling", "Middle Dolby", "Back In-Ceiling",
                                                      "Back Dolby",        "Back On-Wall", "Off"};
    static constexpr const char* json_key = "sound3DHeight2Selection";
    static constexpr const char* mnemonic = "SS3DH2";
    static constexpr const char* label = "Height 2";
};
template <>
struct selection_traits<Sound3DHeight3Selection> {
    static constexpr std::array<const char*, 4> texts{"Back In-Ceiling", "Back Dolby", "Back On-Wall", "Off"};
    static constexpr const char* json_key = "sound3DHeight3Selection";
    static constexpr const char* mnemonic = "SS3DH3";
    static constexpr const char* label = "Height 3";
};
template <>
struct selection_traits<SubwoofersCount> {
    static constexpr std::array<const char*, 5> texts{"None", "One", "Two", "Three", "Four"};
    static constexpr std::int32_t largest_reply = 5;
};
template <>
struct selection_traits<ChannelType> {
    static constexpr std::array<const char*, 0> texts{};
    static constexpr std::int32_t largest_reply = 4;
};
template <>
struct selection_traits<distance_units> {
    static constexpr std::array<const char*, 2> texts{"Imperial", "Metric"};
    static constexpr std::int32_t largest_reply = 1;
};

/// The thirteen selections: those with a file key, and therefore an unset value.
template <class E>
concept q4_selection = requires { selection_traits<E>::json_key; };

template <class E>
constexpr std::int32_t value_of(E value) noexcept {
    return static_cast<std::int32_t>(value);
}

template <class E>
constexpr std::int32_t option_count() noexcept {
    return static_cast<std::int32_t>(selection_traits<E>::texts.size());
}

/// The largest value a device reply may set: the unset value for a selection.
template <class E>
constexpr std::int32_t largest_reply() noexcept {
    if constexpr (q4_selection<E>) {
        return option_count<E>();
    } else {
        return selection_traits<E>::largest_reply;
    }
}

template <q4_selection E>
constexpr E unset_value() noexcept {
    return static_cast<E>(option_count<E>());
}

/// True for one of the options, false for unset and anything else.
template <class E>
constexpr bool has_option(E value) noexcept {
    return value_of(value) >= 0 && value_of(value) < option_count<E>();
}

/// The text of an option; std::out_of_range "invalid array<T, N> subscript"
/// for unset and anything else that is not an option.
template <class E>
const char* option_text(E value) {
    if (!has_option(value)) {
        throw std::out_of_range("invalid array<T, N> subscript");
    }
    return selection_traits<E>::texts[static_cast<std::size_t>(value_of(value))];
}

/// The option whose text equals `text` exactly (case-sensitive), else unset.
template <q4_selection E>
E selection_from_text(std::string_view text) {
    const auto& texts = selection_traits<E>::texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (text == texts[i]) {
            return static_cast<E>(i);
        }
    }
    return unset_value<E>();
}

/// The value as a setter sends it (decimal), or nothing for a value that is no
/// option: an unset selection (a setting the device never reported, or a key
/// an older file lacks) must never reach the device as a number.
template <class E>
std::optional<std::string> selection_value_text(E value) {
    if (!has_option(value)) {
        return std::nullopt;
    }
    return std::to_string(value_of(value));
}

/// The shared selection parser with the largest value a reply may set for E
/// (the unset value for a selection).
template <class E>
command_parser_impl::parser selection_parser(E& member) {
    return vyk::selection_parser(member, largest_reply<E>());
}

// Setters: the mnemonic, the value text and ";", reply mode 1 (the getter is
// sent and must repeat the setter text).
void append_front_amp_setter(basic_command_generator& generator, std::string value);
void append_surround_amp_setter(basic_command_generator& generator, std::string value);
void append_back_amp_setter(basic_command_generator& generator, std::string value);
void append_selection_setter(basic_command_generator& generator, std::string description, std::string mnemonic,
                             std::string value);

// Queries: the command text and "?;", reply mode 1; the parser judges the value.
std::shared_ptr<command_parser_impl> make_front_amp_query(command_parser_impl::parser parse);
std::shared_ptr<command_parser_impl> make_surround_amp_query(command_parser_impl::parser parse);
std::shared_ptr<command_parser_impl> make_back_amp_query(command_parser_impl::parser parse);
std::shared_ptr<command_parser_impl> make_height_selection_query(command_parser_impl::parser parse);
/// `command_text` is a mnemonic or an already formatted per-profile text.
std::shared_ptr<command_parser_impl> make_selection_query(command_parser_impl::parser parse, std::string description,
                                                          std::string command_text);

template <class E>
using selection_row = basic_ranged_type_erased_binding<E>;

namespace detail {
template <class E>
std::unique_ptr<selection_row<E>> make_row(std::string label, E& member, const std::vector<E>& allowed) {
    std::vector<std::string> texts;
    texts.reserve(allowed.size());
    for (const E value : allowed) {
        texts.emplace_back(option_text(value));  // throws before any row exists
    }
    return std::make_unique<selection_row<E>>(std::move(label), &member, std::vector<E>(allowed), std::move(texts));
}
}  // namespace detail

template <class E>
concept restricted_selection = std::same_as<E, Sound3DHeight2Selection> || std::same_as<E, Sound3DHeight3Selection>;

/// A row offering every option of the selection in value order. The row points
/// at `member`, which must outlive it.
template <q4_selection E>
    requires(!restricted_selection<E>)
std::unique_ptr<selection_row<E>> make_selection_row(std::string label, E& member) {
    std::vector<E> allowed;
    for (std::int32_t v = 0; v < option_count<E>(); ++v) {
        allowed.push_back(static_cast<E>(v));
    }
    return detail::make_row(std::move(label), member, allowed);
}

/// A row offering only `allowed`, in its order (the height 2 and 3 locations
/// depend on the ones above them). A value that is no option throws
/// std::out_of_range "invalid array<T, N> subscript" and no row is made.
template <restricted_selection E>
std::unique_ptr<selection_row<E>> make_restricted_selection_row(std::string label, E& member,
                                                                const std::vector<E>& allowed) {
    return detail::make_row(std::move(label), member, allowed);
}

/// "None" up to `maximum` subwoofers; a maximum above 4 throws std::out_of_range
/// "invalid array<T, N> subscript", a negative one gives a row without options.
std::unique_ptr<selection_row<SubwoofersCount>> make_subwoofers_count_row(std::string label, SubwoofersCount& member,
                                                                          int maximum);

}  // namespace vyk::q4_priv
