/*
 * Holds the fixed tables that translate speaker groups, speakers and profiles into q4 wire codes,
 * and thin helpers that look a key up and format the result as device text. Each table is a
 * function-local static built on its first call and returned by reference. Every helper looks up
 * through q4_table_lookup, so a key that no row holds fails the same way in each.
 */
#include "profiles/q4/q4_tables.h"

#include <fmt/format.h>

#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"

namespace vyk::q4_priv {

const lookup_table<speaker_combination, int>& q4_combination_ids() {
    namespace c = speaker_combinations;
    // Codes can be shared: both channel-1 entries give 1 and both channel-2 entries give 2. The
    // subwoofer codes 16, 32, 48 and 64 print as "10", "20", "30" and "40".
    static const lookup_table<speaker_combination, int> table{
        {c::subwoofers(), 0},          {c::channel_1_speaker(), 1}, {c::channel_1_sub(), 1},
        {c::channel_2_speaker(), 2},   {c::channel_2_sub(), 2},     {c::fronts(), 5},
        {c::wides(), 6},               {c::centers(), 7},           {c::surrounds(), 8},
        {c::backs(), 9},               {c::heights_1(), 10},        {c::heights_2(), 11},
        {c::heights_3(), 12},          {c::subwoofer_1(), 16},      {c::subwoofer_2(), 32},
        {c::subwoofer_3(), 48},        {c::subwoofer_4(), 64},
    };
    return table;
}

const lookup_table<speaker, char>& q4_channel_codes() {
    namespace s = speakers;
    // Several speakers share a character: subwoofer_1 and both channel-1 entries give '1',
    // subwoofer_2 and both channel-2 entries give '2'.
    static const lookup_table<speaker, char> table{
        {s::subwoofer_1(), '1'},       {s::subwoofer_2(), '2'},     {s::subwoofer_3(), '3'},
        {s::subwoofer_4(), '4'},       {s::front_left(), '5'},      {s::front_right(), '6'},
        {s::channel_1_speaker(), '1'}, {s::channel_1_sub(), '1'},   {s::channel_2_speaker(), '2'},
        {s::channel_2_sub(), '2'},     {s::left_wide(), '7'},       {s::right_wide(), '8'},
        {s::center(), '9'},            {s::surround_left(), 'A'},   {s::surround_right(), 'B'},
        {s::back_left(), 'C'},         {s::back_right(), 'D'},      {s::height_1_left(), 'E'},
        {s::height_1_right(), 'F'},    {s::height_2_left(), 'G'},   {s::height_2_right(), 'H'},
        {s::height_3_left(), 'I'},     {s::height_3_right(), 'J'},
    };
    return table;
}

const lookup_table<speaker, std::uint32_t>& q4_chirp_bits() {
    namespace s = speakers;
    // Each speaker has a single bit, doubling from subwoofer_1 (bit 0) to height_3_right (bit 18);
    // the channel entries reuse the front bits 16 and 32. The null pointer is a valid key here
    // with no bit.
    static const lookup_table<speaker, std::uint32_t> table{
        {nullptr, 0},
        {s::none(), 0},
        {s::subwoofer_1(), 1},
        {s::subwoofer_2(), 2},
        {s::subwoofer_3(), 4},
        {s::subwoofer_4(), 8},
        {s::front_left(), 16},
        {s::channel_1_speaker(), 16},
        {s::channel_1_sub(), 16},
        {s::front_right(), 32},
        {s::channel_2_speaker(), 32},
        {s::channel_2_sub(), 32},
        {s::left_wide(), 64},
        {s::right_wide(), 128},
        {s::center(), 256},
        {s::surround_left(), 512},
        {s::surround_right(), 1024},
        {s::back_left(), 2048},
        {s::back_right(), 4096},
        {s::height_1_left(), 8192},
        {s::height_1_right(), 16384},
        {s::height_2_left(), 32768},
        {s::height_2_right(), 65536},
        {s::height_3_left(), 131072},
        {s::height_3_right(), 262144},
    };
    return table;
}

const lookup_table<speaker_profile, int>& q4_profile_numbers() {
    namespace p = speaker_profiles;
    static const lookup_table<speaker_profile, int> table{
        {p::profile_1(), 1}, {p::profile_2(), 2}, {p::profile_3(), 3}, {p::profile_4(), 4}};
    return table;
}

// A profile that no row holds fails in the lookup rather than giving a number.
int q4_profile_number(const speaker_profile* profile) { return q4_table_lookup(q4_profile_numbers(), profile); }

int q4_group_code(const speaker_combination* combination) {
    return q4_table_lookup(q4_combination_ids(), combination);
}

std::uint32_t q4_chirp_bits_of(const speaker* spkr) { return q4_table_lookup(q4_chirp_bits(), spkr); }

char q4_channel_code(const speaker* spkr) { return q4_table_lookup(q4_channel_codes(), spkr); }

std::string q4_group_code_text(const speaker_combination* combination) {
    // Example: heights_1 (10) gives "A" and subwoofer_2 (32) gives "20".
    return fmt::format("{:X}", q4_group_code(combination));
}

// Example: center (256) gives "00000100" and the null speaker gives "00000000".
std::string q4_chirp_bits_text(const speaker* spkr) { return fmt::format("{:08X}", q4_chirp_bits_of(spkr)); }

std::vector<double> q4_elevation_sections_for(const sampling_frequency* rate, bool wanted) {
    // Passes straight through to the shared elevation helper.
    return elevation_sections_for(rate, wanted);
}

}  // namespace vyk::q4_priv
