/*
 * Answers the family's per-model questions from the model type alone and holds the code tables
 * that turn speaker groups, profiles and speakers into the numbers the device uses. Each table is
 * a function-local static, built on the first call and shared by every later caller.
 */
#include "profiles/kvr_q2/kvr_q2_model.h"

#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"

namespace vyk::kvr_q2 {

bool is_first_series(int model_type) noexcept { return model_type >= 8 && model_type <= 10; }

// Type 8 is both in this set and in the first series, so of the first series only 9 and 10 have
// backs; type 0 is the one second-series model without them.
bool has_no_backs(int model_type) noexcept {
    return model_type == 0 || (model_type >= 4 && model_type <= 8);
}

bool is_compact(int model_type) noexcept { return model_type >= 4 && model_type <= 7; }

bool has_assignments(int model_type) noexcept { return model_type >= 1 && model_type <= 3; }

// The three ranges are tested from the back placements forwards. Height 1 values 6 to 9 (the back
// placements and Off) leave only height 2 Off; 3 to 5 allow the back placements and Off, e.g. 4
// gives {3, 4, 5, 6}; any other value, 10 included, gets every height 2 value except 2.
std::vector<Q2Height2Selection> height2_options(Q2Height1Selection height1) {
    if (height1 >= 6 && height1 <= 9) {
        return {6};
    }
    if (height1 >= 3 && height1 <= 5) {
        return {3, 4, 5, 6};
    }
    return {0, 1, 3, 4, 5, 6};
}

const lookup_table<speaker_combination, int>& kvr_group_id() {
    namespace c = speaker_combinations;
    static const lookup_table<speaker_combination, int> table{
        {c::fronts(), 0}, {c::centers(), 1},   {c::surrounds(), 2}, {c::backs(), 3},
        {c::subwoofers(), 4}, {c::heights_1(), 5}, {c::heights_2(), 6}};
    return table;
}

const lookup_table<speaker_profile, int>& kvr_profile_index() {
    namespace p = speaker_profiles;
    static const lookup_table<speaker_profile, int> table{
        {p::profile_1(), 0}, {p::profile_2(), 1}, {p::profile_3(), 2}, {p::profile_4(), 3}};
    return table;
}

// Each speaker has its own power of two, so a set of speakers adds up to a mask without
// collisions, e.g. front left and front right give 1 + 4 = 5; none is 0 and adds nothing.
const lookup_table<speaker, int>& kvr_channel_bit() {
    namespace s = speakers;
    static const lookup_table<speaker, int> table{
        {s::none(), 0},          {s::front_left(), 1},      {s::center(), 2},          {s::front_right(), 4},
        {s::surround_left(), 8}, {s::surround_right(), 16}, {s::back_left(), 32},      {s::back_right(), 64},
        {s::subwoofer(), 128},   {s::height_1_left(), 256}, {s::height_1_right(), 512}, {s::height_2_left(), 1024},
        {s::height_2_right(), 2048}};
    return table;
}

// Unlike the bit table this has no entry for none, so looking it up here throws.
const lookup_table<speaker, int>& kvr_channel_id() {
    namespace s = speakers;
    static const lookup_table<speaker, int> table{
        {s::front_left(), 0},     {s::center(), 1},         {s::front_right(), 2},    {s::surround_left(), 3},
        {s::surround_right(), 4}, {s::back_left(), 5},      {s::back_right(), 6},     {s::subwoofer(), 7},
        {s::height_1_left(), 8},  {s::height_1_right(), 9}, {s::height_2_left(), 10}, {s::height_2_right(), 11}};
    return table;
}

// at() throws std::out_of_range for an index outside 0 to 3.
std::string profile_display_name(int profile_index) {
    static const std::array<const char*, 4> names{"Measurement A", "Measurement B", "Measurement C",
                                                  "Measurement D"};
    return names.at(static_cast<std::size_t>(profile_index));
}

// The compact and first-series ranges do not overlap, so the order of the two tests does not
// change the result.
std::vector<const speaker_profile*> offered_profiles(int model_type) {
    namespace p = speaker_profiles;
    if (is_compact(model_type)) {
        return {p::profile_1()};
    }
    if (is_first_series(model_type)) {
        return {p::profile_1(), p::profile_2()};
    }
    return {p::profile_1(), p::profile_2(), p::profile_3(), p::profile_4()};
}

// The values are the Dolby labels' indices in the label tables.
bool is_dolby_height1(Q2Height1Selection value) noexcept { return value == 1 || value == 4 || value == 7; }

bool is_dolby_height2(Q2Height2Selection value) noexcept { return value == 1 || value == 4; }

}  // namespace vyk::kvr_q2
