#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/profile_dsp_parameters.h"
#include "device/upload_request.h"

namespace vyk::q4_priv {

class kvr_q4_measurement_context;

// The coefficient image: four profile blocks of every channel's sections at
// every sampling rate, floats little-endian. The full form (model types 0 to
// 4) frames each block with markers and its own checksum and ends with four
// zero bytes; the compact form (types 5 and 6) packs bare records and closes
// the whole image with one checksum.
inline constexpr std::size_t q4_full_block_size = 32768;
inline constexpr std::size_t q4_full_image_size = 4 * q4_full_block_size + 4;  // 131076
inline constexpr std::size_t q4_compact_block_size = 12600;
inline constexpr std::size_t q4_compact_image_size = 4 * q4_compact_block_size + 4;  // 50404
/// The image travels in blocks of this many bytes; the last may be shorter.
inline constexpr std::size_t q4_program_block_size = 256;

/// The image of `model_type`. Each of Profile 1 to 4 is written from its own
/// filters when the enables hold it with true, else from the first profile
/// of `parameters`; a channel without a filter set gets the neutral one.
/// Throws std::runtime_error "Critical internal error, EQ capability
/// mismatch" when a channel's section count (elevation sections included)
/// differs from the filter count, std::out_of_range when a coefficient is not
/// a finite number or beyond the float range (to_device_float).
std::vector<std::uint8_t> q4_coefficient_image(int model_type, const profile_dsp_parameters& parameters,
                                               const kvr_q4_measurement_context& context,
                                               const profile_filter_sets& filters,
                                               const profile_flags& profile_enables);

/// The startup reply: begins with the setter's first five characters and
/// ends with "1".
bool q4_startup_reply_checker(std::string_view reply, std::string_view setter_text);

/// Appends the erase, the image in program blocks (an identity query after
/// every twentieth, from the first on, so the device is waited for) and the
/// startup command carrying the image's length and checksum.
void q4_append_image_commands(basic_command_generator& generator, std::span<const std::uint8_t> image);

/// The per-profile setters of the upload; each appends setter commands in
/// reply mode 1 that are read back.
class q4_upload_writer {
public:
    q4_upload_writer(basic_command_generator& generator, int model_type)
        : generator_(generator), model_type_(model_type) {}

    void set_profile_name(const speaker_profile* profile, const std::string& name);
    void set_group_enabled(const speaker_profile* profile, const speaker_combination* group, bool on);
    void set_subwoofer_count(const speaker_profile* profile, int count);
    /// 0 Hz sends full range instead.
    void set_crossover(const speaker_profile* profile, const speaker_combination* group, freq_t hz);
    void set_full_range(const speaker_profile* profile, const speaker_combination* group);
    void set_subwoofer_phase(const speaker_profile* profile, const speaker* spkr, const basic_phase_filter& phase);
    void set_units(int units);
    void set_distance(const speaker_profile* profile, const speaker* spkr, double value);
    void set_calibration_level(const speaker_profile* profile, double db);
    /// `db` already rounded and limited.
    void set_level(const speaker_profile* profile, const speaker* spkr, double db);

private:
    std::string crossover_mnemonic(const speaker_profile* profile, const speaker_combination* group) const;
    void add(std::string description, std::string mnemonic, std::string value);

    basic_command_generator& generator_;
    int model_type_;
};

/// The whole upload of a calculated correction, built before anything is
/// sent. `parameters` is the profile's block; the context must be of
/// `model_type`. A coefficient, level or phase that is not a finite number
/// throws std::out_of_range, and nothing is built.
std::unique_ptr<basic_command_generator> q4_upload_commands(
    int model_type, const profile_dsp_parameters& parameters, const kvr_q4_measurement_context& context,
    const upload_request& request, std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace vyk::q4_priv
