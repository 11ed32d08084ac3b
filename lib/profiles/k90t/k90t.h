#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/models/usb_device_table.h"
#include "device/target_profile.h"

namespace vyk {

namespace keelsons_90t_detail {
class k90t_measurement_context_implementation;
}

/// The device profile of the powered speaker pair. The program is connected
/// to one speaker; mnemonics starting with "l" or "r" reach the left or the
/// right speaker of the pair, unprefixed ones the connected speaker. Whether
/// the two are paired is asked from the device ("BTPAIR") while each list
/// runs, and decides whether one speaker or both are measured and corrected.
class keelsons_90t final : public base_target_profile {
public:
    /// `product_id` (USB vendor id above, product id below) is the one the
    /// firmware files must carry.
    keelsons_90t(std::string model_code, std::string model_name, std::uint32_t product_id);
    ~keelsons_90t() override;

    /// "Subwoofers", exactly, is the pair's own combination; any other name as
    /// the base looks it up.
    const speaker_combination* lookup_speaker_combination(std::string_view name) const override;

    std::unique_ptr<measurement_context> read_measurement_context(const nlohmann::json& j) const override;
    /// `context` must be a speaker pair context (std::bad_cast otherwise).
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override;
    const profile_dsp_parameters& dsp_parameters() const override { return parameters_; }

    /// Powers on and asks whether the speakers are paired, into the new context.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> pre_measurement_commands()
        const override;
    /// Correction and pairing checks, then exclusive control and power-on for
    /// the connected speaker or for both, as "BTPAIR" answers at that point.
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
    pre_quick_measurement_commands() const override;
    /// `context` must be a speaker pair context (std::bad_cast otherwise).
    std::unique_ptr<command_generator> sweep_commands(const measurement_context& context, const speaker* spkr,
                                                      bool stop) const override;
    std::unique_ptr<command_generator> power_on_commands() const override;
    std::unique_ptr<command_generator> optional_commands() const override { return nullptr; }
    /// `context` is read when it is a speaker pair context; any other, or
    /// none, gives the list for an absent context (mode_commands below).
    std::unique_ptr<command_generator> measurement_mode_commands(bool enter, bool switch_correction,
                                                                 const measurement_context* context) const override;
    /// Only the pairing flag of `context` (a speaker pair context) and the
    /// filters are read. Throws std::runtime_error for a filter that does not
    /// have 15 sections.
    std::unique_ptr<command_generator> upload_commands(const measurement_context& context,
                                                       const upload_request& request) const override;
    std::unique_ptr<command_generator> erase_commands() const override;
    std::vector<std::string> property_names() const override;
    std::shared_ptr<target_property> lookup_property(std::string_view name) const override;

    /// With a context: exclusive control for each speaker, and on entering with
    /// `switch_correction` also power-on and the device's correction and
    /// processing off. Without: nothing on entering, and on leaving the release
    /// of the connected speaker or both, as "BTPAIR" answers.
    static std::unique_ptr<command_generator> mode_commands(
        bool enter, bool switch_correction, const keelsons_90t_detail::k90t_measurement_context_implementation* context);

private:
    profile_dsp_parameters parameters_;
};

namespace keelsons_90t_detail {

/// Q2.29, the scale of the pair's coefficients (encoding B).
inline constexpr double coefficient_scale = 536870911.75;

profile_dsp_parameters make_parameters();

/// The 300-byte image of one speaker's filter at 48 kHz (15 pass-through
/// sections when there is none). Throws std::runtime_error for a filter that
/// does not have 15 sections.
std::vector<std::uint8_t> make_coefficient_image(const profile_filter_sets& filters, const speaker* spkr);

/// Appends one speaker's upload: erase, header, three blocks and finish, every
/// mnemonic behind `prefix`.
basic_command_generator& add_coefficient_upload(basic_command_generator& generator, const profile_filter_sets& filters,
                                                const speaker* spkr, const char* prefix);

/// The pair's model name: the display name of the "KLS90T" row of `table`.
/// Throws std::invalid_argument when the table has no such row, as the
/// subwoofers do: a profile named by its code would hide a broken table.
std::string model_name_from(const std::vector<mini_pals::discovery_and_connection::usb_device_entry>& table);
/// The pair's firmware product id: the vendor id of the "KLS90T" row of
/// `table` in the upper 16 bits, its product id in the lower ones. Throws
/// std::invalid_argument when the table has no such row.
std::uint32_t product_id_from(const std::vector<mini_pals::discovery_and_connection::usb_device_entry>& table);

}  // namespace keelsons_90t_detail

/// The speaker pair's one profile (static, built on first use, alive until
/// exit).
const std::vector<const target_profile*>& k90t_profiles();

}  // namespace vyk
