/*
 * Builds the wireless-speaker profiles, which differ only in the single_unit flag, firmware
 * manager, brand and names. The flag picks the parameter block, speaker set, sweep codes and
 * pre-measurement queries. Measurement contexts, sweeps and uploads are delegated to the hx
 * helpers. measurement_mode_commands brackets a measurement with "CTRL" 1/0 and, when asked, with
 * "VYKEN" 0/1, using reply checks that accept both reply forms. hx_profiles creates the eight
 * models once and lists them.
 */
#include "profiles/hx/hx.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/models/model_codes.h"
#include "device/property_builders.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "model/version.h"
#include "profiles/hx/hx_contexts.h"
#include "profiles/hx/hx_upload.h"
#include "profiles/shared/program_blocks.h"

namespace vyk {
namespace {

constexpr int default_brand = 2;

// The device's correction switch answers either with its mnemonic or in the
// short form "VYK0"/"VYK1".
bool correction_off_reply(std::string_view reply, std::string_view /*setter*/) {
    // Used as add_checked's check: only the exact reply is compared, and the setter text is not
    // consulted.
    return reply == "VYK0" || reply == "VYKEN0";
}
bool correction_on_reply(std::string_view reply, std::string_view /*setter*/) {
    return reply == "VYK1" || reply == "VYKEN1";
}

}  // namespace

namespace hx {

profile_dsp_parameters make_parameters(bool single_unit) {
    profile_dsp_parameters p;
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    // Sweep limits are multiples of rate/length = 48000/65536 ≈ 0.732 Hz: 17 steps give
    // 12.451171875 Hz and 31569 steps give about 23121.83 Hz.
    p.sweep_start_hz = 17.0 * 48000.0 / 65536.0;
    p.sweep_end_hz = 31569.0 * 48000.0 / 65536.0;
    p.level_mode = 0;
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 1.0;
    p.min_eq_hz = 15.0;
    p.filter_count = 10;
    p.supports_correction = true;
    p.reserved_flag = false;
    p.supports_phase_filter = false;
    p.speaker_profiles = {speaker_profiles::profile_1()};
    // The single unit gets one speaker, only 48 kHz, and equalisation up to 200 Hz; the regular
    // models get both fronts plus the subwoofer, two rates, and up to 20 kHz.
    if (single_unit) {
        p.reference_speakers = {speakers::bass_tower()};
        p.max_eq_hz = 200.0;
        p.sampling_frequencies = {sampling_frequencies::khz_48()};
        p.speakers = {speakers::bass_tower()};
        p.speaker_combinations = {speaker_combinations::subwoofers()};
    } else {
        p.reference_speakers = {speakers::front_left(), speakers::front_right()};
        p.max_eq_hz = 20000.0;
        p.sampling_frequencies = {sampling_frequencies::khz_44_1(), sampling_frequencies::khz_48()};
        p.speakers = {speakers::front_left(), speakers::front_right(), speakers::subwoofer()};
        p.speaker_combinations = {speaker_combinations::subwoofers(), speaker_combinations::fronts()};
    }
    return p;
}

std::unique_ptr<base_firmware_manager> make_fw_manager(std::string firmware_name, std::uint32_t product_id,
                                                       std::string_view version) {
    // With version "1.6.6894" and name N the file is "N v1.6.6894.upd"; the manager's first
    // version stays 999.999.999 whatever the file's version is.
    const version_t file_version = version_t::parse(version);
    std::string file_name = fmt::format("{} v{}.{}.{}.upd", firmware_name, file_version.major, file_version.minor,
                                        file_version.build);
    // update_setup here is the hx one: it takes control before the transfer and sets no step after
    // it.
    return std::make_unique<base_firmware_manager>(version_t::parse("999.999.999"), std::move(file_name),
                                                   file_version, 2, product_id, 128, update_setup,
                                                   batching_options{});
}

}  // namespace hx

HxBase::HxBase(bool single_unit, std::unique_ptr<firmware_manager> firmware, int brand, std::string model_code,
               std::string model_name)
    : parameter_block_profile(std::move(firmware), brand, std::move(model_code), std::move(model_name),
                              hx::make_parameters(single_unit)),
      single_unit_(single_unit) {}

// name is copied into both the model code and the model name, so it is passed without std::move.
HxBase::HxBase(std::unique_ptr<firmware_manager> firmware, std::string name)
    : HxBase(false, std::move(firmware), default_brand, name, name) {}

const speaker* HxBase::lookup_speaker(std::string_view name) const {
    const speaker* found = base_target_profile::lookup_speaker(name);
    // Speakers are shared objects compared by pointer, so the subwoofer found by the base lookup
    // is swapped for the bass tower only on the single unit.
    if (single_unit_ && found == speakers::subwoofer()) {
        return speakers::bass_tower();
    }
    return found;
}

std::unique_ptr<measurement_context> HxBase::read_measurement_context(const nlohmann::json& j) const {
    return std::make_unique<hx::hx_measurement_context>(single_unit_, j);
}

void HxBase::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    j = dynamic_cast<const hx::hx_measurement_context&>(context).to_json();
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>>
HxBase::pre_measurement_commands() const {
    // The checkers keep a pointer to *context; moving the unique_ptr into the pair leaves the
    // object in place, so the caller must keep the returned context alive while the generator
    // runs.
    auto context = std::make_unique<hx::hx_measurement_context>(single_unit_);
    auto generator = std::make_unique<basic_pcommand_generator>();
    // SUB fills has_subwoofer, then LSR fills left and right; the single unit keeps its
    // constructor's values (woofer on, fronts off) and its generator stays empty.
    if (!single_unit_) {
        generator->add(std::make_unique<hx::subchecker_command>(*context));
        generator->add(std::make_unique<hx::lrchecker_command>(*context));
    }
    return {std::move(generator), std::move(context)};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
HxBase::pre_quick_measurement_commands() const {
    auto generator = std::make_unique<basic_command_generator>();
    if (!single_unit_) {
        // Only regular models are powered on first; the single unit's generator is empty.
        generator->add(0, "power on", "Z1POW", "1");
    }
    return {std::move(generator), std::make_unique<hx::quick_measurement_context_implementation>(single_unit_)};
}

std::unique_ptr<command_generator> HxBase::sweep_commands(const measurement_context& /*context*/, const speaker* spkr,
                                                          bool stop) const {
    // Stopping sends the sweep code for no speaker, whatever spkr is; the context argument is
    // unused.
    return hx::sweep_commands(single_unit_, stop ? speakers::none() : spkr);
}

std::unique_ptr<command_generator> HxBase::measurement_mode_commands(bool enter, bool switch_correction, const measurement_context* /*context*/) const {
    auto generator = std::make_unique<basic_command_generator>();
    if (enter) {
        generator->add(0, "Acquiring exclusive control...", "CTRL", "1");
        // Correction is turned off only after control is taken, and on leaving it is turned back
        // on before control is released.
        if (switch_correction) {
            generator->add_checked("Preparing for measurement...", "VYKEN", "0", correction_off_reply);
        }
    } else {
        if (switch_correction) {
            generator->add_checked("Turning VYK on...", "VYKEN", "1", correction_on_reply);
        }
        generator->add(0, "Releasing exclusive control...", "CTRL", "0");
    }
    return generator;
}

std::unique_ptr<command_generator> HxBase::upload_commands(const measurement_context& /*context*/,
                                                               const upload_request& request) const {
    return hx::upload_commands(dsp_parameters(), single_unit_, request);
}

std::unique_ptr<command_generator> HxBase::erase_commands() const { return make_prgs1_erase_commands("Erasing VYK"); }

std::vector<std::string> HxBase::property_names() const {
    // Each name here must have a branch in lookup_property, or that property resolves to null.
    return {"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"};
}

std::shared_ptr<target_property> HxBase::lookup_property(std::string_view name) const {
    if (name == "vyk_eq") {
        // A new object for each lookup, so its stored value is not shared between callers.
        return std::make_shared<vyken_target_property_boolean>();
    }
    if (name == "vyk_val") {
        return make_readonly_property("vyk_val", "VYKVAL", base_basic_property_impl::parse_bool);
    }
    if (name == "firmware_version") {
        return std::make_shared<basic_property_impl>("firmware_version", "IDS", base_basic_property_impl::parse_version,
                                                     basic_property_impl::shared_commands{},
                                                     basic_property_impl::shared_commands{});
    }
    if (name == "supports_vyk_mobile") {
        return make_static_bool_property("supports_vyk_mobile", true, false);
    }
    return nullptr;
}

const std::vector<const target_profile*>& hx_profiles() {
    namespace codes = model_codes;
    using hx::make_fw_manager;
    // Product ids 1 to 8 each appear once, and every model but the tower uses file version
    // 1.6.6894. Function-local statics are built on the first call, once even when calls run
    // concurrently.
    static const HxBase aria(make_fw_manager(codes::hx_aria, 3, "1.6.6894"), codes::hx_aria);
    static const HxBase aria_mini(make_fw_manager(codes::hx_aria_mini, 2, "1.6.6894"), codes::hx_aria_mini);
    static const HxBase amp(make_fw_manager(codes::hx_amp, 1, "1.6.6894"), codes::hx_amp);
    static const HxBase link(make_fw_manager(codes::hx_link, 5, "1.6.6894"), codes::hx_link);
    static const HxBase speaker_1(false, make_fw_manager(codes::pwhx01, 7, "1.6.6894"), 1, codes::pwhx01,
                                  "Wireless Speaker");
    static const HxBase amp_1(false, make_fw_manager(codes::pwha01, 6, "1.6.6894"), 1, codes::pwha01,
                              "Wireless Amplifier");
    static const HxBase link_1(false, make_fw_manager(codes::pwhl01, 8, "1.6.6894"), 1, codes::pwhl01,
                               "Wireless Link");
    // The only single-unit model, with brand 2 passed explicitly and its model code reused as its
    // name.
    static const HxBase tower(true, make_fw_manager(codes::hx_tower, 4, "0.1.9532"), 2, codes::hx_tower,
                              codes::hx_tower);
    static const std::vector<const target_profile*> list{&aria, &aria_mini, &amp,    &link,
                                                         &speaker_1, &amp_1, &link_1, &tower};
    return list;
}

}  // namespace vyk
