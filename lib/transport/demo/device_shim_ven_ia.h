#pragma once

#include <istream>
#include <memory>
#include <string>

#include "transport/demo/device_shim.h"

namespace vyk::device_shim {

/// Demo integrated stereo amplifier: plain storage, except that the start and the
/// finish of a correction upload ("PRGS1", "PRGF1") switch the validity flag "VYKVAL".
class device_shim_ven_ia : public device_shim {
public:
    device_shim_ven_ia(std::string config_path, std::istream&& config_stream);
    ~device_shim_ven_ia() override;

    void tick(reply_list& replies) override;
    void reset_state(nlohmann::json& config) override;
    void on_value_stored(std::string_view key, std::string_view previous, std::string_view value,
                         reply_list& replies) override;

    /// Loads (or creates) the configuration file `file_name` in the log folder and
    /// starts the device over it; empty when no configuration could be obtained.
    static std::unique_ptr<device_shim_ven_ia> make_shim(const std::string& file_name);

    static nlohmann::json default_config();
    /// Sets the transient keys to their idle values.
    static void apply_idle_keys(nlohmann::json& config);
};

}  // namespace vyk::device_shim
