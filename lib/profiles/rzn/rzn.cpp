/*
 * Implements the multi-zone amplifier profile by handing each request to the rzn_internal helpers
 * together with the model's zone flag. Stored contexts are turned into the helpers' zone view
 * through rzn_context, and the measurement contexts built here carry one record per zone. All four
 * models share one parameter block, and they are kept in static storage and listed in registration
 * order.
 */
#include "profiles/rzn/rzn.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "device/models/model_codes.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/rzn/rzn_commands.h"
#include "profiles/rzn/rzn_measurement_context.h"
#include "profiles/rzn/rzn_quick.h"
#include "profiles/rzn/rzn_upload.h"
#include "profiles/shared/identity_poke.h"

namespace vyk {
namespace rzn_internal {

// Fixed values shared by every model: one sampling rate, one speaker profile, three speakers and
// two combinations. The sweep ends are exact multiples of 48000/65536 Hz (0.732421875): 17 times
// for 12.451171875 and 31569 times for 23121.826171875.
profile_dsp_parameters make_parameters() {
    profile_dsp_parameters p;
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    p.sweep_start_hz = 12.451171875;
    p.sweep_end_hz = 23121.826171875;
    p.level_mode = 1;
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 2.0;
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 20000.0;
    p.filter_count = 10;
    p.supports_correction = true;
    p.reserved_flag = false;
    p.supports_phase_filter = true;
    p.sampling_frequencies = {sampling_frequencies::khz_48()};
    p.speaker_profiles = {speaker_profiles::profile_1()};
    p.speakers = {speakers::left(), speakers::right(), speakers::subwoofer()};
    p.speaker_combinations = {speaker_combinations::fronts(), speaker_combinations::subwoofers()};
    return p;
}

}  // namespace rzn_internal

// `z8` is the only per-model state; brand, code and name go to the base together with the shared
// parameter block.
rzn::rzn(int brand, std::string model_code, std::string model_name, bool z8)
    : parameter_block_profile(nullptr, brand, std::move(model_code), std::move(model_name),
                              rzn_internal::make_parameters()),
      z8_(z8) {}

// The zone flag is passed on so the stored context is read for this model's number of zones.
std::unique_ptr<measurement_context> rzn::read_measurement_context(const nlohmann::json& j) const {
    return rzn_internal::measurement_context_implementation::read(j, z8_);
}

void rzn::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    j = rzn_internal::rzn_context(context).to_json();
}

// One generator gathers the checks of every zone record in the new context, in record order. The
// context is returned alongside it so the replies can fill those records.
std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> rzn::pre_measurement_commands()
    const {
    auto context = std::make_unique<rzn_internal::measurement_context_implementation>(z8_);
    auto generator = std::make_unique<basic_pcommand_generator>();
    for (auto& zone : context->zones) rzn_internal::add_zone_checks(*generator, zone);
    return {std::move(generator), std::move(context)};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
rzn::pre_quick_measurement_commands() const {
    auto context = std::make_unique<rzn_internal::quick_measurement_context_implementation>(z8_);
    auto generator = context->zone_checks();
    return {std::move(generator), std::move(context)};
}

// A stop request and a null speaker both become speakers::none(), so the helper always receives a
// speaker and never null.
std::unique_ptr<command_generator> rzn::sweep_commands(const measurement_context& context, const speaker* spkr,
                                                       bool stop) const {
    return rzn_internal::sweep_commands(rzn_internal::rzn_context(context),
                                        stop || spkr == nullptr ? speakers::none() : spkr);
}

// dynamic_cast yields null both for a null pointer and for a context of another kind, and the
// helper receives that null.
std::unique_ptr<command_generator> rzn::measurement_mode_commands(bool enter, bool switch_correction,
                                                                  const measurement_context* context) const {
    return rzn_internal::measurement_mode_commands(
        enter, switch_correction, dynamic_cast<const rzn_internal::measurement_context_implementation*>(context));
}

std::unique_ptr<command_generator> rzn::upload_commands(const measurement_context& context,
                                                        const upload_request& request) const {
    // dsp_parameters() is the block built by make_parameters, so uploads use the same filter count
    // and limits as the rest of the profile.
    return rzn_internal::upload_commands(dsp_parameters(), rzn_internal::rzn_context(context), request);
}

std::unique_ptr<command_generator> rzn::erase_commands() const { return rzn_internal::erase_commands(z8_); }

std::vector<std::string> rzn::property_names() const { return rzn_internal::property_names(); }

std::shared_ptr<target_property> rzn::lookup_property(std::string_view name) const {
    return rzn_internal::lookup_property(name);
}

// A function-local static is built once, even when first reached from several threads, and is
// shared by all four models.
const auto_phase_manager* rzn::get_auto_phase_manager() const {
    static const rzn_internal::rzn_auto_phase_manager manager;
    return &manager;
}

// Returns null for a null context or one of another kind. The manager is built from a reference to
// `*own`, so the context has to outlive it.
std::unique_ptr<auto_level_manager> rzn::make_auto_level_manager(const measurement_context* context) const {
    const auto* own = dynamic_cast<const rzn_internal::measurement_context_implementation*>(context);
    if (own == nullptr) return nullptr;
    return std::make_unique<rzn_internal::rzn_auto_level_manager>(*own);
}

std::unique_ptr<command_generator> rzn::poke_commands() const { return make_identity_poke_commands(); }

// Each model is a function-local static, built on the first call. Brand 3 and brand 1 each have a
// 4-zone model (z8 false) and an 8-zone model (z8 true).
const std::vector<const target_profile*>& rzn_profiles() {
    namespace codes = model_codes;
    static const rzn rzn4(3, codes::rzn4, "RZN-4", false);
    static const rzn rzn8(3, codes::rzn8, "RZN-8", true);
    static const rzn pwz4(1, codes::pwz4, "Zone Amplifier 4", false);
    static const rzn pwz8(1, codes::pwz8, "Zone Amplifier 8", true);
    static const std::vector<const target_profile*> list{&rzn4, &rzn8, &pwz4, &pwz8};
    return list;
}

}  // namespace vyk
