/*
 * Builds and answers queries on the q4 measurement context, which holds one configuration entry
 * per speaker profile plus shared selections, units and a chirp level offset. The constructor
 * makes an entry for each profile the model type offers, and every lookup goes through find_entry
 * or entry_at, so a profile without an entry throws rather than reading garbage. From an entry's
 * flags enabled_speakers derives the speaker list, which feeds speakers(), the measurement plan
 * and speaker_id. speakers() and measurements() work on a copy stripped of profiles the model type
 * does not offer, so the stored entries stay untouched.
 */
#include "profiles/q4/q4_measurement_context.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_tables.h"

namespace vyk::q4_priv {
namespace {

namespace s = speakers;
namespace types = q4_model_types;

crossover_option_set make_crossover_options(int model_type, std::uint8_t id) {
    // The first range runs from 40 in steps of 10 up to 200 for the two-channel unit and 250 for
    // every other type; the second is 15 to 200 for all. The id keeps the general set (0) apart
    // from the front set (1).
    const int highest = model_type == types::two_channel ? 200 : 250;
    return crossover_option_set(id, make_stepped_int_range(40, highest, 10, {}), make_int_range(15, 200));
}

// A channel of either speaker type adds a speaker in enabled_speakers; a subwoofer channel adds a
// sub instead, and any other type adds nothing.
bool drives_speaker(ChannelType type) { return type == ChannelType::speaker || type == ChannelType::speaker_alt; }

// The left speaker's place of a height location, by the location's text (the
// three height selections share their location names).
SPEAKER_ID height_place(std::string_view location, bool backs_present) {
    // Each height selection names its location by the same texts, so one text table serves heights
    // 1, 2 and 3; text that matches none gives NONE.
    if (location == "Front In-Ceiling") return SPEAKER_ID::CEILING_FRONT_LEFT;
    if (location == "Front Dolby") return SPEAKER_ID::HEIGHT_FRONT_LEFT;
    if (location == "Front On-Wall") return SPEAKER_ID::WALL_FRONT_LEFT;
    if (location == "Middle In-Ceiling") return SPEAKER_ID::CEILING_SURROUND_LEFT;
    // Middle Dolby is the only location whose id depends on the backs, mirroring the shifted
    // surround ids speaker_id uses when no backs are present.
    if (location == "Middle Dolby") {
        return backs_present ? SPEAKER_ID::HEIGHT_SURROUND_LEFT : SPEAKER_ID::HEIGHT_SURROUND_LEFT_SHIFTED;
    }
    if (location == "Back In-Ceiling") return SPEAKER_ID::CEILING_BACK_LEFT;
    if (location == "Back Dolby") return SPEAKER_ID::HEIGHT_BACK_LEFT;
    if (location == "Back On-Wall") return SPEAKER_ID::WALL_BACK_LEFT;
    return SPEAKER_ID::NONE;  // surround use, bi-amping, off, unset
}

template <class E>
std::string_view location_of(E selection) {
    // A selection with no option gives an empty view, which height_place turns into NONE.
    return has_option(selection) ? std::string_view(option_text(selection)) : std::string_view();
}

SPEAKER_ID right_of(SPEAKER_ID left) {
    // The right speaker's id is taken as the value one above the left's, so HEIGHT_FRONT_LEFT
    // becomes the next enumerator; NONE stays NONE so an unset height never turns into a real
    // place.
    return left == SPEAKER_ID::NONE ? left : static_cast<SPEAKER_ID>(static_cast<std::int32_t>(left) + 1);
}

bool same_layout(const q4_profile_configuration& a, const q4_profile_configuration& b) {
    // Every field but profile is compared, front_left_distance exactly; the chirp level offset,
    // compared with a tolerance, lives outside the entries.
    return a.enabled == b.enabled && a.front_left_distance == b.front_left_distance && a.num_pos == b.num_pos &&
           a.fronts == b.fronts && a.wides == b.wides && a.centers == b.centers && a.surrounds == b.surrounds &&
           a.backs == b.backs && a.heights_1 == b.heights_1 && a.heights_2 == b.heights_2 &&
           a.heights_3 == b.heights_3 && a.subwoofers_count == b.subwoofers_count && a.ch2 == b.ch2 &&
           a.ch1_type == b.ch1_type && a.ch2_type == b.ch2_type && a.name == b.name;
}

}  // namespace

std::string q4_profile_display_name(int profile_number) {
    // Profile numbers 1 to 4 map to letters A to D, so number 2 gives "Measurement B"; any other
    // number gives "ERR".
    switch (profile_number) {
        case 1:
            return "Measurement A";
        case 2:
            return "Measurement B";
        case 3:
            return "Measurement C";
        case 4:
            return "Measurement D";
        default:
            return "ERR";
    }
}

kvr_q4_measurement_context::kvr_q4_measurement_context(int model_type)
    : model_type_(model_type),
      general_options_(make_crossover_options(model_type, 0)),
      front_options_(make_crossover_options(model_type, 1)) {
    // Only the first offered profile starts enabled, so a fresh context plans measurements for
    // exactly one profile; every other field keeps its default.
    bool first = true;
    for (const speaker_profile* profile : q4_profiles_for(model_type)) {
        q4_profile_configuration entry;
        entry.profile = profile;
        entry.enabled = first;
        entry.name = q4_profile_display_name(q4_profile_number(profile));
        config_.profiles.push_back(std::move(entry));
        first = false;
    }
}

// Linear search by pointer identity; the first matching entry wins and null means the profile has
// none.
q4_profile_configuration* kvr_q4_measurement_context::find_entry(const speaker_profile* profile) {
    for (auto& entry : config_.profiles) {
        if (entry.profile == profile) {
            return &entry;
        }
    }
    return nullptr;
}

const q4_profile_configuration* kvr_q4_measurement_context::find_entry(const speaker_profile* profile) const {
    // The const overload reuses the search through const_cast; the search only reads, so no entry
    // is changed.
    return const_cast<kvr_q4_measurement_context*>(this)->find_entry(profile);
}

const q4_profile_configuration& kvr_q4_measurement_context::entry_at(const speaker_profile* profile) const {
    // Unlike find_entry, a missing entry throws std::out_of_range, so callers that need an entry
    // never see null.
    if (const auto* entry = find_entry(profile)) {
        return *entry;
    }
    throw std::out_of_range("no configuration for this speaker profile");
}

std::unique_ptr<measurement_context> kvr_q4_measurement_context::clone() const {
    return std::make_unique<kvr_q4_measurement_context>(*this);
}

const speaker_profile* kvr_q4_measurement_context::default_speaker_profile() const {
    // The first offered profile, the same one the constructor enables and enabled_speakers falls
    // back to for a null profile.
    return q4_profiles_for(model_type_).front();
}

std::vector<const speaker_profile*> kvr_q4_measurement_context::speaker_profiles(
    const std::vector<const speaker_profile*>& /*measured*/) const {
    // The measured list is ignored: every offered profile is returned whatever has been measured.
    return q4_profiles_for(model_type_);
}

region_of_room kvr_q4_measurement_context::region_of(const speaker_profile* profile, const speaker* spkr) const {
    // Called only for its throw on a profile outside the family; its number is not used.
    q4_profile_number(profile);  // a profile the family does not know is refused
    // Backs and surrounds fall into the back halves and heights 1 and 2 into the ceiling; height
    // 3, null and every other speaker fall to the front.
    if (spkr == s::back_left() || spkr == s::surround_left()) {
        return region_of_room::BACK_LEFT;
    }
    if (spkr == s::back_right() || spkr == s::surround_right()) {
        return region_of_room::BACK_RIGHT;
    }
    if (spkr == s::height_1_left() || spkr == s::height_1_right() || spkr == s::height_2_left() ||
        spkr == s::height_2_right()) {
        return region_of_room::CEILING;
    }
    return region_of_room::FRONT;
}

std::size_t kvr_q4_measurement_context::number_of_positions(const speaker_profile* profile) const {
    return entry_at(profile).num_pos;
}

const crossover_option_set& kvr_q4_measurement_context::crossover_options(
    const speaker_profile* /*profile*/, const speaker_combination* combination) const {
    // Only the fronts combination gets the front set; every other combination, and every profile,
    // shares the general set.
    return combination == speaker_combinations::fronts() ? front_options_ : general_options_;
}

int kvr_q4_measurement_context::available_filter_count(const speaker_profile* /*profile*/, const speaker* spkr,
                                                       const measurement_context& context, int default_count) const {
    const auto* q4 = dynamic_cast<const kvr_q4_measurement_context*>(&context);
    // The other context is checked, not this one; if it is not a q4 context the default count
    // stands, otherwise a reassigned channel loses two filters, so 10 becomes 8.
    return q4 && channel_reassigned(*q4, spkr) ? default_count - 2 : default_count;
}

dictionary<const speaker_profile*, std::vector<const speaker*>> kvr_q4_measurement_context::speakers() const {
    // The copy lets foreign profiles be dropped from a const method without touching the stored
    // entries.
    kvr_q4_measurement_context copy(*this);
    copy.drop_foreign_profiles();
    dictionary<const speaker_profile*, std::vector<const speaker*>> out;
    for (const auto& entry : copy.config_.profiles) {
        if (entry.enabled) {
            // Only enabled entries appear, each keyed by its profile.
            out.insert_or_assign(entry.profile, copy.enabled_speakers(entry.profile));
        }
    }
    return out;
}

// The plan is ordered by profile, then position, then speaker in enabled_speakers order; positions
// whose index exceeds the entry's num_pos are skipped, so with num_pos 3 only indices up to 3 are
// planned.
std::vector<measurement_info> kvr_q4_measurement_context::measurements() const {
    kvr_q4_measurement_context copy(*this);
    copy.drop_foreign_profiles();
    std::vector<measurement_info> plan;
    for (const auto& entry : copy.config_.profiles) {
        if (!entry.enabled) {
            continue;
        }
        const auto list = copy.enabled_speakers(entry.profile);
        for (const measurement_position* position : measurement_positions::all_positions()) {
            if (position->index() > entry.num_pos) {
                continue;
            }
            for (const speaker* spkr : list) {
                plan.push_back({entry.profile, spkr, position});
            }
        }
    }
    return plan;
}

SPEAKER_ID kvr_q4_measurement_context::speaker_id(const speaker* spkr, const speaker_profile* profile) const {
    // With a profile, the backs flag comes from that entry alone; with none, any enabled entry
    // with backs counts.
    bool backs_present = false;
    if (profile) {
        backs_present = entry_at(profile).backs;
    } else {
        backs_present = std::any_of(config_.profiles.begin(), config_.profiles.end(),
                                    [](const auto& entry) { return entry.enabled && entry.backs; });
    }
    if (spkr == s::back_left()) return SPEAKER_ID::BACK_LEFT;
    if (spkr == s::back_right()) return SPEAKER_ID::BACK_RIGHT;
    if (spkr == s::surround_left()) {
        // Without backs the surrounds report their shifted ids, which keeps them apart from the
        // back places.
        return backs_present ? SPEAKER_ID::SURROUND_LEFT : SPEAKER_ID::SURROUND_LEFT_SHIFTED;
    }
    if (spkr == s::surround_right()) {
        return backs_present ? SPEAKER_ID::SURROUND_RIGHT : SPEAKER_ID::SURROUND_RIGHT_SHIFTED;
    }
    // The two-channel unit's channel speakers share the front ids and its channel subs the first
    // two subwoofer ids, so both layouts address the same device places.
    if (spkr == s::front_left() || spkr == s::channel_1_speaker()) return SPEAKER_ID::FRONT_LEFT;
    if (spkr == s::front_right() || spkr == s::channel_2_speaker()) return SPEAKER_ID::FRONT_RIGHT;
    if (spkr == s::left_wide()) return SPEAKER_ID::FRONT_WIDE_LEFT;
    if (spkr == s::right_wide()) return SPEAKER_ID::FRONT_WIDE_RIGHT;
    if (spkr == s::center()) return SPEAKER_ID::CENTER;
    if (spkr == s::subwoofer_1() || spkr == s::channel_1_sub()) return SPEAKER_ID::SUBWOOFER_LEFT;
    if (spkr == s::subwoofer_2() || spkr == s::channel_2_sub()) return SPEAKER_ID::SUBWOOFER_RIGHT;
    if (spkr == s::subwoofer_3()) return SPEAKER_ID::SUBWOOFER_BACK_LEFT;
    if (spkr == s::subwoofer_4()) return SPEAKER_ID::SUBWOOFER_BACK_RIGHT;

    // The compact type keeps its own height 1 selection; heights 2 and 3 read the shared
    // selections on every type.
    const std::string_view height1 = model_type_ == types::compact_mni ? location_of(config_.height_1h_mni)
                                                                       : location_of(config_.height1);
    if (spkr == s::height_1_left()) return height_place(height1, backs_present);
    if (spkr == s::height_1_right()) return right_of(height_place(height1, backs_present));
    if (spkr == s::height_2_left()) return height_place(location_of(config_.height2), backs_present);
    if (spkr == s::height_2_right()) return right_of(height_place(location_of(config_.height2), backs_present));
    if (spkr == s::height_3_left()) return height_place(location_of(config_.height3), backs_present);
    if (spkr == s::height_3_right()) return right_of(height_place(location_of(config_.height3), backs_present));
    return SPEAKER_ID::NONE;
}

bool kvr_q4_measurement_context::equals(const measurement_context& other) const {
    const auto* q4 = dynamic_cast<const kvr_q4_measurement_context*>(&other);
    if (!q4) {
        return false;
    }
    // Each entry of this context must have a counterpart with the same layout in the other; the
    // loop does not look for entries that only the other context has.
    for (const auto& entry : config_.profiles) {
        const auto* counterpart = q4->find_entry(entry.profile);
        if (!counterpart || !same_layout(entry, *counterpart)) {
            return false;
        }
    }
    // The chirp offsets count as equal when they differ by less than double's epsilon, about
    // 2.2e-16.
    return model_type_ == q4->model_type_ && config_.units == q4->config_.units &&
           config_.selections() == q4->config_.selections() &&
           std::fabs(config_.chirp_level_offset - q4->config_.chirp_level_offset) <
               std::numeric_limits<double>::epsilon();
}

bool kvr_q4_measurement_context::has_own_target(const speaker_combination* combination) const {
    // Only the fronts combination has its own target.
    return combination == speaker_combinations::fronts();
}

std::string kvr_q4_measurement_context::profile_name(const speaker_profile* profile) const {
    return entry_at(profile).name;
}

std::tuple<double, distance_units, const speaker*> kvr_q4_measurement_context::reference_distance(
    const speaker_profile* profile) const {
    const auto& entry = entry_at(profile);
    // The distance is always front_left_distance; only the reference speaker changes. The
    // two-channel unit uses channel 1's sub when channel 1 is a subwoofer and channel 1's speaker
    // otherwise.
    const speaker* reference = s::front_left();
    if (model_type_ == types::two_channel) {
        reference = entry.ch1_type == ChannelType::subwoofer ? s::channel_1_sub() : s::channel_1_speaker();
    }
    return {entry.front_left_distance, config_.units, reference};
}

std::vector<const speaker*> kvr_q4_measurement_context::enabled_speakers(const speaker_profile* profile) const {
    // The entry is copied, so merging the other profiles' flags below never changes the stored
    // configuration.
    q4_profile_configuration e = entry_at(profile ? profile : default_speaker_profile());
    // With no profile, the default entry is widened by every other enabled entry: flags are ORed
    // and the subwoofer count takes the largest, so counts 1 and 3 give 3.
    if (!profile) {
        for (const auto& other : config_.profiles) {
            if (!other.enabled || other.profile == e.profile) {
                continue;
            }
            e.wides = e.wides || other.wides;
            e.centers = e.centers || other.centers;
            e.surrounds = e.surrounds || other.surrounds;
            e.backs = e.backs || other.backs;
            e.heights_1 = e.heights_1 || other.heights_1;
            e.heights_2 = e.heights_2 || other.heights_2;
            e.heights_3 = e.heights_3 || other.heights_3;
            e.ch2 = e.ch2 || other.ch2;
            e.subwoofers_count = std::max(e.subwoofers_count, other.subwoofers_count);
        }
    }
    std::vector<const speaker*> list;
    // enabled still comes from the default entry alone, so a disabled default gives an empty list
    // even when other entries are enabled.
    if (!e.enabled) {
        return list;
    }
    // Channel 2 adds a speaker or a sub only when ch2 is set; with channel 1 a speaker and ch2
    // off, the list holds channel 1's speaker alone.
    if (model_type_ == types::two_channel) {
        if (drives_speaker(e.ch1_type)) list.push_back(s::channel_1_speaker());
        if (e.ch2 && drives_speaker(e.ch2_type)) list.push_back(s::channel_2_speaker());
        if (e.ch1_type == ChannelType::subwoofer) list.push_back(s::channel_1_sub());
        if (e.ch2 && e.ch2_type == ChannelType::subwoofer) list.push_back(s::channel_2_sub());
        return list;
    }
    // Front left and front right are always present; the order of the pushes below is the speaker
    // order of the measurement plan.
    list.push_back(s::front_left());
    if (e.centers) list.push_back(s::center());
    list.push_back(s::front_right());
    if (e.wides) list.insert(list.end(), {s::left_wide(), s::right_wide()});
    const speaker* subwoofers[] = {s::subwoofer_1(), s::subwoofer_2(), s::subwoofer_3(), s::subwoofer_4()};
    // The count is clamped to 0 to 4 before indexing the four subs, so a count of 2 adds
    // subwoofers 1 and 2 and a larger value can never run past the array.
    const auto count = std::clamp(value_of(e.subwoofers_count), 0, 4);
    list.insert(list.end(), subwoofers, subwoofers + count);
    if (e.surrounds) list.insert(list.end(), {s::surround_left(), s::surround_right()});
    if (e.backs) list.insert(list.end(), {s::back_left(), s::back_right()});
    if (e.heights_1) list.insert(list.end(), {s::height_1_left(), s::height_1_right()});
    if (e.heights_2) list.insert(list.end(), {s::height_2_left(), s::height_2_right()});
    if (e.heights_3) list.insert(list.end(), {s::height_3_left(), s::height_3_right()});
    return list;
}

std::vector<const speaker*> kvr_q4_measurement_context::upload_channel_order(const speaker_profile* profile,
                                                                              bool surrounds_measured) const {
    // The compact type sends front left, center and front right, then either the surrounds (right
    // before left) or the height 1 pair, then subwoofer 1.
    if (model_type_ == types::compact_mni) {
        std::vector<const speaker*> order{s::front_left(), s::center(), s::front_right()};
        if (surrounds_measured) {
            order.insert(order.end(), {s::surround_right(), s::surround_left()});
        } else {
            order.insert(order.end(), {s::height_1_left(), s::height_1_right()});
        }
        order.push_back(s::subwoofer_1());
        return order;
    }
    if (model_type_ == types::two_channel) {
        const auto& entry = entry_at(profile);
        // Six slots with only the first and third used, each taking the channel's speaker or, for
        // any non-speaker type, its sub; the rest stay none.
        return {drives_speaker(entry.ch1_type) ? s::channel_1_speaker() : s::channel_1_sub(),
                s::none(),
                drives_speaker(entry.ch2_type) ? s::channel_2_speaker() : s::channel_2_sub(),
                s::none(),
                s::none(),
                s::none()};
    }
    // Every other type gets this fixed 19-speaker order whatever the profile or its flags.
    return {s::front_left(),     s::center(),        s::front_right(),    s::right_wide(),     s::surround_right(),
            s::back_right(),     s::back_left(),     s::surround_left(),  s::left_wide(),      s::height_1_left(),
            s::height_1_right(), s::height_2_right(), s::height_3_right(), s::height_3_left(), s::height_2_left(),
            s::subwoofer_1(),    s::subwoofer_2(),   s::subwoofer_3(),    s::subwoofer_4()};
}

void kvr_q4_measurement_context::drop_foreign_profiles() {
    const auto offered = q4_profiles_for(model_type_);
    // std::erase_if removes the entries of profiles the model type does not offer and keeps the
    // order of the rest.
    std::erase_if(config_.profiles, [&offered](const q4_profile_configuration& entry) {
        return std::find(offered.begin(), offered.end(), entry.profile) == offered.end();
    });
}

bool channel_reassigned(const kvr_q4_measurement_context& context, const speaker* spkr) {
    const auto& c = context.configuration();
    // A null speaker has no combination, so it is never reassigned.
    const speaker_combination* group = spkr ? spkr->combination() : nullptr;
    // Heights 1 count as reassigned for any Dolby location of the shared selection or front Dolby
    // of the compact one; heights 2 for middle or back Dolby; heights 3 only for back Dolby; every
    // other group never.
    if (group == speaker_combinations::heights_1()) {
        return c.height1 == Sound3DHeight1Selection::front_dolby || c.height1 == Sound3DHeight1Selection::middle_dolby ||
               c.height1 == Sound3DHeight1Selection::back_dolby ||
               c.height_1h_mni == Sound3DHeightSelection_1H_MNI::front_dolby;
    }
    if (group == speaker_combinations::heights_2()) {
        return c.height2 == Sound3DHeight2Selection::middle_dolby || c.height2 == Sound3DHeight2Selection::back_dolby;
    }
    if (group == speaker_combinations::heights_3()) {
        return c.height3 == Sound3DHeight3Selection::back_dolby;
    }
    return false;
}

}  // namespace vyk::q4_priv
