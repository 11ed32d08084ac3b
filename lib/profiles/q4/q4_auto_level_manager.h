#pragma once

#include <memory>
#include <string_view>

#include "device/auto_level_manager.h"

namespace vyk::q4_priv {

/// Sets the level of the chirp that a q4 device plays during a measurement,
/// from the procedure's offset in dB. Immutable; usable from any thread.
class kvr_q4_auto_level_manager final : public auto_level_manager {
public:
    explicit kvr_q4_auto_level_manager(int model_type) : model_type_(model_type) {}

    /// "Z1VYKCLO" with the device level; for the models that clamp, an offset
    /// below -18.5 (or NaN) is first raised to -18.5 in the caller's variable.
    std::unique_ptr<command_generator> set_chirp_level_commands(double& offset_db) const override;
    /// Queries "Z1VYKCLO" and stores the offset the reported level stands for.
    std::unique_ptr<command_generator> update_chirp_level_offset(double& offset_db) const override;

    int model_type() const noexcept { return model_type_; }

private:
    int model_type_;
};

/// The device level that the offset is sent as; may clamp the offset first.
double q4_chirp_level_for(int model_type, double& offset_db);
/// Reads a "Z1VYKCLO" reply value: one decimal number over the whole text
/// (leading white space allowed). A level above -10.0 gives the offset -6.0,
/// any other level the offset that set_chirp_level_commands sends as it.
/// Anything else fails and leaves `offset_db` unchanged.
bool q4_parse_chirp_level_reply(int model_type, std::string_view text, double& offset_db);

}  // namespace vyk::q4_priv
