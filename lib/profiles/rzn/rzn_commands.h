#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "profiles/rzn/rzn_zones.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::rzn_internal {

class measurement_context_implementation;

/// Reads a reply's value text into a zone field: bool from a hexadecimal
/// number (non-zero is true), double from a decimal number, a name as it
/// stands. False leaves the field as it was.
template <class T>
struct basic_validator {
    bool operator()(std::string_view text, T& target) const {
        if constexpr (std::is_same_v<T, bool>) {
            const auto n = read_hex_reply(text);
            if (!n) return false;
            target = n->magnitude != 0;
        } else if constexpr (std::is_same_v<T, double>) {
            const auto d = read_decimal_reply(text);
            if (!d) return false;
            target = *d;
        } else {
            target = T(text);
        }
        return true;
    }
};

/// Reads a reply letter into an enumerator, exactly and case-sensitively.
template <class E>
struct enum_validator {
    std::unordered_map<std::string, E> values;
    bool operator()(std::string_view text, E& target) const {
        const auto it = values.find(std::string(text));
        if (it == values.end()) return false;
        target = it->second;
        return true;
    }
};

/// The input mode letters "s", "m", "l", "r".
enum_validator<audio_mode_t> audio_mode_validator();

/// A zone query ("Z{n}BRG?;" and the like) that stores the verified reply's
/// value in one field of a zone record, which must outlive the command. A
/// value the validator refuses rejects the reply and leaves the field alone.
template <class T, class V>
class rzn_value_checker_command final : public basic_command {
public:
    rzn_value_checker_command(std::string name, std::string mnemonic, T& target, V validator)
        : basic_command(pure_query, 0, std::move(name), std::move(mnemonic)),
          target_(&target),
          validator_(std::move(validator)) {}

    VGR verify_getter(std::string_view message) override {
        const VGR verdict = basic_command::verify_getter(message);
        if (verdict != VGR::verified) return verdict;
        return validator_(result(), *target_) ? VGR::verified : VGR::rejected;
    }

private:
    T* target_;
    V validator_;
};

/// A query of "IDS" whose verified reply runs an action; the action's false
/// rejects the reply.
class action_command final : public basic_command {
public:
    using action = std::function<bool(std::string_view value)>;
    action_command(std::string name, action act);
    VGR verify_getter(std::string_view message) override;

private:
    action action_;
};

/// Appends the six configuration queries of a zone ("Z{n}BSUB" only for an
/// even `zone_index`: the odd zones have no subwoofer bridge of their own).
void add_zone_checks(basic_pcommand_generator& generator, zone_t& zone);

/// The sweep of one channel code in zone `zone_number` ("Z{n}VYKCRP" with
/// the code in upper-case hexadecimal); code 0 stops it and then waits two
/// seconds for the tone to end.
std::unique_ptr<basic_pcommand_generator> measure_impl(std::uint64_t zone_number, unsigned channel_code,
                                                       std::string_view speaker_name);

/// The full measurement's sweep through Left, Right, Subwoofer or None of the
/// measured zone; null for any other speaker.
std::unique_ptr<basic_command_generator> sweep_commands(const measurement_context_implementation& context,
                                                        const speaker* spkr);

/// Entering (power, exclusive control, correction and processing off when
/// switching) or leaving measurement mode in the measured zone; without a
/// context every zone is powered and control is taken as "CTRL0".
std::unique_ptr<basic_command_generator> measurement_mode_commands(
    bool enter, bool switch_correction, const measurement_context_implementation* context);

}  // namespace vyk::rzn_internal
