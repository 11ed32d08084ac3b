/*
 * Builds everything one q4 correction upload sends: a binary coefficient image, the commands that
 * program it, and the per-profile settings. q4_coefficient_image lays out four profile blocks,
 * each holding one record per channel for each of seven sample rates; the full layout frames each
 * block with markers, a CRC and the value 1, and the compact layout puts one CRC after all four
 * blocks. q4_append_image_commands splits the image into program blocks and keeps a running CRC
 * that the final startup command reports. profile_settings writes crossovers, phases, levels,
 * distances and the calibration level through q4_upload_writer, and q4_upload_commands puts these
 * steps in order between the invalid and valid markers.
 */
#include "profiles/q4/q4_upload.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "device/command_builders.h"
#include "device/commands/crc32_mpeg2.h"
#include "device/commands/hex_text.h"
#include "device/filter_conversions.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_tables.h"
#include "profiles/shared/distance_steps.h"

namespace vyk::q4_priv {
namespace {

namespace s = speakers;
namespace c = speaker_combinations;
namespace types = q4_model_types;

constexpr std::array<std::uint8_t, 8> start_marker{0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11};
constexpr std::array<std::uint8_t, 8> end_marker{0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x21};
// 8 marker bytes, then the CRC (4 bytes) and the value 1 (4 bytes), which are written only after
// the records.
constexpr std::size_t records_offset = 16;  // after the start marker, the checksum and the value 1
constexpr std::int64_t long_timeout_ms = 30000;
// The device is waited for after the first block and then after every
// twentieth, so that it never falls more than twenty blocks behind.
constexpr std::size_t blocks_per_check = 20;
constexpr unsigned program_area = 0;

// Level reduction of the subwoofers by how many there are: several subwoofers
// add up in the room.
constexpr std::array<double, 5> subwoofer_sum_db{0.0, 0.0, 6.0, 9.5, 12.0};
// 4, so a count clamped to it always indexes within the table.
constexpr int max_counted_subwoofers = static_cast<int>(subwoofer_sum_db.size()) - 1;

constexpr double calibration_limit_db = 15.0;
constexpr double level_limit_db = 12.0;
constexpr unsigned max_distance_step = 180;
// Phase frequencies are clamped into 40 to 120 Hz.
constexpr freq_t min_phase_hz = 40;
constexpr freq_t max_phase_hz = 120;
constexpr double polarity_flip_degrees = 180.0;
constexpr freq_t subwoofer_crossover_hz = 120;
// The value sent in place of a crossover frequency to select full range.
constexpr const char* full_range_text = "30";
constexpr std::size_t profile_name_width = 8;

// The image holds a block for each of these four profiles, whatever the request enables.
const std::array<const speaker_profile*, 4>& image_profiles() {
    static const std::array<const speaker_profile*, 4> list{
        speaker_profiles::profile_1(), speaker_profiles::profile_2(), speaker_profiles::profile_3(),
        speaker_profiles::profile_4()};
    return list;
}

const std::array<const sampling_frequency*, 7>& image_rates() {
    namespace f = sampling_frequencies;
    // One record per channel for each rate in this order; the order is part of the image layout.
    static const std::array<const sampling_frequency*, 7> list{f::khz_32(), f::khz_44_1(),  f::khz_48(), f::khz_88_2(),
                                                               f::khz_96(), f::khz_176_4(), f::khz_192()};
    return list;
}

// Writes into one profile block; a record that would not fit throws instead
// of spilling into the next block.
class block_writer {
public:
    explicit block_writer(std::span<std::uint8_t> block, std::size_t position = 0)
        : block_(block), position_(position) {}

    // Rounded to the nearest float; what is no number or beyond the float
    // range (a section with b0 = 0 makes both) fails the upload before any
    // command is sent.
    void put_float(double value) { put_u32(std::bit_cast<std::uint32_t>(to_device_float(value))); }
    // Moves the position past the four bytes that write_u32_le places in little-endian order.
    void put_u32(std::uint32_t value) { position_ = write_u32_le(block_, position_, value); }
    void put_bytes(std::span<const std::uint8_t> bytes) {
        // min() stops the subtraction from wrapping when the position already lies past the end.
        if (bytes.size() > block_.size() - std::min(position_, block_.size())) {
            throw std::out_of_range("coefficient record past the end of its block");
        }
        std::copy(bytes.begin(), bytes.end(), block_.begin() + static_cast<std::ptrdiff_t>(position_));
        position_ += bytes.size();
    }
    std::size_t position() const noexcept { return position_; }

private:
    std::span<std::uint8_t> block_;
    std::size_t position_;
};

const speaker_profile* first_profile(const profile_dsp_parameters& parameters) {
    // at() throws when the parameters list no profile, so a disabled profile never falls back to
    // nothing.
    return parameters.speaker_profiles.at(0);
}

const filter_set_t* find_filter(const profile_filter_sets& filters, const speaker_profile* profile,
                                const speaker* channel, const sampling_frequency* rate) {
    // Steps through profile, then channel, then rate; a miss at any level gives null.
    const auto* by_speaker = filters.find(profile);
    const auto* by_rate = by_speaker ? by_speaker->find(channel) : nullptr;
    return by_rate ? by_rate->find(rate) : nullptr;
}

// The channel's sections as the device runs them, elevation sections
// appended, with the count checked against the device's capability.
std::pair<double, std::vector<biquad_t>> channel_sections(const kvr_q4_measurement_context& context,
                                                          const filter_set_t* filter, const speaker* channel,
                                                          const sampling_frequency* rate, std::size_t count) {
    if (filter == nullptr) {
        // A channel with no filter keeps its place in the image: unity gain and `count`
        // default-constructed sections, so every record has the same length.
        return {1.0, std::vector<biquad_t>(count)};
    }
    std::vector<biquad_t> sections = filter->sections;
    const auto extra = q4_elevation_sections_for(rate, channel_reassigned(context, channel));
    // Five coefficients make one section; a trailing group of fewer than five is dropped.
    for (std::size_t i = 0; i + 5 <= extra.size(); i += 5) {
        sections.push_back({extra[i], extra[i + 1], extra[i + 2], extra[i + 3], extra[i + 4]});
    }
    // Both the measured and the elevation sections count, so elevation added to a channel must fit
    // the filter_count the device takes.
    if (sections.size() != count) {
        throw std::runtime_error("Critical internal error, EQ capability mismatch");
    }
    return {filter->gain, std::move(sections)};
}

void write_full_record(block_writer& out, double gain, std::vector<biquad_t>& sections) {
    // Folds each section's b0 into the overall gain. Example: b0 = 2, b1 = 1, b2 = 0.5 becomes b1
    // = 0.5, b2 = 0.25 and doubles the gain. The sections are changed in place.
    for (auto& section : sections) {
        const double reciprocal = 1.0 / section.b0;
        section.b1 *= reciprocal;
        section.b2 *= reciprocal;
        gain *= section.b0;
        section.b0 = 1.0;
    }
    // A full record is the gain, then four floats per section; b0 is left out because it is now 1.
    out.put_float(gain);
    for (const auto& section : sections) {
        out.put_float(section.b1);
        out.put_float(section.b2);
        // The feedback coefficients are stored negated.
        out.put_float(-section.a1);
        out.put_float(-section.a2);
    }
}

void write_compact_record(block_writer& out, double gain, std::vector<biquad_t>& sections) {
    // The gain is folded into the last section's numerator; with no sections there is nowhere to
    // put it and it is dropped.
    if (!sections.empty()) {
        auto& last = sections.back();
        last.b0 *= gain;
        last.b1 *= gain;
        last.b2 *= gain;
    }
    // A compact record has no gain, only five floats per section.
    for (const auto& section : sections) {
        out.put_float(section.b0);
        out.put_float(section.b1);
        out.put_float(section.b2);
        out.put_float(-section.a1);
        out.put_float(-section.a2);
    }
}

void require_model_type(const kvr_q4_measurement_context& context, int model_type) {
    if (context.model_type() != model_type) {
        throw std::runtime_error("Invalid kvr q4 model type");
    }
}

// Per-profile settings of one upload.
class profile_settings {
public:
    profile_settings(int model_type, const profile_dsp_parameters& parameters,
                     const kvr_q4_measurement_context& context, const upload_request& request,
                     q4_upload_writer& writer)
        : model_type_(model_type), parameters_(parameters), context_(context), request_(request), writer_(writer) {}

    void write(const speaker_profile* profile) {
        // A disabled profile is sent the first profile's settings, while every command still
        // addresses the disabled profile itself.
        const speaker_profile* source = request_.profile_enables.at(profile) ? profile : first_profile(parameters_);
        const customization_info& custom = request_.customizations.at(source);
        // at() throws for a profile the request has no name for.
        writer_.set_profile_name(profile, request_.profile_names.at(profile));

        // The two-channel model sends no subwoofer count and takes no level reduction.
        const int subwoofers = model_type_ == types::two_channel ? 0 : counted_subwoofers(custom);
        std::vector<const speaker*> speaker_list;
        if (model_type_ == types::two_channel) {
            // Two-channel models use the speakers the context enables for the source profile; the
            // others use every speaker in the parameters.
            speaker_list = context_.enabled_speakers(source);
            write_channel_crossovers(profile, custom, speaker_list);
        } else {
            speaker_list = parameters_.speakers;
            write_groups(profile, custom, subwoofers);
        }
        // Phases go before levels and distances, and the calibration level always comes last.
        write_phases(profile, source, speaker_list);
        write_levels_and_distances(profile, source, custom, speaker_list, subwoofers);
        write_calibration_level(profile, source);
    }

private:
    // Subwoofer infos of groups the family has; a customization carrying
    // others (a project moved between models) must neither report more
    // subwoofers than the device has nor index past the level table.
    int counted_subwoofers(const customization_info& custom) const {
        int count = 0;
        for (const auto& [group, info] : custom.subwoofer_combination_infos) {
            const auto& groups = parameters_.speaker_combinations;
            if (group != nullptr && group->is_subwoofer() &&
                std::find(groups.begin(), groups.end(), group) != groups.end()) {
                ++count;
            }
        }
        // Example: four matching subwoofer infos count as 4; any further ones are cut off at 4.
        return std::min(count, max_counted_subwoofers);
    }

    // An fx of 0, or a group with no info, means the group is not in use.
    static freq_t group_fx(const customization_info& custom, const speaker_combination* group) {
        if (group != nullptr && group->is_subwoofer()) {
            const auto* info = custom.subwoofer_combination_infos.find(group);
            return info ? info->fx : 0;
        }
        const auto* info = custom.speaker_combination_infos.find(group);
        return info ? info->fx : 0;
    }

    bool skipped(const speaker_combination* group) const {
        const auto& config = context_.configuration();
        // On compact_mni the heights_1 group is skipped when its height setting is surround or
        // front bi-amp; on the other models only when height 1 is off.
        if (group == c::heights_1()) {
            if (model_type_ == types::compact_mni) {
                return config.height_1h_mni == Sound3DHeightSelection_1H_MNI::surround ||
                       config.height_1h_mni == Sound3DHeightSelection_1H_MNI::front_bi_amp;
            }
            return config.height1 == Sound3DHeight1Selection::off;
        }
        if (group == c::heights_2()) return config.height2 == Sound3DHeight2Selection::off;
        if (group == c::heights_3()) return config.height3 == Sound3DHeight3Selection::off;
        // On compact_mni the surrounds are skipped unless the height setting has them as surround.
        if (group == c::surrounds()) {
            return model_type_ == types::compact_mni &&
                   config.height_1h_mni != Sound3DHeightSelection_1H_MNI::surround;
        }
        return false;
    }

    void write_groups(const speaker_profile* profile, const customization_info& custom, int subwoofers) {
        bool subwoofers_sent = false;
        for (const speaker_combination* group : parameters_.speaker_combinations) {
            // However many subwoofer groups there are, the count and the shared 120 Hz crossover
            // go out once, at the first one; with no subwoofers only the count of 0 is sent.
            if (group->is_subwoofer()) {
                if (!subwoofers_sent) {
                    subwoofers_sent = true;
                    writer_.set_subwoofer_count(profile, subwoofers);
                    if (subwoofers != 0) writer_.set_crossover(profile, c::subwoofers(), subwoofer_crossover_hz);
                }
                continue;
            }
            if (skipped(group)) continue;
            const bool enabled = group_fx(custom, group) != 0;
            // The fronts never get an enable command; the other groups do, whether on or off.
            if (group != c::fronts()) writer_.set_group_enabled(profile, group, enabled);
            if (!enabled) continue;
            const auto& info = custom.speaker_combination_infos.at(group);
            // A nonzero high-pass order ordinal selects full range rather than the group's fx.
            if (static_cast<std::int32_t>(info.high_pass_order_ordinal) != 0) {
                writer_.set_full_range(profile, group);
            } else {
                writer_.set_crossover(profile, group, info.fx);
            }
        }
    }

    // A channel without a customization counts as full range.
    static freq_t speaker_crossover(const customization_info& custom, const speaker_combination* group) {
        const auto* info = custom.speaker_combination_infos.find(group);
        if (info == nullptr || static_cast<std::int32_t>(info->high_pass_order_ordinal) != 0) return 0;
        return info->fx;
    }

    void write_channel_crossovers(const speaker_profile* profile, const customization_info& custom,
                                  const std::vector<const speaker*>& speaker_list) {
        std::vector<const speaker_combination*> groups;
        const speaker_combination* last_speaker_group = nullptr;
        for (const speaker* spkr : speaker_list) {
            const auto* group = spkr->combination();
            // Keeps each group once, in the order its first speaker appears.
            if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
            if (!spkr->is_subwoofer()) last_speaker_group = group;
        }
        for (const speaker_combination* group : groups) {
            if (!group->is_subwoofer()) {
                writer_.set_crossover(profile, group, speaker_crossover(custom, group));
            } else if (last_speaker_group != nullptr) {
                const auto* info = custom.speaker_combination_infos.find(last_speaker_group);
                const bool full_range = info && static_cast<std::int32_t>(info->high_pass_order_ordinal) != 0;
                writer_.set_crossover(profile, group, full_range ? subwoofer_crossover_hz : (info ? info->fx : 0));
            }
        }
    }

    void write_phases(const speaker_profile* profile, const speaker_profile* source,
                      const std::vector<const speaker*>& speaker_list) {
        const auto* phases = request_.subwoofer_phase.find(source);
        // A profile with no phase entry sends no phase commands.
        if (phases == nullptr) return;
        for (const speaker* spkr : speaker_list) {
            if (!spkr->is_subwoofer()) continue;
            if (const auto* phase = phases->find(spkr->combination())) {
                writer_.set_subwoofer_phase(profile, spkr, *phase);
            }
        }
    }

    void write_levels_and_distances(const speaker_profile* profile, const speaker_profile* source,
                                    const customization_info& custom, const std::vector<const speaker*>& speaker_list,
                                    int subwoofers) {
        const auto* levels = request_.levels.find(source);
        const auto* distances = request_.distances.find(source);
        const double steps = parameters_.level_steps_per_db;
        const double half_range = parameters_.level_range / 2.0;
        for (const speaker* spkr : speaker_list) {
            // Speakers in groups that are not in use get neither a level nor a distance.
            if (group_fx(custom, spkr->combination()) == 0) continue;
            const auto* level = levels ? levels->speaker_level.find(spkr) : nullptr;
            double db = level ? level->db_offset : 0.0;
            if (spkr->is_subwoofer()) {
                // Example: a room gain level of 2 dB with three subwoofers gives 2 - 2/3 * 9.5,
                // about -4.33 dB.
                db += custom.room_curve.room_gain_level - 2.0 / 3.0 * subwoofer_sum_db[static_cast<std::size_t>(
                                                                          subwoofers)];
            }
            finite_for_device(db, fmt::format("{}: the level of the {}", profile->name(), spkr->name()));
            // Rounds to the device's level step. Example: with 2 steps per dB, 3.26 becomes
            // lround(6.52) / 2 = 3.5.
            db = static_cast<double>(std::lround(db * steps)) / steps;
            // The tighter of the device range and ±12 dB wins.
            db = std::clamp(std::clamp(db, -half_range, half_range), -level_limit_db, level_limit_db);
            writer_.set_level(profile, spkr, db);

            if (const auto* distance = distances ? distances->find(spkr) : nullptr) {
                const auto& table = parameters_.distance_units;
                const double delay_ms = table.to_delay(*distance, request_.distance_unit_key);
                // Request key 0 is sent to the device table as 2, key 1 as 3, and every other key
                // as 1.
                const int device_key = request_.distance_unit_key == 0 ? 2 : request_.distance_unit_key == 1 ? 3 : 1;
                writer_.set_distance(profile, spkr, quantize_to_device_step(table, delay_ms, device_key));
            }
        }
    }

    void write_calibration_level(const speaker_profile* profile, const speaker_profile* source) {
        // Looked up before the mode test, so a missing level entry throws even when no calibration
        // level is sent.
        const levels_t& levels = request_.levels.at(source);
        if (parameters_.level_mode != 1) return;
        const double nominal = parameters_.nominal_reference_level;
        const double reference =
            finite_for_device(levels.reference_level.total_db(),
                              fmt::format("{}: the reference level", profile->name()));
        if (reference == nominal) return;
        double db = 0.0;
        // Only a reference above the nominal level gives a nonzero value. Example: nominal 75,
        // reference 78 and 2 steps per dB give -3.0, clamped to half the level range.
        if (nominal - reference < 0.0) {
            const double steps = parameters_.level_steps_per_db;
            const double half_range = parameters_.level_range / 2.0;
            db = std::clamp(static_cast<double>(std::lround((nominal - reference) * steps)) / steps, -half_range,
                            half_range);
        }
        writer_.set_calibration_level(profile, db);
    }

    int model_type_;
    const profile_dsp_parameters& parameters_;
    const kvr_q4_measurement_context& context_;
    const upload_request& request_;
    q4_upload_writer& writer_;
};

}  // namespace

std::vector<std::uint8_t> q4_coefficient_image(int model_type, const profile_dsp_parameters& parameters,
                                               const kvr_q4_measurement_context& context,
                                               const profile_filter_sets& filters,
                                               const profile_flags& profile_enables) {
    require_model_type(context, model_type);
    const bool compact = q4_is_compact(model_type);
    const std::size_t block_size = compact ? q4_compact_block_size : q4_full_block_size;
    // Zero-filled, so the bytes of each block past its records stay 0.
    std::vector<std::uint8_t> image(compact ? q4_compact_image_size : q4_full_image_size, 0);
    // A negative filter count is treated as 0.
    const auto count = static_cast<std::size_t>(std::max(parameters.filter_count, 0));

    for (const speaker_profile* profile : image_profiles()) {
        // Example: profile 3 starts at 2 * block_size.
        const std::size_t start = static_cast<std::size_t>(q4_profile_number(profile) - 1) * block_size;
        const auto block = std::span(image).subspan(start, block_size);
        block_writer out(block, compact ? 0 : records_offset);
        if (!compact) std::copy(start_marker.begin(), start_marker.end(), block.begin());

        const bool* enabled = profile_enables.find(profile);
        // The same fallback as the settings: a profile not enabled takes the first profile's
        // filters.
        const speaker_profile* source = enabled && *enabled ? profile : first_profile(parameters);
        const auto* own_filters = filters.find(source);
        // Tells the context whether the surround channels were measured, which shapes the channel
        // order of the records.
        const bool surrounds_measured = own_filters && own_filters->contains(s::surround_left());
        for (const sampling_frequency* rate : image_rates()) {
            for (const speaker* channel : context.upload_channel_order(source, surrounds_measured)) {
                auto [gain, sections] =
                    channel_sections(context, find_filter(filters, source, channel, rate), channel, rate, count);
                if (compact) {
                    write_compact_record(out, gain, sections);
                } else {
                    write_full_record(out, gain, sections);
                }
            }
        }
        if (!compact) {
            out.put_bytes(end_marker);
            // The CRC covers the records and the end marker, from byte 16 to the current position.
            const auto checked = block.subspan(records_offset, out.position() - records_offset);
            // The header is written last, just after the start marker, once the checksum is known.
            block_writer header(block, start_marker.size());
            header.put_u32(crc32_msb_first(checked));
            header.put_u32(1);
        }
    }
    if (compact) {
        // The checksum covers all four blocks and sits right after them.
        const std::size_t end = 4 * block_size;
        write_u32_le(image, end, crc32_msb_first(std::span(image).first(end)));
    }
    return image;
}

bool q4_startup_reply_checker(std::string_view reply, std::string_view setter_text) {
    constexpr std::size_t compared = 5;  // "PRGF" and the area digit
    // Example: for the setter text "PRGF0" the reply must start with "PRGF0" and end with '1'.
    return reply.ends_with('1') && reply.starts_with(setter_text.substr(0, compared));
}

void q4_append_image_commands(basic_command_generator& generator, std::span<const std::uint8_t> image) {
    // The correction is marked invalid before the erase, and q4_upload_commands marks it valid
    // only as its last command.
    generator.add(1, "Marking vyk as invalid...", "Z1VYKVAL", "0");
    generator.add(basic_command(1, "Erasing old coefficients...", fmt::format("PRGS{:1X}", program_area), "1",
                                long_timeout_ms));
    std::uint32_t running = crc32_mpeg2_initial;
    // The last block may be shorter than q4_program_block_size; its length goes into the command.
    for (std::size_t index = 0, offset = 0; offset < image.size(); ++index, offset += q4_program_block_size) {
        const auto bytes = image.subspan(offset, std::min(q4_program_block_size, image.size() - offset));
        // The running CRC covers the whole image in block order and is finished only for the
        // startup command.
        running = crc32_mpeg2_update(running, bytes);
        const bool checked = index % blocks_per_check == 0;
        generator.add_raw(1, checked ? fmt::format("Programming block {}", index + 1) : std::string(),
                          fmt::format("PRGB{:1X}{:08X}{:04X}{}", program_area, offset, bytes.size(),
                                      hex_text::encode_upper(bytes)));
        if (checked) generator.add_query(1, "check stats", "IDS");
    }
    generator.add(basic_command(1, "Setting startup information...", fmt::format("PRGF{:1X}", program_area),
                                fmt::format("{:08X}{:08X}", image.size(), crc32_msb_first_finish(running)),
                                q4_startup_reply_checker, long_timeout_ms));
}

void q4_upload_writer::add(std::string description, std::string mnemonic, std::string value) {
    generator_.add(1, std::move(description), std::move(mnemonic), std::move(value));
}

std::string q4_upload_writer::crossover_mnemonic(const speaker_profile* profile,
                                                 const speaker_combination* group) const {
    if (model_type_ == types::two_channel) {
        // Two-channel mnemonics carry no profile number: the group code, then '0' for a subwoofer
        // group and '5' for any other.
        return fmt::format("BMSP{}{}", q4_group_code_text(group), group->is_subwoofer() ? '0' : '5');
    }
    return fmt::format("BMSP{}{}", q4_profile_number(profile), q4_group_code_text(group));
}

void q4_upload_writer::set_profile_name(const speaker_profile* profile, const std::string& name) {
    if (model_type_ == types::two_channel) return;
    // Two-channel models get no name; compact_mni takes the name as hex text, the others a
    // sanitised name of at most 8 characters.
    std::string value =
        model_type_ == types::compact_mni ? to_hex_string(name) : sanitize_device_text(name, profile_name_width);
    add(fmt::format("{}: Setting the profile name to {}", profile->name(), value),
        fmt::format("SSSP{}0", q4_profile_number(profile)), value);
}

void q4_upload_writer::set_group_enabled(const speaker_profile* profile, const speaker_combination* group, bool on) {
    add(fmt::format("{}: {} the {}", profile->name(), on ? "Enabling" : "Disabling", group->name()),
        fmt::format("SSSP{}{}", q4_profile_number(profile), q4_group_code_text(group)), on ? "1" : "0");
}

void q4_upload_writer::set_subwoofer_count(const speaker_profile* profile, int count) {
    add(fmt::format("{}: Settings the subwoofer count to {}", profile->name(), count),
        fmt::format("SSSP{}1", q4_profile_number(profile)), std::to_string(count));
}

void q4_upload_writer::set_crossover(const speaker_profile* profile, const speaker_combination* group, freq_t hz) {
    // A frequency of 0 means full range and sends "30" instead.
    if (hz == 0) {
        set_full_range(profile, group);
        return;
    }
    add(fmt::format("{}: Setting the crossover for the {} to {} Hz", profile->name(), group->name(), hz),
        crossover_mnemonic(profile, group), std::to_string(hz));
}

void q4_upload_writer::set_full_range(const speaker_profile* profile, const speaker_combination* group) {
    add(fmt::format("{}: Setting the {} to full range", profile->name(), group->name()),
        crossover_mnemonic(profile, group), full_range_text);
}

void q4_upload_writer::set_subwoofer_phase(const speaker_profile* profile, const speaker* spkr,
                                           const basic_phase_filter& phase) {
    const int number = q4_profile_number(profile);
    const char channel = q4_channel_code(spkr);
    finite_for_device(phase.phase, fmt::format("{}: the phase of the {}", profile->name(), spkr->name()));
    // A phase above 180 degrees is sent as polarity inverted plus the remainder. Example: 225
    // becomes 45 degrees with polarity 1; exactly 180 stays 180 with polarity 0.
    const bool inverted = phase.phase > polarity_flip_degrees;
    const freq_t hz = std::clamp(phase.freq, min_phase_hz, max_phase_hz);
    const double degrees = inverted ? phase.phase - polarity_flip_degrees : phase.phase;
    add(fmt::format("Setting frequency to {}", hz), fmt::format("BMSP{}{}0", number, channel), std::to_string(hz));
    add(fmt::format("Setting phase to {}", degrees), fmt::format("BMSP{}{}1", number, channel),
        fmt::format("{}", degrees));
    add(fmt::format("Setting polarity to {}", inverted ? 1 : 0), fmt::format("BMSP{}{}2", number, channel),
        inverted ? "1" : "0");
}

void q4_upload_writer::set_units(int units) {
    // Any nonzero units key is sent as 1.
    const char* value = units != 0 ? "1" : "0";
    add(fmt::format("Setting the units to {}", value), "GCDU", value);
}

void q4_upload_writer::set_distance(const speaker_profile* profile, const speaker* spkr, double value) {
    // Also a NaN ends at the lower limit.
    const auto steps = static_cast<unsigned>(value > 0.0 ? std::min(value, double{max_distance_step}) : 0.0);
    add(fmt::format("{}: Setting the {} distance to {}", profile->name(), spkr->name(), steps),
        fmt::format("LPSP{}{}", q4_profile_number(profile), q4_channel_code(spkr)), fmt::format("{:d}", steps));
}

void q4_upload_writer::set_calibration_level(const speaker_profile* profile, double db) {
    // Clamped to ±15 dB and sent with one decimal, so -3.0 goes out as "-3.0".
    std::string value = fmt::format("{:.1f}", std::clamp(db, -calibration_limit_db, calibration_limit_db));
    add(fmt::format("{}: Setting the 'Calibration Level' to {} dB", profile->name(), value),
        fmt::format("LCSP{}0", q4_profile_number(profile)), value);
}

void q4_upload_writer::set_level(const speaker_profile* profile, const speaker* spkr, double db) {
    // The description shows the value unformatted, while the device gets one decimal.
    add(fmt::format("{}: Setting the {} level to {} dB", profile->name(), spkr->name(), db),
        fmt::format("LCSP{}{}", q4_profile_number(profile), q4_channel_code(spkr)), fmt::format("{:.1f}", db));
}

std::unique_ptr<basic_command_generator> q4_upload_commands(int model_type, const profile_dsp_parameters& parameters,
                                                            const kvr_q4_measurement_context& context,
                                                            const upload_request& request,
                                                            std::chrono::system_clock::time_point now) {
    const auto image =
        q4_coefficient_image(model_type, parameters, context, request.filters, request.profile_enables);
    auto generator = make_basic_command_generator();
    q4_append_image_commands(*generator, image);
    context.append_configuration_setters(*generator);

    q4_upload_writer writer(*generator, model_type);
    // Units are sent only when some profile has at least one distance.
    const bool any_distance = std::any_of(request.distances.begin(), request.distances.end(),
                                          [](const auto& entry) { return !entry.second.empty(); });
    if (any_distance) writer.set_units(request.distance_unit_key);
    profile_settings settings(model_type, parameters, context, request, writer);
    // Settings follow the parameters' profile list, which need not cover all four image blocks.
    for (const speaker_profile* profile : parameters.speaker_profiles) {
        settings.write(profile);
    }

    if (q4_is_compact(model_type)) {
        // Compact models get a getter-style upload-time command and the name as hex text; the
        // others get the dotted setter and a sanitised name.
        generator->add(make_upload_time_command_dotted_getter("Z1VYKUPL", now));
        generator->add(1, "Setting the VYK name to " + request.correction_name, "Z1VYKNAM",
                       to_hex_string(request.correction_name));
    } else {
        generator->add(make_upload_time_command_dotted("Z1VYKUPL", now));
        generator->add(make_correction_name_command_sanitized("Z1VYKNAM", request.correction_name));
    }
    generator->add(1, "Marking vyk as valid...", "Z1VYKVAL", "1");
    return generator;
}

}  // namespace vyk::q4_priv
