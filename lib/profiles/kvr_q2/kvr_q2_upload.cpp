/*
 * Turns a project's filters, levels and crossovers into the ordered command list that uploads a
 * correction to a q2 receiver, and builds the shorter list that erases it. build_upload_list
 * drives kvr_q2_upload_formatter, which appends to the caller's list as it goes. For each profile
 * it calls start_profile_image, then add_section for every section of every speaker at every rate,
 * then finish_profile_image, which pads the image out to a page boundary. Words are packed as hex
 * text into block commands under a running CRC; each full page is checked and then written, and
 * the slower flash checks it queues are appended only after all images. The per-profile setting
 * commands follow, and the whole list sits between the commands that enter and leave the VYK mode.
 */
#include "profiles/kvr_q2/kvr_q2_upload.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "device/command_builders.h"
#include "device/commands/command_kinds.h"
#include "device/commands/crc32_mpeg2.h"
#include "device/filter_conversions.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/kvr_q2/kvr_q2_commands.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "profiles/kvr_q2/kvr_q2_model.h"

namespace vyk::kvr_q2 {
namespace {

// Passed as the reply mode of every command this file builds.
constexpr int kvr_q2_reply_mode = 0;
// Used only by the flash checks queued in verifications_; the per-page buffer check keeps the
// default timeout.
constexpr std::int64_t flash_check_timeout_ms = 30000;
constexpr int filter_count = 8;
// Room reserved in each block's text before it is filled, so appending a block's words does not
// grow the string.
constexpr std::size_t block_text_capacity = 500;
// Both set_crossover and the crossover loop in build_upload_list refuse values above this before
// anything is sent.
constexpr int largest_crossover_hz = 999;  // three digits in the setter

/// A query whose reply must be exactly the expected check value; the flash
/// check takes its own, longer timeout.
class check_value_query final : public command_parser_impl {
public:
    // A reply is accepted only when it equals expected character for character; the predicate
    // holds its own copy of the string.
    check_value_query(std::string name, std::string mnemonic, std::string expected, std::int64_t timeout_ms)
        : command_parser_impl([expected = std::move(expected)](std::string_view value) { return value == expected; },
                              kvr_q2_reply_mode, std::move(name), std::move(mnemonic)),
          timeout_ms_(timeout_ms) {}

    // Takes the message the base class builds and replaces only its timeout with the one given at
    // construction.
    command_message getter() const override {
        command_message m = command_parser_impl::getter();
        m.timeout_ms = timeout_ms_;
        return m;
    }

private:
    std::int64_t timeout_ms_;
};

std::string profile_label(const speaker_profile* profile) { return std::string(profile->name()); }

// std::llround rounds halves away from zero, so 2.5 gives 3 and -0.5 gives -1; callers clamp the
// input first so the result fits an int.
int rounded(double v) { return static_cast<int>(std::llround(v)); }

/// Levels and gains come from the project file; NaN would pass every clamp
/// and comparison unnoticed (and llround of it is unspecified), so such a
/// value refuses the upload before anything is sent.
void require_finite(double v, const speaker_profile* profile, const std::string& what) {
    if (!std::isfinite(v)) {
        throw std::out_of_range(fmt::format("{}: the {} is not a finite number", profile->name(), what));
    }
}

// No levels for the profile, or no entry for the speaker, counts as 0 dB, so such a speaker is
// uploaded at unity.
double db_offset_of(const levels_t* levels, const speaker* spkr) {
    if (!levels) return 0.0;
    const level_t* level = levels->speaker_level.find(spkr);
    return level ? level->db_offset : 0.0;
}

}  // namespace

// The numerator terms b0, b1, b2 and the denominator terms a1, a2 use separate scales, in that
// order; build_upload_list catches std::out_of_range around this call and reports the profile,
// speaker and rate.
std::array<std::int32_t, 5> encode_q2_section(const biquad_t& s) {
    return {to_device_word<std::int32_t>(s.b0 * numerator_scale), to_device_word<std::int32_t>(s.b1 * numerator_scale),
            to_device_word<std::int32_t>(s.b2 * numerator_scale), to_device_word<std::int32_t>(s.a1 * denominator_scale),
            to_device_word<std::int32_t>(s.a2 * denominator_scale)};
}

// Closes the running register kept by add_word; the result, as eight hex digits, is the expected
// reply of both the VYKBCK and the VYKFCK checks.
std::uint32_t kvr_q2_page_check(std::uint32_t running_register) noexcept {
    return crc32_msb_first_finish(running_register);
}

// ---- image ------------------------------------------------------------------

kvr_q2_upload_formatter::kvr_q2_upload_formatter(std::vector<std::shared_ptr<command>>& main_list)
    : main_(main_list) {}

void kvr_q2_upload_formatter::begin_block() {
    // The previous block's text was moved into its command; a full block
    // runs to 266 characters, so every block gets its room at once.
    block_text_.clear();
    block_text_.reserve(block_text_capacity);
    // The header carries the block's offset within its page as four hex digits: the third block of
    // a page (blocks_in_page_ 2) starts at word 2 × 32 = 64, written 0040.
    fmt::format_to(std::back_inserter(block_text_), "VYKBLK{:04X}", (blocks_in_page_ % 32) * 32);
}

// Resets the per-image counters and the CRC but not page_number_, so the pages of later profiles
// keep counting on from earlier ones.
void kvr_q2_upload_formatter::start_profile_image(std::uint32_t coefficient_words) {
    // Two extra data words are reserved; they are written as zeros right below.
    total_data_words_ = coefficient_words + 2;
    // The length word counts the data words plus one group header per 32 of them: for 10
    // coefficient words the total is 12 and the length is 12 + 1 = 13.
    length_word_ = total_data_words_ + (total_data_words_ + 31) / 32;
    words_in_block_ = 0;
    blocks_in_page_ = 0;
    data_words_added_ = 0;
    checksum_ = crc32_mpeg2_initial;
    begin_block();
    // Written through add_word, so it gets no group header and is not counted against
    // total_data_words_.
    add_word(length_word_);
    add_data_word(0);
    add_data_word(0);
}

void kvr_q2_upload_formatter::add_data_word(std::uint32_t word) {
    // More words than build_upload_list promised in c end up here; too few are caught by
    // finish_profile_image.
    if (data_words_added_ >= total_data_words_) {
        throw std::logic_error("Can't add more words than the total count");
    }
    // Each run of 32 data words is preceded by a header word holding 0xF5 and the run length minus
    // one in its top half, and the index of the run's first data word in its bottom half. With 70
    // data words the runs start at 0, 32 and 64, and the last header is 0xF5050040 because only 6
    // words remain.
    if (data_words_added_ % 32 == 0) {
        const std::uint32_t n = std::min<std::uint32_t>(32, total_data_words_ - data_words_added_);
        add_word(((0xF500u | (n - 1)) << 16) | data_words_added_);
    }
    add_word(word);
    ++data_words_added_;
}

// Words go out in encode_q2_section's order, each signed value reinterpreted as its unsigned bits.
void kvr_q2_upload_formatter::add_section(const std::array<std::int32_t, 5>& words) {
    for (const std::int32_t w : words) {
        add_data_word(static_cast<std::uint32_t>(w));
    }
}

void kvr_q2_upload_formatter::add_word(std::uint32_t word) {
    // The CRC sees the word low byte first, while the text holds it most significant digit first:
    // 0x12345678 feeds bytes 78 56 34 12 to the checksum and appends "12345678" to the block.
    const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                            static_cast<std::uint8_t>(word >> 16),
                                            static_cast<std::uint8_t>(word >> 24)};
    checksum_ = crc32_mpeg2_update(checksum_, bytes);
    fmt::format_to(std::back_inserter(block_text_), "{:08X}", word);
    // A full block is sent as one raw setter carrying the whole text, followed by the VYKREQ query
    // expecting 1, before the next block's text begins.
    if (++words_in_block_ == static_cast<int>(block_words)) {
        main_.push_back(std::make_shared<basic_command>(raw_setter, kvr_q2_reply_mode, "", std::move(block_text_)));
        main_.push_back(std::make_shared<basic_command>(kvr_q2_reply_mode, "Dummy query", "VYKREQ", "1"));
        words_in_block_ = 0;
        ++blocks_in_page_;
        begin_block();
    }
    // Can only become true right after a block completes, since blocks_in_page_ changes nowhere
    // else here; a page ends once page_words / block_words blocks are out.
    if (blocks_in_page_ == static_cast<int>(page_words / block_words)) {
        const std::string check = fmt::format("{:08X}", kvr_q2_page_check(checksum_));
        // The slow flash check of this page is held apart from main_ and reaches the list only
        // when build_upload_list appends verifications(), after every image.
        verifications_.push_back(std::make_shared<check_value_query>(
            "Verifying coefficients...", fmt::format("VYKFCK{:08X}", page_number_), check, flash_check_timeout_ms));
        // The buffered page is checked against the same value before the VYKBWR write of that page
        // comes in the list.
        main_.push_back(
            std::make_shared<check_value_query>("", "VYKBCK", check, basic_command::default_timeout_ms));
        main_.push_back(std::make_shared<basic_command>(kvr_q2_reply_mode,
                                                        fmt::format("Writing block #{} of VYK coefficients",
                                                                    page_number_ + 1),
                                                        "VYKBWR", fmt::format("{:08X}", page_number_)));
        // Each page is checked with its own CRC, started fresh.
        checksum_ = crc32_mpeg2_initial;
        blocks_in_page_ = 0;
        ++page_number_;
    }
}

void kvr_q2_upload_formatter::finish_profile_image() {
    if (data_words_added_ != total_data_words_) {
        throw std::logic_error("Can't FinishCommands if not all required data words have been added");
    }
    // Pads with zero words until the last block and the page are both full, so every image ends on
    // a page boundary, its last page is checked and written, and the next image starts at offset
    // 0. Padding goes through add_word, so it is part of the page CRC but not counted as data.
    while (words_in_block_ != 0 || blocks_in_page_ != 0) {
        add_word(0);
    }
}

// ---- setting commands ---------------------------------------------------------

kvr_q2_upload_formatter::alternative_value_cmd::alternative_value_cmd(std::string name, std::string mnemonic,
                                                                      std::string value, std::string alternative)
    : basic_command(kvr_q2_reply_mode, std::move(name), mnemonic, std::move(value)),
      alternative_(std::move(mnemonic) + alternative) {}

// alternative_ is the mnemonic followed by the alternative; the base takes its copy of the
// mnemonic first, since bases are initialized before members. A reply the base check does not
// verify is still accepted when it equals alternative_.
command::VGR kvr_q2_upload_formatter::alternative_value_cmd::verify_getter(std::string_view message) {
    const VGR verdict = basic_command::verify_getter(message);
    if (verdict == VGR::verified) return verdict;
    return message == alternative_ ? VGR::verified : verdict;
}

// Each selection setter sends its value in decimal under its own mnemonic; build_upload_list calls
// them only for models 0 to 3.
void kvr_q2_upload_formatter::set_back_amp(int selection) {
    main_.push_back(std::make_shared<basic_command>(kvr_q2_reply_mode, "Setting the 'Back Amp' selection", "VYKBAS",
                                                    fmt::format("{}", selection)));
}

void kvr_q2_upload_formatter::set_height2_amp(int selection) {
    main_.push_back(std::make_shared<basic_command>(kvr_q2_reply_mode, "Setting the 'Height 2 Amp' selection", "VYKH2A",
                                                    fmt::format("{}", selection)));
}

void kvr_q2_upload_formatter::set_height1(int selection) {
    main_.push_back(std::make_shared<basic_command>(kvr_q2_reply_mode, "Setting the 'Height 1' selection", "VYKH1S",
                                                    fmt::format("{}", selection)));
}

void kvr_q2_upload_formatter::set_height2(int selection) {
    main_.push_back(std::make_shared<basic_command>(kvr_q2_reply_mode, "Setting the 'Height 2' selection", "VYKH2S",
                                                    fmt::format("{}", selection)));
}

void kvr_q2_upload_formatter::set_profile_name(const speaker_profile* profile, std::string name) {
    // The fitting also drops what would break the command (";", control
    // characters, a trailing "?"), so a user's name cannot inject commands.
    const std::string fitted = fit_to_width(std::move(name), 8);
    // The mnemonic carries the profile's device index from kvr_profile_index, so each profile's
    // name goes to its own slot.
    main_.push_back(std::make_shared<basic_command>(
        kvr_q2_reply_mode, fmt::format("{}: Setting the profile name to {}", profile_label(profile), fitted),
        fmt::format("VYKPNM{}", table_lookup(kvr_profile_index(), profile)), fitted));
}

void kvr_q2_upload_formatter::set_group_enable(const speaker_profile* profile, const speaker_combination* group,
                                               bool on) {
    // Mnemonic is the profile index then the group id; the value is 1 to enable and 0 to disable.
    main_.push_back(std::make_shared<basic_command>(
        kvr_q2_reply_mode, fmt::format("{}: {} the {}", profile_label(profile), on ? "Enabling" : "Disabling", group->name()),
        fmt::format("VYKSES{}{}", table_lookup(kvr_profile_index(), profile), table_lookup(kvr_group_id(), group)),
        on ? "1" : "0"));
}

void kvr_q2_upload_formatter::set_full_range(const speaker_profile* profile, const speaker_combination* group) {
    // Sent with value 000, while a reply of the mnemonic followed by ?00 is also taken as
    // verified.
    main_.push_back(std::make_shared<alternative_value_cmd>(
        fmt::format("{}: Setting the {} to full range", profile_label(profile), group->name()),
        fmt::format("VYKXOS{}{}", table_lookup(kvr_profile_index(), profile), table_lookup(kvr_group_id(), group)),
        "000", "?00"));
}

void kvr_q2_upload_formatter::set_crossover(const speaker_profile* profile, const speaker_combination* group,
                                            int hz) {
    // Three decimal digits hold 0 to 999; a larger or negative value throws before anything is
    // appended.
    if (hz < 0 || hz > largest_crossover_hz) {
        throw std::out_of_range(fmt::format("{}: the crossover of the {} ({} Hz) does not fit three digits",
                                            profile->name(), group->name(), hz));
    }
    // 0 Hz means no crossover, so it takes the full range command, which also accepts the ?00
    // reply.
    if (hz == 0) {
        set_full_range(profile, group);
        return;
    }
    // Zero-padded to three digits, so 80 Hz is sent as 080; the low pass wording for subwoofer
    // groups affects only the message.
    main_.push_back(std::make_shared<basic_command>(
        kvr_q2_reply_mode,
        fmt::format("{}: Setting the {} for the {} to {} Hz", profile_label(profile),
                    group->is_subwoofer() ? "LFE low pass filter" : "X-Over", group->name(), hz),
        fmt::format("VYKXOS{}{}", table_lookup(kvr_profile_index(), profile), table_lookup(kvr_group_id(), group)),
        fmt::format("{:03}", hz)));
}

void kvr_q2_upload_formatter::set_level(const speaker_profile* profile, const speaker* spkr, double db) {
    require_finite(db, profile, fmt::format("level of the {}", spkr->name()));
    // The inner clamp keeps the value well inside int before rounding; then the ±12 dB limit
    // applies. 4.5 dB gives 5, and 13.6 dB gives 14 and then 12.
    const int value = std::clamp(rounded(std::clamp(db, -1000.0, 1000.0)), -12, 12);
    // The channel id is written in hex, so channel 11 appears as B in the mnemonic.
    main_.push_back(std::make_shared<basic_command>(
        kvr_q2_reply_mode, fmt::format("{}: Setting the {} level to {} dB", profile_label(profile), spkr->name(), value),
        fmt::format("VYKSLS{}{:X}", table_lookup(kvr_profile_index(), profile), table_lookup(kvr_channel_id(), spkr)),
        fmt::format("{}", value)));
}

void kvr_q2_upload_formatter::set_calibration_level(const speaker_profile* profile, double db) {
    require_finite(db, profile, "calibration level");
    // Same rounding as set_level, limited to ±15 dB.
    const int value = std::clamp(rounded(std::clamp(db, -1000.0, 1000.0)), -15, 15);
    main_.push_back(std::make_shared<basic_command>(
        kvr_q2_reply_mode,
        fmt::format("{}: Setting the 'Dolby Offset'/'Calibration Level' to {} dB", profile_label(profile), value),
        fmt::format("VYKCLS{}", table_lookup(kvr_profile_index(), profile)), fmt::format("{}", value)));
}

// ---- the upload -------------------------------------------------------------

namespace {

// Gain 1 and filter_count value-initialized sections, built once; a speaker without filters at a
// rate uses it and still fills its share of the image.
const filter_set_t& default_filter_set() {
    static const filter_set_t set{1.0, std::vector<biquad_t>(filter_count, biquad_t{})};
    return set;
}

// A disabled profile takes the data of the first profile; profile_enables.at throws when a profile
// has no entry.
const speaker_profile* data_profile(const speaker_profile* profile, const profile_flags& enables,
                                    const profile_dsp_parameters& p) {
    return enables.at(profile) ? profile : p.speaker_profiles.front();
}

/// The sections one speaker uploads at one rate, its gain folded in.
std::vector<biquad_t> prepared_sections(int model_type, const kvr_measurement_context& context,
                                        const speaker_profile* profile, const speaker_profile* q,
                                        const speaker* spkr, const sampling_frequency* rate,
                                        const upload_request& request) {
    const bool compact = is_compact(model_type);
    // The lookup goes data profile, then speaker, then rate; a miss at any step gives null, which
    // later selects the default filter set.
    const auto find_set = [&](const speaker* s) -> const filter_set_t* {
        const auto* per_speaker = request.filters.find(q);
        if (!per_speaker) return nullptr;
        const auto* per_rate = per_speaker->find(s);
        return per_rate ? per_rate->find(rate) : nullptr;
    };
    // uploaded keeps the speaker named in messages, since spkr may be replaced below.
    const speaker* uploaded = spkr;
    const filter_set_t* f = find_set(spkr);
    double e = 1.0;
    // Only compact models fold the level into the filters; other models get their levels through
    // set_level instead.
    if (compact) {
        // A surround with no filters of its own borrows both the filters and the level of the
        // front on its side.
        if (!f && spkr == speakers::surround_left()) {
            spkr = speakers::front_left();
            f = find_set(spkr);
        } else if (!f && spkr == speakers::surround_right()) {
            spkr = speakers::front_right();
            f = find_set(spkr);
        }
        // Subwoofers add the room gain to their level; customizations.at throws when q has none.
        const double r = spkr->is_subwoofer() ? request.customizations.at(q).room_curve.room_gain_level : 0.0;
        const double level = db_offset_of(request.levels.find(q), spkr) + r;
        // Checked before the power: minus infinity would become a silent 0.
        require_finite(level, profile, fmt::format("level of the {}", uploaded->name()));
        // dB to linear gain: +6 dB gives about 1.995, and -6 dB about 0.501.
        e = std::pow(10.0, level / 20.0);
    }
    // Tested after any borrowing, so a surround that took the front's filters is no longer treated
    // as a surround below.
    const bool surround = spkr == speakers::surround_left() || spkr == speakers::surround_right();
    const auto& v = context.values();
    // The Dolby height filter is asked for only when the speaker has its own filters and sits in a
    // height group whose selection is a Dolby one.
    const bool dolby = f && ((spkr->combination() == speaker_combinations::heights_1() &&
                              is_dolby_height1(v.height1_selection)) ||
                             (spkr->combination() == speaker_combinations::heights_2() &&
                              is_dolby_height2(v.height2_selection)));
    std::vector<biquad_t> sections = (f ? *f : default_filter_set()).sections;
    const std::vector<double> height = kvr_dolby_height_filter(rate, dolby);
    // The height filter arrives as flat runs of five values, each becoming one more section after
    // the correction's own; a trailing partial run is dropped.
    for (std::size_t i = 0; i + 5 <= height.size(); i += 5) {
        sections.push_back({height[i], height[i + 1], height[i + 2], height[i + 3], height[i + 4]});
    }
    // The filter set's own gain is multiplied in, or 1 when the default set is used.
    e *= f ? f->gain : 1.0;
    require_finite(e, profile, fmt::format("gain of the {}", uploaded->name()));
    bool spread = true;
    // Halving the first section's numerator scales the whole cascade by 0.5; the gain is then
    // spread as usual.
    if (!compact) {
        if (!sections.empty()) {
            sections.front().b0 *= 0.5;
            sections.front().b1 *= 0.5;
            sections.front().b2 *= 0.5;
        }
    } else if (surround && e >= 1.0) {
        // A compact-model surround with a gain of 1 or more gets none of that gain applied to its
        // sections.
        spread = false;
    }
    if (spread) {
        // The gain is spread from the last section backwards, each taking at most a factor of 2,
        // and gains within 1% of unity are skipped. With 5, the last section takes 2 (2.5 left),
        // the next 2 (1.25 left), the next 1.25; with 0.5, the last section takes it all.
        for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
            if (e > 1.01 || e < 0.99) {
                const double m = e < 2.0 ? e : 2.0;
                it->b0 *= m;
                it->b1 *= m;
                it->b2 *= m;
                e = e < 2.0 ? 1.0 : e / 2.0;
            }
        }
    }
    return sections;
}

bool is_fronts(const speaker_combination* g) { return g == speaker_combinations::fronts(); }

}  // namespace

std::vector<std::shared_ptr<command>> build_upload_list(int model_type, const profile_dsp_parameters& parameters,
                                                        const kvr_measurement_context& context,
                                                        const upload_request& request) {
    // Works on a copy, so the speaker insertion below leaves the caller's parameters unchanged.
    profile_dsp_parameters p = parameters;
    // Model types 0 and 8 also carry the back pair, placed just before the subwoofer, or at the
    // end when there is none.
    if (model_type == 0 || model_type == 8) {
        auto sub = std::find(p.speakers.begin(), p.speakers.end(), speakers::subwoofer());
        p.speakers.insert(sub, {speakers::back_left(), speakers::back_right()});
    }
    const bool compact = is_compact(model_type);
    // Data words per profile image are rates × filter_count × speakers × 5: 2 rates, 8 filters and
    // 7 speakers give 560. Each speaker at each rate must therefore yield exactly p.filter_count
    // sections, or a logic_error is thrown.
    const auto c = static_cast<std::uint32_t>(p.sampling_frequencies.size() * p.filter_count * p.speakers.size() * 5);

    std::vector<std::shared_ptr<command>> list;
    // Every upload starts by entering the VYK mode and sending VYKVAL 0, before any block.
    list.push_back(kvr_enter_vyk_mode_command());
    list.push_back(std::make_shared<basic_command>(kvr_q2_reply_mode, "Preparing for upload", "VYKVAL", "0"));

    // The formatter appends straight into list, so its commands and those pushed here follow call
    // order.
    kvr_q2_upload_formatter formatter(list);
    for (const speaker_profile* profile : p.speaker_profiles) {
        // A disabled profile's image is built from q's data but still goes out as an image of its
        // own.
        const speaker_profile* q = data_profile(profile, request.profile_enables, p);
        formatter.start_profile_image(c);
        for (const sampling_frequency* rate : p.sampling_frequencies) {
            for (const speaker* spkr : p.speakers) {
                const auto sections = prepared_sections(model_type, context, profile, q, spkr, rate, request);
                for (const biquad_t& s : sections) {
                    std::array<std::int32_t, 5> words;
                    try {
                        words = encode_q2_section(s);
                    } catch (const std::out_of_range&) {
                        // The elevation sections come last and so take the gain
                        // spread first; at the high rates a gain above about 1.1
                        // (1.6 at 96 kHz) pushes them past the numerator word.
                        // Nothing has been sent yet, so the upload is refused
                        // whole rather than sent with a wrapped coefficient.
                        throw std::out_of_range(fmt::format(
                            "{}: a correction coefficient of the {} at {} does not fit the device's word",
                            profile->name(), spkr->name(), rate->name()));
                    }
                    formatter.add_section(words);
                }
            }
        }
        formatter.finish_profile_image();
    }
    // The flash checks go after all images, once every page write is already in the list.
    auto& checks = formatter.verifications();
    list.insert(list.end(), checks.begin(), checks.end());

    // Selections for models 0 to 3, each sent only when it differs from 3, 2, 10 and 7
    // respectively.
    if (model_type >= 0 && model_type <= 3) {
        const auto& v = context.values();
        if (v.back_amp_selection != 3) formatter.set_back_amp(v.back_amp_selection);
        if (v.height2_amp_selection != 2) formatter.set_height2_amp(v.height2_amp_selection);
        if (v.height1_selection != 10) formatter.set_height1(v.height1_selection);
        if (v.height2_selection != 7) formatter.set_height2(v.height2_selection);
    }

    for (const speaker_profile* profile : p.speaker_profiles) {
        const speaker_profile* q = data_profile(profile, request.profile_enables, p);
        // Looked up before the compact skip, so a missing customization for q throws on every
        // model.
        const customization_info& custom = request.customizations.at(q);
        // Compact models get no names, crossovers or levels here; their levels were folded into
        // the filters.
        if (compact) continue;
        formatter.set_profile_name(profile, request.profile_names.at(profile));
        for (const speaker_combination* g : p.speaker_combinations) {
            const speaker_info_t* info = custom.speaker_combination_infos.find(g);
            const subwoofer_info_t* sub_info = custom.subwoofer_combination_infos.find(g);
            // Subwoofer groups read fx from the subwoofer info, others from the speaker info; a
            // group with no info counts as 0.
            const freq_t fx = g->is_subwoofer() ? (sub_info ? sub_info->fx : 0) : (info ? info->fx : 0);
            // The fronts get no enable command; every other group is enabled exactly when its fx
            // is not 0.
            if (!is_fronts(g)) formatter.set_group_enable(profile, g, fx != 0);
            if (g->is_subwoofer()) {
                // Subwoofer groups always get 120 Hz, whatever their fx.
                formatter.set_crossover(profile, g, 120);
            } else if (info && static_cast<std::int32_t>(info->high_pass_order_ordinal) != 0) {
                // A nonzero high pass order sends the group as full range, whatever its fx.
                formatter.set_full_range(profile, g);
            } else {
                if (fx > static_cast<freq_t>(largest_crossover_hz)) {
                    // Checked before the narrowing: a huge value would turn
                    // into a negative one.
                    throw std::out_of_range(fmt::format("{}: the crossover of the {} ({} Hz) does not fit three digits",
                                                        profile->name(), g->name(), fx));
                }
                // An fx of 0 turns into the full range command inside set_crossover.
                formatter.set_crossover(profile, g, static_cast<int>(fx));
            }
        }
        const levels_t* q_levels = request.levels.find(q);
        for (const speaker* spkr : p.speakers) {
            const double r = spkr->is_subwoofer() ? custom.room_curve.room_gain_level : 0.0;
            // The same level the compact path folds into the filters: the speaker's offset, plus
            // the room gain for a subwoofer.
            formatter.set_level(profile, spkr, db_offset_of(q_levels, spkr) + r);
        }
        // Unlike the per-speaker lookup above, at throws when q has no levels.
        const levels_t& ql = request.levels.at(q);
        const double ref = ql.reference_level.total_db();
        double value = 0.0;
        // Only level mode 1 computes an offset; otherwise 0 dB is sent. A NaN reference also
        // differs from the nominal one and so reaches the finite check.
        if (p.level_mode == 1 && ref != p.nominal_reference_level) {
            // An infinite reference would otherwise be clamped to a full step.
            require_finite(ref, profile, "reference level");
            const double steps = p.level_steps_per_db;
            // Rounded to whole steps: with 2 steps per dB, a nominal 75 and a reference 72.3, 2 ×
            // 2.7 = 5.4 rounds to 5, giving 2.5 dB, which set_calibration_level sends as 3.
            value = std::round(steps * (p.nominal_reference_level - ref)) / steps;
            // Limited to half of level_range either way.
            value = std::clamp(value, -p.level_range / 2, p.level_range / 2);
        }
        formatter.set_calibration_level(profile, value);
    }

    // Upload time and correction name go only to non-compact models.
    if (!compact) {
        list.push_back(std::make_shared<basic_command>(make_upload_time_command("VYKUPL")));
        list.push_back(
            std::make_shared<basic_command>(make_correction_name_command("VYKNAM", request.correction_name)));
    }
    // The list closes with VYKENS991 as a raw setter, then VYKVAL 1, then leaving the VYK mode.
    list.push_back(std::make_shared<basic_command>(raw_setter, kvr_q2_reply_mode, "Enabling VYK for all inputs", "VYKENS991"));
    list.push_back(std::make_shared<basic_command>(kvr_q2_reply_mode, "Finalizing upload", "VYKVAL", "1"));
    list.push_back(kvr_exit_vyk_mode_command());
    return list;
}

// Erasing sends only the VYKVAL 0 that opens an upload, between entering and leaving the VYK mode,
// with no VYKVAL 1 after it.
std::vector<std::shared_ptr<command>> build_erase_list() {
    return {kvr_enter_vyk_mode_command(), std::make_shared<basic_command>(kvr_q2_reply_mode, "Erasing VYK", "VYKVAL", "0"),
            kvr_exit_vyk_mode_command()};
}

}  // namespace vyk::kvr_q2
