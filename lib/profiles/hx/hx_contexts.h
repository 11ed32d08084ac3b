#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/crossover_option_set.h"
#include "device/firmware_manager.h"
#include "device/quick_measurement_context.h"
#include "device/target_property.h"
#include "profiles/shared/single_profile_context.h"

namespace vyk {

namespace hx {

/// The wireless speakers' measurement configuration: which of the two
/// speakers and the subwoofer the device reports, and the number of positions.
/// The single unit (the floor-standing speaker with its woofer section)
/// measures its bass-tower speaker only.
class hx_measurement_context final : public single_profile_measurement_context {
public:
    explicit hx_measurement_context(bool single_unit);
    /// The stored form: "num_pos" (5 when missing) and the required "hassub",
    /// "left" and "right"; a missing or mistyped flag throws the JSON error, a
    /// "num_pos" that is not a whole number from 1 to 20 std::out_of_range or
    /// std::invalid_argument (position_count_from_json).
    hx_measurement_context(bool single_unit, const nlohmann::json& j);

    nlohmann::json to_json() const;

    std::unique_ptr<measurement_context> clone() const override;
    region_of_room region_of(const speaker_profile* profile, const speaker* spkr) const override;
    const crossover_option_set& crossover_options(const speaker_profile* profile,
                                                  const speaker_combination* combination) const override;
    dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const override;
    std::vector<measurement_info> measurements() const override;
    SPEAKER_ID speaker_id(const speaker* spkr, const speaker_profile* profile) const override;
    /// Compares the four measured settings; the single-unit flag is not one.
    /// A context of another type is never equal.
    bool equals(const measurement_context& other) const override;
    customize_results customize() override;

    /// The measured speakers in measuring order.
    std::vector<const speaker*> measured_speakers() const;

    bool single_unit = false;
    bool has_subwoofer = false;
    bool left = true;
    bool right = true;
};

/// What the quick measurement needs of a wireless speaker: always all three
/// speakers (or the bass tower of the single unit).
class quick_measurement_context_implementation final : public quick_measurement_context {
public:
    explicit quick_measurement_context_implementation(bool single_unit) : single_unit_(single_unit) {}

    std::vector<const speaker_profile*> speaker_profiles() const override;
    bool has_level_offset() const override { return false; }
    double level_offset() const override { return 0.0; }
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    std::unique_ptr<command_generator> sweep_commands(bool stop, const speaker* spkr) const override;
    std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                        const speaker_profile* profile) const override;
    std::unique_ptr<command_generator> cleanup_commands(bool flag) const override;

private:
    bool single_unit_;
};

/// The sweep through one speaker ("VYKCRP"): "None" (and a null speaker)
/// stops with "0"; "Front Left" 1, "Front Right" 2, "Subwoofer" 3; on the
/// single unit every other speaker plays its one driver with "1". Null for a
/// speaker the device does not have.
std::unique_ptr<basic_command_generator> sweep_commands(bool single_unit, const speaker* spkr);

/// The crossover choices: 20 to 200 Hz, or 250 to 350 Hz on the single unit.
const crossover_option_set& crossover_options(bool single_unit);

/// The verdicts of the two configuration queries on the value text of a
/// verified reply; false rejects the reply and leaves the context as it was.
bool apply_subwoofer_reply(std::string_view value, hx_measurement_context& context);
bool apply_switch_reply(std::string_view value, hx_measurement_context& context);

/// "SUB?;": whether a subwoofer is connected.
class subchecker_command final : public basic_command {
public:
    explicit subchecker_command(hx_measurement_context& context);
    VGR verify_getter(std::string_view message) override;

private:
    hx_measurement_context* context_;
};

/// "LSR?;": the left/right switch, which tells which speakers take part.
class lrchecker_command final : public basic_command {
public:
    explicit lrchecker_command(hx_measurement_context& context);
    VGR verify_getter(std::string_view message) override;

private:
    hx_measurement_context* context_;
};

/// The exclusive control the family takes before a firmware update.
firmware_manager::setup update_setup();

}  // namespace hx

/// The correction on/off switch "vyk_eq" ("VYKEN"). Besides the usual
/// "VYKEN0"/"VYKEN1" the device may answer "VYK0"/"VYK1"; any other message
/// seen while waiting reads as off.
class vyken_target_property_boolean final : public target_property {
public:
    /// Reads or writes the switch and keeps what the device reports.
    class check_cur_value : public basic_command {
    public:
        explicit check_cur_value(property_value& value);
        VGR verify_getter(std::string_view message) override;

    protected:
        check_cur_value(property_value& value, std::string setter_value);

    private:
        property_value* value_;
    };

    class set_cur_value final : public check_cur_value {
    public:
        set_cur_value(property_value& value, bool on) : check_cur_value(value, on ? "1" : "0") {}
    };

    vyken_target_property_boolean() : value_(false) {}

    std::unique_ptr<command_generator> check_value() override;
    /// `v` must hold a bool (std::bad_variant_access otherwise).
    std::unique_ptr<command_generator> set_value(property_value v) override;
    const property_value* value() const override { return &value_; }
    std::string_view key() const override { return "vyk_eq"; }
    bool handle_message(std::string_view /*message*/) override { return false; }

private:
    property_value value_;
};

}  // namespace vyk
