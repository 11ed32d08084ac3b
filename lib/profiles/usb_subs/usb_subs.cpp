/*
 * Defines the USB subwoofer target profiles and how a correction reaches them. Each profile is
 * built from a row holding a brand, a model code, a display name, loader and main identities, and
 * a memory layout; it measures one subwoofer in one memory at one sampling rate. An upload takes
 * the Profile 1 subwoofer filter and turns it into a fixed-point image whose last four bytes hold
 * a CRC. That image is wrapped with a second CRC into a RAW_SEND text and sent after entering
 * programming mode and before returning to normal operation. Erasing sends an all-0xFF image in
 * the same way. The profiles are static and are built on the first call of usb_subs_profiles.
 */
#include "profiles/usb_subs/usb_subs.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "device/commands/crc32_mpeg2.h"
#include "device/commands/hex_text.h"
#include "device/filter_conversions.h"
#include "device/models/model_codes.h"
#include "device/models/usb_device_table.h"
#include "device/property_builders.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "model/version.h"

namespace vyk {
namespace {

using namespace usb_subs_detail;

// Each section takes 16 bytes: the numerators b2, b1 and b0 at offsets 0, 2 and 4, the negated
// shift at 6, then two denominator words at 8 and 12.
constexpr std::size_t section_bytes = 16;
constexpr double numerator_scale = 32767.0;

// Little-endian: 0x1234 is stored as the bytes 34 12.
void put_u16_le(std::vector<std::uint8_t>& image, std::size_t at, std::uint16_t value) {
    image[at] = static_cast<std::uint8_t>(value & 0xFF);
    image[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The device reads a denominator word as two 16-bit halves, high half first.
void put_half_swapped(std::vector<std::uint8_t>& image, std::size_t at, std::int32_t word) {
    // For example, 0x12345678 is stored as the bytes 34 12 78 56.
    const auto w = static_cast<std::uint32_t>(word);
    put_u16_le(image, at, static_cast<std::uint16_t>(w >> 16));
    put_u16_le(image, at + 2, static_cast<std::uint16_t>(w & 0xFFFF));
}

void write_section(std::vector<std::uint8_t>& image, std::size_t at, const biquad_t& section) {
    // The 32-bit encoding picks the shift and the denominator words exactly
    // as this image needs them; only the numerator goes into 16 bits here.
    const fixed_point_biquad_t words = biquad_to_fixed_point(section);
    const int shift = words[3];
    const auto numerator = [shift](double b) {
        // A numerator is divided by 2^(shift+1) and scaled to 16 bits: with a shift of 1, b = 2.0
        // gives 2/4 * 32767 = 16383.5 before to_device_word.
        return static_cast<std::uint16_t>(to_device_word<std::int16_t>(std::ldexp(b, -(shift + 1)) * numerator_scale));
    };
    put_u16_le(image, at, numerator(section.b2));
    put_u16_le(image, at + 2, numerator(section.b1));
    put_u16_le(image, at + 4, numerator(section.b0));
    // The shift is stored negated as a 16-bit two's-complement value: a shift of 2 is stored as
    // 0xFFFE.
    put_u16_le(image, at + 6, static_cast<std::uint16_t>(static_cast<std::int16_t>(-shift)));
    put_half_swapped(image, at + 8, words[5]);
    put_half_swapped(image, at + 12, words[4]);
}

// The display name of a model as the USB device table lists it.
std::string usb_name_of(const char* code) {
    // A code with no row throws std::invalid_argument. The rows are built inside
    // usb_subs_profiles, so the throw comes out of its first call.
    for (const auto& entry : mini_pals::discovery_and_connection::usb_device_table()) {
        if (entry.model_code == code) return entry.display_name;
    }
    throw std::invalid_argument(fmt::format("no USB device table row for {}", code));
}

usb_subs::row make_row(int brand, const char* code, const usb_subs_memory_layout& layout) {
    // What the device answers to "V2;": its code with the running program.
    return {brand, code, usb_name_of(code), fmt::format("{} loader", code), fmt::format("{} main", code), &layout};
}

}  // namespace

namespace usb_subs_detail {

// One memory, one speaker, one sampling rate and one combination, with up to 10 filters between 15
// and 400 Hz. This matches the single filter that upload_filter reads.
profile_dsp_parameters make_parameters() {
    profile_dsp_parameters p;
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    p.sweep_start_hz = 12.451171875;
    p.sweep_end_hz = 23121.826171875;
    p.level_mode = 0;
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 1.0;
    p.reference_speakers = {speakers::subwoofer()};
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 400.0;
    p.filter_count = 10;
    p.reserved_flag = false;
    p.supports_phase_filter = false;
    p.sampling_frequencies = {sampling_frequencies::khz_3()};
    p.speaker_profiles = {speaker_profiles::profile_1()};
    p.speakers = {speakers::subwoofer()};
    p.speaker_combinations = {speaker_combinations::subwoofers()};
    return p;
}

// Only Profile 1, the subwoofer and the khz_3 rate are read. Any missing level of the lookup
// throws std::out_of_range.
const filter_set_t& upload_filter(const profile_filter_sets& filters) {
    const auto* by_speaker = filters.find(speaker_profiles::profile_1());
    const auto* by_rate = by_speaker ? by_speaker->find(speakers::subwoofer()) : nullptr;
    const filter_set_t* filter = by_rate ? by_rate->find(sampling_frequencies::khz_3()) : nullptr;
    if (filter == nullptr) throw std::out_of_range("container does not have an element with the specified key");
    return *filter;
}

std::vector<std::uint8_t> make_image(const usb_subs_memory_layout& layout, const filter_set_t& filter) {
    // The gain rides on the last numerator, and a section past the image
    // would overwrite its CRC or the memory after it: both are refused.
    if (filter.sections.empty()) throw std::out_of_range("a correction needs at least one section");
    if (filter.sections.size() > image_sections(layout.image_size)) {
        throw std::out_of_range(fmt::format("{} sections do not fit an image of {} bytes", filter.sections.size(),
                                            layout.image_size));
    }
    // A copy, so the request is unchanged. The full gain, with no cap, is folded into the last
    // section's numerators.
    std::vector<biquad_t> sections = filter.sections;
    sections.back().b0 *= filter.gain;
    sections.back().b1 *= filter.gain;
    sections.back().b2 *= filter.gain;

    // Bytes that no section covers stay 0xFF; for example, 10 sections fill only the first 160
    // bytes.
    std::vector<std::uint8_t> image(layout.image_size, 0xFF);
    for (std::size_t i = 0; i < sections.size(); ++i) write_section(image, i * section_bytes, sections[i]);
    // The CRC covers every byte before the last four and is stored little-endian in those four
    // bytes.
    const std::size_t crc_at = image.size() - 4;
    write_u32_le(image, crc_at, crc32_msb_first(std::span(image.data(), crc_at)));
    return image;
}

// A second CRC, over the whole image including its own CRC, is appended. The length is written as
// four uppercase hex digits: a 1024-byte image gives a 1028-byte block and "0404", followed by the
// hex text of the block.
std::string raw_send_text(const std::vector<std::uint8_t>& image) {
    std::vector<std::uint8_t> block = image;
    block.resize(image.size() + 4);
    write_u32_le(block, image.size(), crc32_msb_first(image));
    return fmt::format("<RAW_SEND>{:04X}{};", block.size(), hex_text::encode_upper(block));
}

}  // namespace usb_subs_detail

// The layout pointer is kept, not copied, so the layout must outlive the profile; the rows refer
// to layout_a and layout_b.
usb_subs::usb_subs(row r)
    : parameter_block_profile(nullptr, r.brand, std::move(r.model_code), std::move(r.model_name), make_parameters()),
      boot_loader_identity_(std::move(r.boot_loader_identity)),
      firmware_identity_(std::move(r.firmware_identity)),
      layout_(r.layout) {}

std::unique_ptr<measurement_context> usb_subs::read_measurement_context(const nlohmann::json& j) const {
    return usb_subs_detail::read_measurement_context(j);
}

void usb_subs::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    usb_subs_detail::write_measurement_context(j, context);
}

// No commands are needed before measuring; the context starts at the default positions.
std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>>
usb_subs::pre_measurement_commands() const {
    return {std::make_unique<basic_pcommand_generator>(),
            make_measurement_context(single_profile_measurement_context::default_positions)};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
usb_subs::pre_quick_measurement_commands() const {
    return {std::make_unique<basic_pcommand_generator>(), std::make_unique<quick_measurement_context_implementation>()};
}

// Maps the speaker to a device state: none gives mute, the subwoofer gives chirp, and the
// usb_subs_hacked_asic_speaker gives chirp_with_correction. Any other speaker gets nullptr. The
// context and the stop flag are not used.
std::unique_ptr<command_generator> usb_subs::sweep_commands(const measurement_context& /*context*/,
                                                            const speaker* spkr, bool /*stop*/) const {
    usb_subs_state state{};
    if (spkr == speakers::none()) {
        state = usb_subs_state::mute;
    } else if (spkr == speakers::subwoofer()) {
        state = usb_subs_state::chirp;
    } else if (spkr == usb_subs_hacked_asic_speaker()) {
        state = usb_subs_state::chirp_with_correction;
    } else {
        return nullptr;
    }
    auto generator = std::make_unique<basic_pcommand_generator>();
    add_state_request(*generator, state);
    return generator;
}

// Both directions go through the return to normal operation: entering ends in mute, and leaving
// ends in verify_after_leaving_measurement.
std::unique_ptr<command_generator> usb_subs::measurement_mode_commands(bool enter, bool /*switch_correction*/,
                                                                       const measurement_context* /*context*/) const {
    auto generator = std::make_unique<basic_pcommand_generator>();
    add_return_to_normal_operation(*generator, firmware_identity_, boot_loader_identity_,
                                   enter ? usb_subs_state::mute : usb_subs_state::verify_after_leaving_measurement);
    return generator;
}

// The order is fixed: enter programming mode, send the layout, send the upload count of
// image_size, send the block, program the coefficients, then return to normal operation in
// final_state. The block and the programming command are each paired with the "<GET>" text.
std::unique_ptr<command_generator> usb_subs::image_commands(const std::vector<std::uint8_t>& image,
                                                            usb_subs_state final_state) const {
    auto generator = std::make_unique<basic_pcommand_generator>();
    add_enter_programming_mode(*generator, firmware_identity_, boot_loader_identity_);
    add_layout_commands(*generator, *layout_);
    add_upload_count(*generator, layout_->image_size);
    generator->add(std::make_unique<CommandHelper>(raw_send_text(image), "<GET>", "Sending block"));
    generator->add(std::make_unique<CommandHelper>("m;", "<GET>", "Programming coefficients"));
    add_return_to_normal_operation(*generator, firmware_identity_, boot_loader_identity_, final_state);
    return generator;
}

std::unique_ptr<command_generator> usb_subs::upload_commands(const measurement_context& /*context*/,
                                                             const upload_request& request) const {
    return image_commands(make_image(*layout_, upload_filter(request.filters)), usb_subs_state::verify_after_upload);
}

// The erase image gets no CRC written into it, unlike make_image; raw_send_text still appends its
// own CRC.
std::unique_ptr<command_generator> usb_subs::erase_commands() const {
    return image_commands(std::vector<std::uint8_t>(layout_->image_size, 0xFF), usb_subs_state::verify_after_erase);
}

std::vector<std::string> usb_subs::property_names() const {
    return {"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"};
}

// Every answer is fixed, and no device command is sent. Any name other than these three gives
// nullptr.
std::shared_ptr<target_property> usb_subs::lookup_property(std::string_view name) const {
    if (name == "vyk_eq") return make_static_bool_property("vyk_eq", false, true);
    if (name == "vyk_val") return make_static_bool_property("vyk_val", true, false);
    if (name == "firmware_version") return make_static_property("firmware_version", version_t::parse("0.0.1"), false);
    return nullptr;
}

// The rows and the list are function-local statics, so they are built once, on the first call,
// with thread-safe initialization. The list holds pointers into rows, which stay valid for the
// whole program.
const std::vector<const target_profile*>& usb_subs_profiles() {
    namespace codes = model_codes;
    constexpr int strandel = 2;
    constexpr int pellorwinde = 1;
    const auto& a = layout_a;
    const auto& b = layout_b;
    static const usb_subs rows[] = {
        // The 8-inch models and the first two 10-inch ones have the small
        // coefficient memory.
        usb_subs(make_row(strandel, codes::usb8, b)),
        usb_subs(make_row(strandel, codes::usb8a, b)),
        usb_subs(make_row(strandel, codes::usb8b, b)),
        usb_subs(make_row(strandel, codes::usb8c, b)),
        usb_subs(make_row(strandel, codes::usb8d, b)),
        usb_subs(make_row(strandel, codes::usb8e, b)),
        usb_subs(make_row(strandel, codes::usb10, b)),
        usb_subs(make_row(strandel, codes::usb10a, b)),
        usb_subs(make_row(strandel, codes::usb10b, a)),
        usb_subs(make_row(strandel, codes::usb10c, a)),
        usb_subs(make_row(strandel, codes::usb10d, a)),
        usb_subs(make_row(strandel, codes::usb10e, a)),
        usb_subs(make_row(strandel, codes::usb12, a)),
        usb_subs(make_row(strandel, codes::usb12a, a)),
        usb_subs(make_row(strandel, codes::usb12b, a)),
        usb_subs(make_row(strandel, codes::usb12c, a)),
        usb_subs(make_row(strandel, codes::usb12d, a)),
        usb_subs(make_row(strandel, codes::usb12e, a)),
        usb_subs(make_row(strandel, codes::usb15, a)),
        usb_subs(make_row(strandel, codes::usb15a, a)),
        usb_subs(make_row(strandel, codes::usb15b, a)),
        usb_subs(make_row(pellorwinde, codes::pwusb12, a)),
    };
    // The pointers keep the order of rows, so the pwusb12 model comes last.
    static const std::vector<const target_profile*> list = [] {
        std::vector<const target_profile*> out;
        for (const auto& profile : rows) out.push_back(&profile);
        return out;
    }();
    return list;
}

}  // namespace vyk
