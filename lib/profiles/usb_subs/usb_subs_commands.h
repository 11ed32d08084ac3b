#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "device/commands/command.h"
#include "device/commands/command_generators.h"
#include "device/measurement_context.h"
#include "device/quick_measurement_context.h"
#include "model/speaker.h"
#include "profiles/shared/subwoofer_contexts.h"

// The command layer of the older USB subwoofers. They have no text protocol
// of their own: the USB subwoofer adapter sends the short letter commands,
// turns the tagged texts ("<GET>", "<RAW_SEND>", ...) into transfers or
// replies it makes up, and the ordinary command engine drives the rest.
namespace vyk::usb_subs_detail {

/// A letter command: the device acknowledges the setter with an empty
/// message, and the getter (usually "<GET>", answered by the adapter with the
/// last text it sent) must echo the setter without its ";".
class CommandHelper final : public command {
public:
    CommandHelper(std::string setter, std::string getter, std::string name);

    command_message setter() const override;
    command_message getter() const override;
    VSR verify_setter(std::string_view message) override;
    VGR verify_getter(std::string_view message) override;
    std::string_view result() const override { return {}; }
    std::string_view name() const override { return name_; }

private:
    std::string setter_;
    std::string getter_;
    std::string name_;
};

/// A letter command read back by a query: any other read-back than the
/// expected one sends the setter again.
class expected_result_command_helper final : public command {
public:
    expected_result_command_helper(std::string setter, std::string getter, std::string expected, std::string name);

    command_message setter() const override;
    command_message getter() const override;
    VSR verify_setter(std::string_view message) override;
    VGR verify_getter(std::string_view message) override;
    std::string_view result() const override { return {}; }
    std::string_view name() const override { return name_; }

private:
    std::string setter_;
    std::string getter_;
    std::string expected_;
    std::string name_;
};

/// A query that lets the list step over its next command: answered with the
/// skip value it moves the running generator one further (when a command
/// follows), answered with the accepted value it just passes. Any other
/// message is left to the engine, which waits until the timeout.
class verify_and_skip_next_if_not_equal final : public command {
public:
    verify_and_skip_next_if_not_equal(basic_pcommand_generator* generator, std::string getter, std::string skip,
                                      std::string accepted, std::string name);

    command_message setter() const override;
    command_message getter() const override;
    VSR verify_setter(std::string_view message) override;
    VGR verify_getter(std::string_view message) override;
    std::string_view result() const override { return {}; }
    std::string_view name() const override { return name_; }

private:
    basic_pcommand_generator* generator_;
    std::string setter_;
    std::string getter_;
    std::string skip_;
    std::string accepted_;
    std::string name_;
};

inline constexpr std::int64_t command_timeout_ms = 5000;

/// The states the device is asked to report (and so to take) at the end of a
/// sequence.
enum class usb_subs_state {
    verify_after_upload,
    verify_after_leaving_measurement,
    verify_after_erase,
    mute,
    chirp,
    chirp_with_correction,
};

/// Where the coefficient image goes in the device and how large it is.
struct usb_subs_memory_layout {
    std::uint32_t image_size;
    std::uint32_t h;
    std::uint32_t s;
    std::uint32_t a;
};

inline constexpr usb_subs_memory_layout layout_a{512, 0, 112, 0};
inline constexpr usb_subs_memory_layout layout_b{224, 0, 30, 256};

void add_state_request(basic_pcommand_generator& generator, usb_subs_state state);

/// Twice the "V2;" skip check and "b;": a device already in programming mode
/// answers with its boot-loader identity and gets no "b;".
void add_enter_programming_mode(basic_pcommand_generator& generator, const std::string& firmware_identity,
                                const std::string& boot_loader_identity);

/// The skip check, "B;" and then the state request: a device already in
/// normal operation gets no "B;" but still the request.
void add_return_to_normal_operation(basic_pcommand_generator& generator, const std::string& firmware_identity,
                                    const std::string& boot_loader_identity, usb_subs_state state);

/// "h", "s" (lower case), "a" (half the value), each read back, then "M;"
/// unless the layout is the 512-byte one at a = 0.
void add_layout_commands(basic_pcommand_generator& generator, const usb_subs_memory_layout& layout);

/// The announced transfer size, in 16-bit words.
void add_upload_count(basic_pcommand_generator& generator, std::uint32_t image_size);

/// "VYK on": the subwoofer swept with its stored correction switched on.
const basic_speaker* usb_subs_hacked_asic_speaker();

/// The family's own measurement context: the subwoofer slots shared with the
/// powered subwoofers, no sweep level (a set offset is dropped), and equal
/// only to a context of this family with the same number of positions.
class measurement_context_implementation final : public subwoofer_measurement_context {
public:
    explicit measurement_context_implementation(std::size_t positions) { positions_ = positions; }

    std::unique_ptr<measurement_context> clone() const override;
    bool equals(const measurement_context& other) const override;
};

std::unique_ptr<measurement_context> make_measurement_context(std::size_t positions);
/// Reads "num_pos" (5 when missing, else 1 to 20: position_count_from_json)
/// and nothing else.
std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j);
/// {"version": 1, "num_pos"}; `context` must come from this family
/// (std::bad_cast otherwise).
void write_measurement_context(nlohmann::json& j, const measurement_context& context);

class quick_measurement_context_implementation final : public quick_measurement_context {
public:
    std::vector<const speaker_profile*> speaker_profiles() const override;
    bool has_level_offset(const speaker_profile* /*profile*/) const override { return false; }
    double level_offset(bool /*with_correction*/, const speaker_profile* /*profile*/,
                        const speaker* /*spkr*/) const override {
        return 0.0;
    }
    /// "Subwoofer", then "VYK on".
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    /// "None": mute; "Subwoofer": the chirp, with the correction when
    /// `with_correction` is set; "VYK on": the chirp with the correction (the
    /// tool lists it, so it must be able to play it); any other: null.
    std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                      const speaker* spkr) const override;
    /// Mute.
    std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                        const speaker_profile* profile) const override;
    /// The state request after leaving a measurement.
    std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                        const speaker_profile* profile) const override;
};

}  // namespace vyk::usb_subs_detail
