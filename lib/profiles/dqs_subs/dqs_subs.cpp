/*
 * Turns each catalog row into one immutable powered subwoofer profile whose firmware manager, DSP
 * parameter block and command lists depend on whether the model has the extended or the plain DSP.
 * A row's display name and packed product id come from the USB device table by model code, so a
 * code missing there throws while the static rows are built. Every command method returns a fresh
 * generator; measurement mode entry takes exclusive control and powers on before sweeps. An upload
 * turns the request's filter sets into a coefficient image laid out profile by sampling frequency
 * by speaker.
 */
#include "profiles/dqs_subs/dqs_subs.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/filter_conversions.h"
#include "device/models/model_codes.h"
#include "device/models/usb_device_table.h"
#include "device/property_builders.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "model/version.h"
#include "profiles/dqs_subs/dqs_subs_contexts.h"
#include "profiles/shared/powered_speaker_properties.h"
#include "profiles/shared/program_blocks.h"
#include "profiles/shared/subwoofer_contexts.h"

namespace vyk {
namespace {

using namespace dqs_subs_detail;

// Passed as the firmware manager's variant: extended rows use this one, plain rows the other.
constexpr std::uint32_t extended_variant = 4;
constexpr std::uint32_t plain_variant = 2;

// Commands run before a firmware update: exclusive control first, then power-on. The second slot
// is left null, and each call makes a new update context.
firmware_manager::setup update_setup() {
    auto before = std::make_unique<basic_command_generator>();
    before->add(0, "Acquiring exclusive control...", "CTRL", "1");
    before->add(*make_power_on_command());
    return {std::move(before), nullptr, std::make_unique<firmware_update_context>()};
}

// The version is parsed before the file name is built, so a malformed row version throws here
// while the row's profile is constructed. For example, a row named by code c at "1.1.378" gets the
// file "c v1.1.378.upd".
std::unique_ptr<base_firmware_manager> make_fw_manager(const dqs_subs::row& r) {
    const version_t file_version = version_t::parse(r.version);
    const std::string& base = r.firmware_file_by_model_name ? r.model_name : r.model_code;
    std::string file_name =
        fmt::format("{} v{}.{}.{}.upd", base, file_version.major, file_version.minor, file_version.build);
    return std::make_unique<base_firmware_manager>(version_t::parse("0.2.0"), std::move(file_name), file_version,
                                                   r.variant, r.product_id, 128, update_setup, batching_options{});
}

// A flat filter of `sections` default biquads, standing in for an unmeasured slot so that the
// image keeps its fixed size.
filter_set_t pass_through(std::size_t sections) {
    filter_set_t f;
    f.sections.assign(sections, biquad_t{});
    return f;
}

program_block_framing framing(bool extended_dsp) {
    program_block_framing f;
    f.header_length = 12;
    f.encoding = section_encoding::b(extended_dsp ? extended_scale : plain_scale);
    return f;
}

// The image is sized up front as profiles × rates × speakers × filter_count × section bytes. With
// the single profile, rate and speaker of make_parameters, that is 15 sections for the extended
// DSP and 10 for the plain. The loop order fixes the layout, so it must match what the device
// reads.
coefficient_image build_image(const profile_dsp_parameters& parameters, bool extended_dsp,
                              const profile_filter_sets& filters, const profile_flags& profile_enables) {
    const auto n = static_cast<std::size_t>(parameters.filter_count);
    const auto f = framing(extended_dsp);
    coefficient_image image(f, parameters.speaker_profiles.size() * parameters.sampling_frequencies.size() *
                                   parameters.speakers.size() * n * f.encoding.section_bytes());
    for (const auto* listed : parameters.speaker_profiles) {
        const speaker_profile* profile = listed;
        // A disabled profile still fills its slot, but with the first listed profile's filters.
        // at() throws std::out_of_range for a profile missing from the enables.
        if (!profile_enables.at(profile)) {
            profile = parameters.speaker_profiles.front();
        }
        for (const auto* rate : parameters.sampling_frequencies) {
            for (const auto* spkr : parameters.speakers) {
                // A missing profile/speaker entry or a missing rate both fall back to the
                // pass-through filter.
                const auto* by_rate = find_nested(filters, profile, spkr);
                const filter_set_t* found = by_rate ? by_rate->find(rate) : nullptr;
                const filter_set_t filter = found ? *found : pass_through(n);
                // A measured filter with the wrong section count would shift every later slot, so
                // it is rejected instead of padded or cut.
                if (filter.sections.size() != n) {
                    throw std::runtime_error("Critical internal error, EQ capability mismatch");
                }
                // The extended DSP uses the limited gain spread, the plain one the unlimited
                // spread.
                const auto sections = extended_dsp ? distribute_gain_over_biquads_limited(filter)
                                                   : distribute_gain_over_biquads(filter);
                for (const auto& section : sections) {
                    image.append(section);
                }
            }
        }
    }
    return image;
}

// The display name and the firmware product id (vendor id above, product id
// below) of a model, as the USB device table lists it.
struct usb_identity {
    std::string name;
    std::uint32_t product_id;
};

// A linear search where the first matching code wins. The vendor id fills the upper 16 bits, so
// vendor 0x1234 with product 0x5678 packs to 0x12345678.
usb_identity identity_of(const char* code) {
    for (const auto& entry : mini_pals::discovery_and_connection::usb_device_table()) {
        if (entry.model_code == code) {
            return {entry.display_name,
                    (static_cast<std::uint32_t>(entry.vendor_id) << 16) | static_cast<std::uint32_t>(entry.product_id)};
        }
    }
    throw std::invalid_argument(fmt::format("no USB device table row for {}", code));
}

// `extended`, `touch` and `by_name` become extended_dsp, has_touch_panel_lockout and
// firmware_file_by_model_name, in that order.
dqs_subs::row make_row(int brand, const char* code, std::uint32_t variant, std::string_view version, bool extended,
                       bool touch, bool by_name) {
    auto id = identity_of(code);
    return {id.product_id, brand, code, std::move(id.name), variant, version, extended, touch, by_name};
}

}  // namespace

namespace dqs_subs_detail {

// The sweep bounds scale by 48000/65536 = 0.732421875. The start is 17 × that ≈ 12.45 Hz. The end
// is 680 × that ≈ 498.05 Hz for the plain DSP, or 31569 × that ≈ 23121.83 Hz for the extended one.
profile_dsp_parameters make_parameters(bool extended_dsp) {
    profile_dsp_parameters p;
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    p.sweep_start_hz = 17.0 * 48000.0 / 65536.0;
    p.sweep_end_hz = (extended_dsp ? 31569.0 : 680.0) * 48000.0 / 65536.0;
    p.level_mode = 0;
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 1.0;
    p.reference_speakers = {speakers::subwoofer()};
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 400.0;
    // build_image requires every filter to have exactly this many sections.
    p.filter_count = extended_dsp ? 15 : 10;
    p.reserved_flag = !extended_dsp;
    p.supports_phase_filter = false;
    // Only one rate is listed, so each speaker has one slot per profile in the image.
    p.sampling_frequencies = {extended_dsp ? sampling_frequencies::khz_48() : sampling_frequencies::khz_46_875()};
    p.speaker_profiles = {speaker_profiles::profile_1()};
    p.speakers = {speakers::subwoofer()};
    p.speaker_combinations = {speaker_combinations::subwoofers()};
    return p;
}

// Exposes the bytes of the same image that upload_commands turns into commands.
std::vector<std::uint8_t> make_image(const profile_dsp_parameters& parameters, bool extended_dsp,
                                     const profile_filter_sets& filters, const profile_flags& profile_enables) {
    return build_image(parameters, extended_dsp, filters, profile_enables).take();
}

}  // namespace dqs_subs_detail

// The firmware manager is built from the row before the base class takes it, and the parameter
// block is chosen by the row's DSP generation.
dqs_subs::dqs_subs(const row& r)
    : parameter_block_profile(make_fw_manager(r), r.brand, r.model_code, r.model_name,
                              make_parameters(r.extended_dsp)),
      extended_dsp_(r.extended_dsp),
      has_touch_panel_lockout_(r.has_touch_panel_lockout) {}

// The DSP generation comes from this profile, never from the JSON.
std::unique_ptr<measurement_context> dqs_subs::read_measurement_context(const nlohmann::json& j) const {
    return measurement_context_implementation::from_json(j, extended_dsp_);
}

void dqs_subs::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    // The reference dynamic_cast throws std::bad_cast for a context of another type.
    j = dynamic_cast<const measurement_context_implementation&>(context).to_json();
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>>
dqs_subs::pre_measurement_commands() const {
    // Power-on is the only command here. The new context starts with the default position count
    // and a 0 dB offset.
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(make_power_on_command());
    return {std::move(generator), std::make_unique<measurement_context_implementation>(
                                      single_profile_measurement_context::default_positions, extended_dsp_, 0.0)};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
dqs_subs::pre_quick_measurement_commands() const {
    // The context is made before the generator because the correction check writes into its
    // correction_valid field. Moving the unique_ptr into the pair keeps the object at the same
    // address.
    auto context = std::make_unique<quick_measurement_context_implementation>(extended_dsp_);
    auto generator = std::make_unique<basic_pcommand_generator>();
    if (extended_dsp_) {
        add_correction_check(*generator, context->correction_valid);
    }
    generator->add(make_power_on_command());
    return {std::move(generator), std::move(context)};
}

std::unique_ptr<command_generator> dqs_subs::sweep_commands(const measurement_context& /*context*/,
                                                            const speaker* spkr, bool stop) const {
    // Stop and a null speaker both map to "None", which sends "0". Only "None" and "Subwoofer"
    // produce commands.
    if (stop || spkr == nullptr) spkr = speakers::none();
    const char* value = nullptr;
    if (spkr == speakers::none()) {
        value = "0";
    } else if (spkr == speakers::subwoofer()) {
        value = "1";
    } else {
        return nullptr;
    }
    auto generator = std::make_unique<basic_command_generator>();
    if (!extended_dsp_) {
        // The plain DSP has no level of its own to keep: every start and stop
        // sets it to 0 dB.
        generator->add(0, fmt::format("Setting calibration levle to {} dB", 0), "VYKCLS", fmt::format("{}", 0));
    }
    generator->add(0, fmt::format("Starting the VYK sweep for speaker '{}'", spkr->name()), "VYKCRP", value);
    return generator;
}

// Sent the same way for both DSP generations: level −20 dB, then the sweep on the subwoofer ("1").
std::unique_ptr<command_generator> dqs_subs::calibration_sweep_commands() const {
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(0, fmt::format("Setting calibration levle to {} dB", -20), "VYKCLS", fmt::format("{}", -20));
    generator->add(0, "Starting the VYK sweep for calibration", "VYKCRP", "1");
    return generator;
}

std::unique_ptr<command_generator> dqs_subs::power_on_commands() const { return make_power_on_generator(); }

// With switch_correction, entry turns the device's correction and processing off ("0"), the same
// values prepare_commands sends without correction.
std::unique_ptr<command_generator> dqs_subs::measurement_mode_commands(bool enter, bool switch_correction, const measurement_context* /*context*/) const {
    auto generator = std::make_unique<basic_command_generator>();
    if (!enter) {
        generator->add(0, "Releasing exclusive control...", "CTRL", "0");
        return generator;
    }
    generator->add(0, "Acquiring exclusive control...", "CTRL", "1");
    generator->add(*make_power_on_command());
    if (switch_correction) {
        generator->add(0, "Preparing for measurement...", "VYKMEN", "0");
        generator->add(0, "Preparing for measurement...", "VYKPRC", "0");
    }
    return generator;
}

std::unique_ptr<command_generator> dqs_subs::upload_commands(const measurement_context& /*context*/,
                                                             const upload_request& request) const {
    // Uses this profile's own parameter block, so the image size and layout follow its DSP
    // generation.
    return build_image(dsp_parameters(), extended_dsp_, request.filters, request.profile_enables).commands();
}

std::unique_ptr<command_generator> dqs_subs::erase_commands() const {
    return make_prgs1_erase_commands("Erasing VYK");
}

std::vector<std::string> dqs_subs::property_names() const {
    return {"vyk_eq",
            "vyk_val",
            "supports_vyk_mobile",
            "firmware_version",
            "master_volume",
            "vyk_eq",
            "tone_sweep_state",
            "tone_sweep_frequency",
            "listening_mode",
            "low_pass_state",
            "low_pass_frequency",
            "low_pass_order",
            "phase",
            "polarity",
            "lowbass",
            "friendly_name",
            "check_passcode",
            "passcode",
            "factory_defaults",
            "programmed_serial_number",
            "supports_touch_panel_lockout_as_of_version",
            "touch_panel_lockout",
            "uses_percent_volume"};
}

// Four names are answered here and the rest go to the shared powered speaker properties, whose
// flag is true for the plain DSP. "uses_percent_volume" reports extended_dsp_. Both touch panel
// names give null unless the row has the lockout, and among the rows only the "X" models set it.
std::shared_ptr<target_property> dqs_subs::lookup_property(std::string_view name) const {
    if (name == "uses_percent_volume") {
        return make_static_bool_property("uses_percent_volume", extended_dsp_, false);
    }
    if (name == "touch_panel_lockout") {
        return has_touch_panel_lockout_ ? make_flag_property("touch_panel_lockout", "SLO") : nullptr;
    }
    if (name == "supports_touch_panel_lockout_as_of_version") {
        return has_touch_panel_lockout_ ? make_static_property("supports_touch_panel_lockout_as_of_version",
                                                               version_t::parse("1.1.102"), false)
                                        : nullptr;
    }
    if (name == "check_passcode") {
        return make_passcode_state_property();
    }
    return make_powered_speaker_property(name, !extended_dsp_);
}

std::unique_ptr<auto_level_manager> dqs_subs::make_auto_level_manager(const measurement_context* /*context*/) const {
    // A plain DSP model gets no level manager; its sweeps run at the fixed level set in
    // sweep_commands.
    if (!extended_dsp_) return nullptr;
    return std::make_unique<dvl_subs_auto_level_manager>();
}

const std::vector<const target_profile*>& dqs_subs_profiles() {
    namespace codes = model_codes;
    constexpr int strandel = 2;
    constexpr int pellorwinde = 1;
    constexpr auto plain = plain_variant;
    constexpr auto extended = extended_variant;
    // Built on the first call, in array order. If identity_of throws, the exception leaves that
    // call and the static is not marked initialized, so the next call tries again.
    static const dqs_subs rows[] = {
        // Strandel, plain DSP
        dqs_subs(make_row(strandel, codes::dq8, plain, "0.2.7268", false, false, false)),
        dqs_subs(make_row(strandel, codes::dq10, plain, "0.2.7268", false, false, false)),
        dqs_subs(make_row(strandel, codes::dq12, plain, "0.2.7268", false, false, false)),
        dqs_subs(make_row(strandel, codes::dq15, plain, "0.2.7268", false, false, false)),
        dqs_subs(make_row(strandel, codes::dq18, plain, "0.2.7268", false, false, false)),
        // Strandel "X"
        dqs_subs(make_row(strandel, codes::dq10x, extended, "1.1.103", true, true, false)),
        dqs_subs(make_row(strandel, codes::dq12x, extended, "1.1.103", true, true, false)),
        dqs_subs(make_row(strandel, codes::dq15x, extended, "1.1.103", true, true, false)),
        // Pellorwinde, plain DSP
        dqs_subs(make_row(pellorwinde, codes::pws10, plain, "0.2.7268", false, false, false)),
        dqs_subs(make_row(pellorwinde, codes::pws12, plain, "0.2.7268", false, false, false)),
        dqs_subs(make_row(pellorwinde, codes::pws15, plain, "0.2.7268", false, false, false)),
        dqs_subs(make_row(pellorwinde, codes::pws18, plain, "0.2.7268", false, false, false)),
        // Pellorwinde "Reference"
        dqs_subs(make_row(pellorwinde, codes::pws10r, extended, "1.1.378", true, false, true)),
        dqs_subs(make_row(pellorwinde, codes::pws12r, extended, "1.1.378", true, false, true)),
        dqs_subs(make_row(pellorwinde, codes::pws15r, extended, "1.1.378", true, false, true)),
        dqs_subs(make_row(pellorwinde, codes::pws18r, extended, "1.1.378", true, false, true)),
        // Strandel "Reference"
        dqs_subs(make_row(strandel, codes::dq12r, extended, "1.1.378", true, false, true)),
        dqs_subs(make_row(strandel, codes::dq15r, extended, "1.1.378", true, false, true)),
        // development units
        dqs_subs(make_row(pellorwinde, codes::pwsdev1, extended, "0.0.0", true, false, false)),
        dqs_subs(make_row(pellorwinde, codes::pwsdev2, extended, "0.0.0", true, false, false)),
        dqs_subs(make_row(pellorwinde, codes::pwsdev3, extended, "0.0.0", true, false, false)),
        dqs_subs(make_row(pellorwinde, codes::pwsdev4, extended, "0.0.0", true, false, false)),
        dqs_subs(make_row(strandel, codes::dqdev1, extended, "0.0.0", true, false, false)),
        dqs_subs(make_row(strandel, codes::dqdev2, extended, "0.0.0", true, false, false)),
        dqs_subs(make_row(strandel, codes::dqdev3, extended, "0.0.0", true, false, false)),
        dqs_subs(make_row(strandel, codes::dqdev4, extended, "0.0.0", true, false, false)),
    };
    // Points into the static array, so the pointers stay valid until exit; the list is filled in
    // the array's own order.
    static const std::vector<const target_profile*> list = [] {
        std::vector<const target_profile*> out;
        for (const auto& profile : rows) out.push_back(&profile);
        return out;
    }();
    return list;
}

}  // namespace vyk
