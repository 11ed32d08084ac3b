#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "profiles/shared/receiver_tables.h"

namespace vyk {
class sampling_frequency;
class speaker;
class speaker_combination;
class speaker_profile;
}  // namespace vyk

namespace vyk::q4_priv {

/// The codes by which the q4 devices name speakers, groups and profiles on the
/// wire. Built once on first use, never changed; keys compare by identity.

/// Speaker group -> group code, printed in upper-case hexadecimal ("A", "10").
const lookup_table<speaker_combination, int>& q4_combination_ids();
/// Speaker -> one-character channel code ('1' .. '9', 'A' .. 'J').
const lookup_table<speaker, char>& q4_channel_codes();
/// Speaker -> chirp bit mask; the null speaker and "None" select no speaker,
/// which stops the chirp.
const lookup_table<speaker, std::uint32_t>& q4_chirp_bits();
/// Speaker profile -> the digit that follows the mnemonic of every per-profile
/// command (1 to 4).
const lookup_table<speaker_profile, int>& q4_profile_numbers();

/// The family's lookup rule: the first row holding `key`; std::invalid_argument
/// "invalid T specified" when no row does.
template <class Key, class Value>
const Value& q4_table_lookup(const lookup_table<Key, Value>& table, std::type_identity_t<const Key*> key) {
    return table_lookup(table, key);
}

int q4_profile_number(const speaker_profile* profile);
int q4_group_code(const speaker_combination* combination);
std::uint32_t q4_chirp_bits_of(const speaker* spkr);
char q4_channel_code(const speaker* spkr);

/// The group code as the device reads it: upper-case hexadecimal without
/// leading zeros.
std::string q4_group_code_text(const speaker_combination* combination);
/// The chirp mask as eight upper-case hexadecimal digits.
std::string q4_chirp_bits_text(const speaker* spkr);

/// The elevation sections of `rate` normalised to unit gain at 0 Hz, or an
/// empty list when not `wanted` or for a rate the family has no row for.
std::vector<double> q4_elevation_sections_for(const sampling_frequency* rate, bool wanted);

}  // namespace vyk::q4_priv
