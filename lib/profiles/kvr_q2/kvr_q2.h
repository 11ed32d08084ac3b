#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profiles/shared/single_profile_context.h"

namespace vyk {

class sampling_frequency;

/// The device profile of the earlier receiver generation and of the compact
/// products built on its platform (log category "KVR"). One immutable object
/// per model, shared by all threads; every rule keys on the model type.
class kvr_q2_base final : public parameter_block_profile {
public:
    /// The name is the model code as well.
    kvr_q2_base(int model_type, int brand, std::string name);

    int model_type() const noexcept { return model_type_; }

    /// The envelope {"version", "type", "values"}. std::runtime_error
    /// "Invalid kvr q2 model type" for a context of another model; version 1
    /// or less gives the defaults; otherwise the values read (names left empty
    /// take their profile's default name) normalised. std::out_of_range when
    /// the values lack one of the model's profiles; what kvr_q2_context_json.cpp
    /// refuses (a count of positions outside 1 to 20, a name longer than
    /// longest_name bytes); the JSON library's errors for missing or mistyped
    /// members.
    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// `context` must be a q2 context (std::bad_cast otherwise).
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;

    /// Power on, enter VYK mode, the queries that fill the returned context,
    /// leave VYK mode. The context must outlive the list.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    /// Power on, enter VYK mode, the firmware and chirp offset queries that
    /// fill the returned context (which must outlive the list).
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    /// The start of the chirp through `spkr`, or its stop for "None" or `stop`.
    /// std::invalid_argument "invalid T specified" for a speaker the family has
    /// no channel for.
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    std::unique_ptr<command_generator> power_on_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction, const measurement_context* context) const override;
    /// The coefficient images of every profile page by page, their flash
    /// checks, then the assignments, names, group enables, crossovers, levels
    /// and calibration level (the compact products stop after the images), the
    /// upload time and name, and the validity. `context` must be a q2 context
    /// (std::bad_cast otherwise). Built whole before anything is sent:
    /// std::out_of_range for a profile missing from a table or for a
    /// coefficient that does not fit the device's word (naming profile,
    /// speaker and rate), for a crossover above 999 Hz and for a level, gain
    /// or reference level that is NaN or infinite (naming profile and
    /// speaker or group), std::logic_error for a filter set of another
    /// section count, std::invalid_argument for a speaker, combination or
    /// profile outside the family's tables.
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    /// Marks the stored correction invalid inside VYK mode.
    std::unique_ptr<command_generator> erase_commands() const override;
    /// The 137 keys read from every connected receiver.
    std::vector<std::string> property_names() const override;
    /// A new property for `name`, or empty for a key this model lacks.
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;
    /// The identity query.
    std::unique_ptr<command_generator> poke_commands() const override;

private:
    int model_type_;
};

namespace kvr_q2 {

/// The parameter block of a model type.
profile_dsp_parameters make_parameters(int model_type);

/// The two elevation sections of a Dolby height speaker at `rate`, scaled to
/// unit gain at 0 Hz on the last section; empty unless `wanted` or for a rate
/// without sections.
std::vector<double> kvr_dolby_height_filter(const sampling_frequency* rate, bool wanted);

}  // namespace kvr_q2

/// The eleven q2 profiles (static, built on first use, alive until exit) in
/// catalog order: the first series (types 8 to 10), the second series (0 to
/// 2), the processor (3), then the four compact products (4 to 7).
const std::vector<const target_profile*>& kvr_q2_profiles();

}  // namespace vyk
