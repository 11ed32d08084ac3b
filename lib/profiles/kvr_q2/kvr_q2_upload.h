#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/commands/basic_command.h"
#include "device/commands/command.h"
#include "device/commands/command_generators.h"
#include "device/profile_dsp_parameters.h"
#include "device/upload_request.h"
#include "model/biquad.h"

namespace vyk {

class speaker;
class speaker_combination;
class speaker_profile;

namespace kvr_q2 {

class kvr_measurement_context;

/// Words of one device page, of one block command, and the fixed-point scales
/// of a section's numerator (Q2.29) and negated denominator (Q1.30).
inline constexpr std::size_t page_words = 1024;
inline constexpr std::size_t block_words = 32;
inline constexpr double numerator_scale = 536870911.75;
inline constexpr double denominator_scale = -1073741823.5;

/// The five words of a section as the receivers run it. Throws
/// std::out_of_range for a coefficient that does not fit its word (|b| of 4
/// or more, |a| of 2 or more, or not finite).
std::array<std::int32_t, 5> encode_q2_section(const biquad_t& section);

/// The page check value: the CRC-32/MPEG-2 register over the words' bytes
/// (least significant first), XORed with the polynomial.
std::uint32_t kvr_q2_page_check(std::uint32_t running_register) noexcept;

/// Turns the coefficient images of one upload into block, dummy, buffer check
/// and page write commands (appended to `main_list`) and keeps the flash
/// verifications of every page for the end of the upload. The page number
/// runs on across profile images; the page checksum starts over with every
/// image and every page.
class kvr_q2_upload_formatter {
public:
    explicit kvr_q2_upload_formatter(std::vector<std::shared_ptr<command>>& main_list);

    /// Starts an image of `coefficient_words` words: the length word and the
    /// two leading zeros are added at once.
    void start_profile_image(std::uint32_t coefficient_words);
    /// Adds one data word, preceded by its group header at the start of every
    /// group of 32. std::logic_error past the announced count.
    void add_data_word(std::uint32_t word);
    /// Adds the five words of a section as data words.
    void add_section(const std::array<std::int32_t, 5>& words);
    /// Adds one image word and runs the block and page bookkeeping.
    void add_word(std::uint32_t word);
    /// Pads the image to whole pages. std::logic_error when not every
    /// announced data word was added.
    void finish_profile_image();

    /// The "VYKFCK" verification of every finished page, in page order.
    std::vector<std::shared_ptr<command>>& verifications() noexcept { return verifications_; }
    std::uint32_t page_number() const noexcept { return page_number_; }

    // Setting commands; each appends one command to the main list. Profile,
    // combination and speaker numbers come from the family's tables
    // (std::invalid_argument "invalid T specified" for one they lack).
    void set_back_amp(int selection);
    void set_height2_amp(int selection);
    void set_height1(int selection);
    void set_height2(int selection);
    void set_profile_name(const speaker_profile* profile, std::string name);
    void set_group_enable(const speaker_profile* profile, const speaker_combination* group, bool on);
    void set_full_range(const speaker_profile* profile, const speaker_combination* group);
    /// 0 Hz means full range; std::out_of_range for a value the three digits
    /// of the setter cannot hold (below 0 or above 999).
    void set_crossover(const speaker_profile* profile, const speaker_combination* group, int hz);
    /// Rounded half away from zero and limited to -12 to 12 dB;
    /// std::out_of_range for NaN or an infinity.
    void set_level(const speaker_profile* profile, const speaker* spkr, double db);
    /// Rounded half away from zero and limited to -15 to 15 dB;
    /// std::out_of_range for NaN or an infinity.
    void set_calibration_level(const speaker_profile* profile, double db);

    /// The crossover setter that also takes the device's "?00" for full range.
    class alternative_value_cmd final : public basic_command {
    public:
        alternative_value_cmd(std::string name, std::string mnemonic, std::string value, std::string alternative);
        VGR verify_getter(std::string_view message) override;

    private:
        std::string alternative_;
    };

private:
    void begin_block();

    std::vector<std::shared_ptr<command>>& main_;
    std::vector<std::shared_ptr<command>> verifications_;
    std::string block_text_;
    std::uint32_t total_data_words_ = 0;
    std::uint32_t length_word_ = 0;
    std::uint32_t checksum_ = 0xFFFFFFFFu;
    int words_in_block_ = 0;
    int blocks_in_page_ = 0;
    std::uint32_t page_number_ = 0;
    std::uint32_t data_words_added_ = 0;
};

/// The whole upload list of a correction (see kvr_q2_base::upload_commands).
std::vector<std::shared_ptr<command>> build_upload_list(int model_type, const profile_dsp_parameters& parameters,
                                                        const kvr_measurement_context& context,
                                                        const upload_request& request);

/// Enter VYK mode, mark the correction invalid, leave VYK mode.
std::vector<std::shared_ptr<command>> build_erase_list();

}  // namespace kvr_q2
}  // namespace vyk
