/*
 * Holds a q2 receiver's measurement setup. values_ keeps one entry of groups, positions and name
 * per offered profile, plus the device's amplifier and height assignments. The constructor seeds
 * an entry for every offered profile with only the first enabled. make_checks queues device
 * queries whose parsers write straight into values_, so the context must outlive that list.
 * speakers() and measurements() work on a normalised copy, leaving the stored values as read.
 * speaker_id, region_of, crossover_options and available_filter_count turn the values into the
 * room picture and filter limits.
 */
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "device/commands/command_kinds.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::kvr_q2 {
namespace {

// Every context query uses reply mode 0.
constexpr int context_query_mode = 0;

// The first series offers stepped options from 40 to 160 in steps of 10 and a range of 15 to 160.
// The compact products offer only 120 and a range of 15 to 200. All other models offer 40 to 200
// in steps of 10 plus 225 and 250.
crossover_option_set make_general_options(int model_type) {
    if (is_first_series(model_type)) {
        return crossover_option_set(0, make_stepped_int_range(40, 160, 10, {}), make_int_range(15, 160));
    }
    if (is_compact(model_type)) {
        return crossover_option_set(0, {120}, make_int_range(15, 200));
    }
    return crossover_option_set(0, make_stepped_int_range(40, 200, 10, {225, 250}), make_int_range(15, 200));
}

// The options are the same as the general set; only the id of 1 tells the front set apart.
crossover_option_set make_front_options(const crossover_option_set& general) {
    crossover_option_set front = general;
    front.id = 1;
    return front;
}

template <class Set, class Value>
bool contains(const Set& set, const Value& value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Each query's parser writes into the field it was built on when the reply arrives.
void add_query(std::vector<std::shared_ptr<command>>& list, reply_parser parse, const char* description,
               std::string mnemonic) {
    list.push_back(std::make_shared<command_parser_impl>(std::move(parse), context_query_mode, description, std::move(mnemonic)));
}

// A height pair's place in the room picture, from its placement.
SPEAKER_ID height_place(int place, bool left, bool backs_present) {
    switch (place) {
    case 0: return left ? SPEAKER_ID::CEILING_FRONT_LEFT : SPEAKER_ID::CEILING_FRONT_RIGHT;
    case 1: return left ? SPEAKER_ID::HEIGHT_FRONT_LEFT : SPEAKER_ID::HEIGHT_FRONT_RIGHT;
    case 2: return left ? SPEAKER_ID::WALL_FRONT_LEFT : SPEAKER_ID::WALL_FRONT_RIGHT;
    case 3: return left ? SPEAKER_ID::CEILING_SURROUND_LEFT : SPEAKER_ID::CEILING_SURROUND_RIGHT;
    case 4:
        if (backs_present) return left ? SPEAKER_ID::HEIGHT_SURROUND_LEFT : SPEAKER_ID::HEIGHT_SURROUND_RIGHT;
        return left ? SPEAKER_ID::HEIGHT_SURROUND_LEFT_SHIFTED : SPEAKER_ID::HEIGHT_SURROUND_RIGHT_SHIFTED;
    case 6: return left ? SPEAKER_ID::CEILING_BACK_LEFT : SPEAKER_ID::CEILING_BACK_RIGHT;
    case 7: return left ? SPEAKER_ID::HEIGHT_BACK_LEFT : SPEAKER_ID::HEIGHT_BACK_RIGHT;
    case 8: return left ? SPEAKER_ID::WALL_BACK_LEFT : SPEAKER_ID::WALL_BACK_RIGHT;
    default: return SPEAKER_ID::NONE;
    }
}

}  // namespace

// For example, firmware 1.4.9 gives false, and 1.5.0 or 2.0.0 give true; this applies only to
// models that are neither compact nor first series.
bool chirp_offset_supported(int model_type, const version_t& mcu_version) noexcept {
    if (is_compact(model_type)) {
        return false;
    }
    if (is_first_series(model_type)) {
        return true;
    }
    return mcu_version.major > 1 || (mcu_version.major == 1 && mcu_version.minor >= 5);
}

// Only the first offered profile starts enabled. Each name comes from the profile's table index,
// and an unknown profile throws in table_lookup.
kvr_measurement_context::kvr_measurement_context(int model_type)
    : model_type_(model_type),
      general_options_(make_general_options(model_type)),
      front_options_(make_front_options(general_options_)) {
    bool first = true;
    for (const speaker_profile* profile : offered_profiles(model_type)) {
        kvr_profile_entry entry;
        entry.enabled = first;
        entry.name = profile_display_name(table_lookup(kvr_profile_index(), profile));
        first = false;
        // A profile offered twice replaces its earlier entry, which leaves that entry disabled.
        if (kvr_profile_entry* existing = find_entry(profile)) {
            *existing = std::move(entry);
        } else {
            values_.profiles.emplace_back(profile, std::move(entry));
        }
    }
}

// The delegation rebuilds the crossover options for the model type, and then every value is copied
// over the defaults.
kvr_measurement_context::kvr_measurement_context(const kvr_measurement_context& other)
    : kvr_measurement_context(other.model_type_) {
    values_ = other.values_;
}

kvr_profile_entry* kvr_measurement_context::find_entry(const speaker_profile* profile) {
    for (auto& [key, entry] : values_.profiles) {
        if (key == profile) {
            return &entry;
        }
    }
    return nullptr;
}

const kvr_profile_entry* kvr_measurement_context::find_entry(const speaker_profile* profile) const {
    // This shares the search of the non-const overload and modifies nothing.
    return const_cast<kvr_measurement_context*>(this)->find_entry(profile);
}

const kvr_profile_entry& kvr_measurement_context::entry_at(const speaker_profile* profile) const {
    if (const kvr_profile_entry* entry = find_entry(profile)) {
        return *entry;
    }
    // This is reached for any profile without an entry, including one that normalise has removed.
    throw std::out_of_range("container does not have an element with the specified key");
}

void kvr_measurement_context::normalise() {
    auto& v = values_;
    // 1. Entries of profiles the model does not offer.
    const auto offered = offered_profiles(model_type_);
    std::erase_if(v.profiles, [&](const auto& e) { return !contains(offered, e.first); });
    // 2. Assignments the model does not have.
    if (model_type_ == 2) {
        // For example, model 2 with back amp value 2 falls back to 0.
        if (!contains(std::array{0, 1}, v.back_amp_selection)) v.back_amp_selection = 0;
        if (!contains(std::array{0, 1}, v.height2_amp_selection)) v.height2_amp_selection = 0;
    } else if (model_type_ == 1) {
        if (!contains(std::array{0, 1, 2}, v.back_amp_selection)) v.back_amp_selection = 0;
        if (!contains(std::array{0, 1}, v.height2_amp_selection)) v.height2_amp_selection = 0;
    } else {
        // Models other than 1 and 2 always get the fixed pair 3 and 2, whatever was read.
        v.back_amp_selection = 3;
        v.height2_amp_selection = 2;
    }
    // 3. Zone 2 cannot take both amplifier pairs.
    if (v.back_amp_selection == 1 && v.height2_amp_selection == 1) {
        // For example, back amp 1 with height 2 amp 1 becomes back amp 1 with height 2 amp 0.
        v.height2_amp_selection = 0;
    }
    // 4.
    if (v.height1_selection < 0 || v.height1_selection > 10) {
        v.height1_selection = height1_off;
    }
    // 5. and 6. A second height pair only where the first leaves room for it.
    bool placements_settled = false;
    // Once Height 1 is off, Height 2 is forced off and the placement rules below are skipped.
    if (v.height2_selection < 0 || v.height2_selection > 7) {
        v.height2_selection = height2_off;
    } else if (v.height1_selection == height1_off && v.height2_selection != height2_off) {
        v.height2_selection = height2_off;
        placements_settled = true;
    }
    if (!placements_settled) {
        // For example, Height 1 value 4 with Height 2 value 1 turns Height 2 off, while Height 2
        // value 3 is kept. Height 1 values 6 to 8 allow no second pair at all.
        if (v.height1_selection >= 3 && v.height1_selection <= 5 && v.height2_selection >= 0 &&
            v.height2_selection <= 2) {
            v.height2_selection = height2_off;
        }
        if (v.height1_selection >= 6 && v.height1_selection <= 8 && v.height2_selection != height2_off) {
            v.height2_selection = height2_off;
        }
    }
    // 7. Groups that depend on others.
    for (auto& [profile, entry] : v.profiles) {
        if (!entry.surrounds) entry.backs = false;
        // heights_1 is cleared before heights_2 is checked, so Height 1 value 9 or 10 also clears
        // heights_2.
        if (v.height1_selection == 9 || v.height1_selection == 10) entry.heights_1 = false;
        if (!entry.heights_1 || v.height2_selection == 6 || v.height2_selection == 7) entry.heights_2 = false;
    }
}

// A null profile means the device list. It starts from the first profile's entry and ORs in the
// groups of every other enabled entry, but it stays empty while that first entry is disabled. The
// order is fixed: FL, C, FR, SW, SR, BR, BL, SL, then the two height pairs. For example, centers
// plus surrounds give FL, C, FR, SR, SL.
std::vector<const speaker*> kvr_measurement_context::profile_speakers(const speaker_profile* profile) const {
    namespace s = speakers;
    const kvr_profile_entry& own = entry_at(profile != nullptr ? profile : speaker_profiles::profile_1());
    kvr_profile_entry groups = own;
    if (profile == nullptr) {
        for (const auto& [key, entry] : values_.profiles) {
            if (!entry.enabled || &entry == &own) continue;
            groups.centers |= entry.centers;
            groups.surrounds |= entry.surrounds;
            groups.backs |= entry.backs;
            groups.heights_1 |= entry.heights_1;
            groups.heights_2 |= entry.heights_2;
            groups.subwoofers |= entry.subwoofers;
        }
    }
    std::vector<const speaker*> list;
    if (!own.enabled) {
        return list;
    }
    list.push_back(s::front_left());
    if (groups.centers) list.push_back(s::center());
    list.push_back(s::front_right());
    if (groups.subwoofers) list.push_back(s::subwoofer());
    if (groups.surrounds) list.push_back(s::surround_right());
    if (groups.backs) {
        list.push_back(s::back_right());
        list.push_back(s::back_left());
    }
    if (groups.surrounds) list.push_back(s::surround_left());
    if (groups.heights_1) {
        list.push_back(s::height_1_left());
        list.push_back(s::height_1_right());
    }
    if (groups.heights_2) {
        list.push_back(s::height_2_left());
        list.push_back(s::height_2_right());
    }
    return list;
}

// The queries are only appended here; the fields hold the device's values only after the list has
// run. Compact models skip the version and offset queries, so their offset stays at whatever was
// read.
void kvr_measurement_context::make_checks(std::vector<std::shared_ptr<command>>& list) {
    auto& v = values_;
    if (!is_compact(model_type_)) {
        add_query(list, make_version_reply_parser(v.mcu_version), "release version check", "IDS");
        add_query(list, make_number_reply_parser(v.chirp_level_offset), "reference level check", "VYKCLS0");
    }
    if (has_assignments(model_type_)) {
        add_query(list, selection_parser(v.back_amp_selection, back_amp_largest), "back amp selection",
                  "VYKBAS");
        add_query(list, selection_parser(v.height2_amp_selection, height2_amp_largest),
                  "height 2 amp selection", "VYKH2A");
        add_query(list, selection_parser(v.height1_selection, height1_largest), "height 1 selection",
                  "VYKH1S");
        add_query(list, selection_parser(v.height2_selection, height2_largest), "height 2 selection",
                  "VYKH2S");
    }
    namespace c = speaker_combinations;
    // The device keeps one set of speaker enables: every entry is filled from
    // the first profile's.
    const int device_profile = table_lookup(kvr_profile_index(), speaker_profiles::profile_1());
    const auto group = [&](const speaker_combination* combination) {
        return fmt::format("VYKSES{}{}", device_profile, table_lookup(kvr_group_id(), combination));
    };
    for (auto& [profile, entry] : v.profiles) {
        if (is_compact(model_type_)) {
            // Compact entries always count centers as present, and their two group queries use
            // fixed mnemonics rather than the table ids.
            entry.centers = true;
            add_query(list, make_bool_reply_parser(entry.subwoofers), "subwoofers speaker check", "VYKSES07x");
            add_query(list, make_bool_reply_parser(entry.surrounds), "wireless surrounds speaker check", "VYKSES02x");
            continue;
        }
        add_query(list, make_bool_reply_parser(entry.subwoofers), "subwoofers speaker check", group(c::subwoofers()));
        add_query(list, make_bool_reply_parser(entry.centers), "centers speaker check", group(c::centers()));
        add_query(list, make_bool_reply_parser(entry.surrounds), "surrounds speaker check", group(c::surrounds()));
        if (!has_no_backs(model_type_)) {
            add_query(list, make_bool_reply_parser(entry.backs), "back speaker check", group(c::backs()));
        }
        if (has_assignments(model_type_)) {
            add_query(list, make_bool_reply_parser(entry.heights_1), "heights 1 speaker check", group(c::heights_1()));
            add_query(list, make_bool_reply_parser(entry.heights_2), "heights 2 speaker check", group(c::heights_2()));
        }
    }
}

std::unique_ptr<measurement_context> kvr_measurement_context::clone() const {
    return std::make_unique<kvr_measurement_context>(*this);
}

const speaker_profile* kvr_measurement_context::default_speaker_profile() const {
    return speaker_profiles::profile_1();
}

// The measured list is ignored; the result is always the model's offered profiles.
std::vector<const speaker_profile*> kvr_measurement_context::speaker_profiles(
    const std::vector<const speaker_profile*>& /*measured*/) const {
    return offered_profiles(model_type_);
}

region_of_room kvr_measurement_context::region_of(const speaker_profile* profile, const speaker* spkr) const {
    namespace s = speakers;
    // Called only so that an unknown profile throws; the region depends on the speaker alone.
    table_lookup(kvr_profile_index(), profile);
    if (spkr == s::back_left() || spkr == s::surround_left()) return region_of_room::BACK_LEFT;
    if (spkr == s::back_right() || spkr == s::surround_right()) return region_of_room::BACK_RIGHT;
    if (spkr == s::height_1_left() || spkr == s::height_1_right() || spkr == s::height_2_left() ||
        spkr == s::height_2_right()) {
        return region_of_room::CEILING;
    }
    return region_of_room::FRONT;
}

double kvr_measurement_context::chirp_level_offset() const {
    return chirp_offset_supported(model_type_, values_.mcu_version) ? values_.chirp_level_offset : 0.0;
}

void kvr_measurement_context::set_chirp_level_offset(double db) {
    // The firmware must be known before this is called. For example, a second-series receiver on
    // 1.4 stores 0 for set_chirp_level_offset(-3).
    values_.chirp_level_offset = chirp_offset_supported(model_type_, values_.mcu_version) ? db : 0.0;
}

std::size_t kvr_measurement_context::number_of_positions(const speaker_profile* profile) const {
    return entry_at(profile).num_pos;
}

const crossover_option_set& kvr_measurement_context::crossover_options(
    const speaker_profile* /*profile*/, const speaker_combination* combination) const {
    // Fronts, and on compact products also centers, get the set with id 1; every other combination
    // shares id 0.
    if (combination == speaker_combinations::fronts() ||
        (is_compact(model_type_) && combination == speaker_combinations::centers())) {
        return front_options_;
    }
    return general_options_;
}

int kvr_measurement_context::available_filter_count(const speaker_profile* /*profile*/, const speaker* spkr,
                                                    const measurement_context& context, int default_count) const {
    // This reads the values of the passed context, not this one's. A context of another type
    // throws std::bad_cast.
    const auto& v = dynamic_cast<const kvr_measurement_context&>(context).values_;
    const speaker_combination* combination = spkr->combination();
    if ((combination == speaker_combinations::heights_1() && is_dolby_height1(v.height1_selection)) ||
        (combination == speaker_combinations::heights_2() && is_dolby_height2(v.height2_selection))) {
        // A Dolby height pair loses two filters, so for example a default of 10 gives 8.
        return default_count - 2;
    }
    return default_count;
}

// normalise runs on the copy only, so this context keeps the values exactly as read.
kvr_measurement_context kvr_measurement_context::normalised_copy() const {
    kvr_measurement_context copy(model_type_);
    copy.values_ = values_;
    copy.normalise();
    return copy;
}

dictionary<const speaker_profile*, std::vector<const speaker*>> kvr_measurement_context::speakers() const {
    const kvr_measurement_context copy = normalised_copy();
    dictionary<const speaker_profile*, std::vector<const speaker*>> result;
    for (const auto& [profile, entry] : copy.values_.profiles) {
        if (entry.enabled) {
            result.insert_or_assign(profile, copy.profile_speakers(profile));
        }
    }
    return result;
}

// The plan is ordered by profile, then position, then speaker. Positions whose index exceeds
// num_pos are skipped.
std::vector<measurement_info> kvr_measurement_context::measurements() const {
    const kvr_measurement_context copy = normalised_copy();
    std::vector<measurement_info> plan;
    for (const auto& [profile, entry] : copy.values_.profiles) {
        if (!entry.enabled) continue;
        const auto list = copy.profile_speakers(profile);
        for (const measurement_position* position : measurement_positions::all_positions()) {
            if (position->index() > entry.num_pos) continue;
            for (const speaker* spkr : list) {
                plan.push_back({profile, spkr, position});
            }
        }
    }
    return plan;
}

SPEAKER_ID kvr_measurement_context::speaker_id(const speaker* spkr, const speaker_profile* profile) const {
    namespace s = speakers;
    // For a given profile this is that entry's backs flag, even if the entry is disabled. For
    // nullptr it is true when any enabled entry has backs.
    bool backs_present = false;
    if (profile != nullptr) {
        backs_present = entry_at(profile).backs;
    } else {
        for (const auto& [key, entry] : values_.profiles) {
            backs_present |= entry.enabled && entry.backs;
        }
    }
    if (spkr == s::back_left()) return SPEAKER_ID::BACK_LEFT;
    if (spkr == s::back_right()) return SPEAKER_ID::BACK_RIGHT;
    if (spkr == s::surround_left()) {
        return backs_present ? SPEAKER_ID::SURROUND_LEFT : SPEAKER_ID::SURROUND_LEFT_SHIFTED;
    }
    if (spkr == s::surround_right()) {
        return backs_present ? SPEAKER_ID::SURROUND_RIGHT : SPEAKER_ID::SURROUND_RIGHT_SHIFTED;
    }
    if (spkr == s::front_left()) return SPEAKER_ID::FRONT_LEFT;
    if (spkr == s::front_right()) return SPEAKER_ID::FRONT_RIGHT;
    if (spkr == s::center()) return SPEAKER_ID::CENTER;
    if (spkr == s::subwoofer()) return SPEAKER_ID::SUBWOOFER_LEFT;
    if (spkr == s::height_1_left() || spkr == s::height_1_right()) {
        // This uses the stored values, not the normalised ones, so an out-of-range selection maps
        // to NONE.
        return height_place(values_.height1_selection, spkr == s::height_1_left(), backs_present);
    }
    if (spkr == s::height_2_left() || spkr == s::height_2_right()) {
        // Height 2 value v is the placement of height 1 value v + 3.
        return height_place(values_.height2_selection + 3, spkr == s::height_2_left(), backs_present);
    }
    return SPEAKER_ID::NONE;
}

bool kvr_measurement_context::equals(const measurement_context& other_context) const {
    const auto* other = dynamic_cast<const kvr_measurement_context*>(&other_context);
    if (other == nullptr) {
        return false;
    }
    // Only this context's entries are checked, so extra entries in `other` do not make them
    // unequal. mcu_version is not compared.
    for (const auto& [profile, entry] : values_.profiles) {
        const kvr_profile_entry* theirs = other->find_entry(profile);
        if (theirs == nullptr || !(*theirs == entry)) {
            return false;
        }
    }
    const auto& a = values_;
    const auto& b = other->values_;
    return model_type_ == other->model_type_ && a.back_amp_selection == b.back_amp_selection &&
           a.height2_amp_selection == b.height2_amp_selection && a.height1_selection == b.height1_selection &&
           a.height2_selection == b.height2_selection &&
           std::abs(a.chirp_level_offset - b.chirp_level_offset) < std::numeric_limits<double>::epsilon();
}

bool kvr_measurement_context::has_own_target(const speaker_combination* combination) const {
    // Only the fronts have a target of their own; every other combination answers false.
    return combination == speaker_combinations::fronts();
}

std::string kvr_measurement_context::profile_name(const speaker_profile* profile) const {
    return entry_at(profile).name;
}

}  // namespace vyk::kvr_q2
