#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "transport/demo/device_shim.h"

namespace vyk::device_shim {

/// Demo receiver, processor and compact receiver. Emulates the coefficient upload:
/// 32-word blocks ("VYKBLK") go into a 1024-word buffer, whose checksum ("VYKBCK?")
/// can be read and which is committed into one of 20 slots ("VYKBWR"); a slot's
/// checksum is read with "VYKFCK". "PRGS0"/"PRGF0" switch the validity key.
class device_shim_kvrc11b : public device_shim {
public:
    static constexpr std::size_t buffer_words = 1024;
    static constexpr std::size_t block_words = 32;
    static constexpr std::size_t slot_count = 20;

    device_shim_kvrc11b(std::string config_path, std::istream&& config_stream, bool zone_prefixed,
                        bool compact_model);
    ~device_shim_kvrc11b() override;

    void tick(reply_list& replies) override;
    void reset_state(nlohmann::json& config) override;
    void on_value_stored(std::string_view key, std::string_view previous, std::string_view value,
                         reply_list& replies) override;

    /// Loads (or creates) the configuration file `file_name` in the log folder and
    /// starts the variant over it; empty when no configuration could be obtained.
    static std::unique_ptr<device_shim_kvrc11b> make_shim(const std::string& file_name, bool zone_prefixed,
                                                          bool compact_model);

    static nlohmann::json default_config(bool zone_prefixed, bool compact_model);
    /// Sets the transient keys of the variant to their idle values.
    static void apply_idle_keys(nlohmann::json& config, bool zone_prefixed);

private:
    using words = std::array<std::uint32_t, buffer_words>;

    bool write_block(std::string_view value, reply_list& replies);
    bool commit_block(config_iterator entry, std::string_view value, reply_list& replies);
    bool report_slot(std::string_view rest, reply_list& replies);
    void set_validity(const char* value);

    words block_buffer_{};
    std::array<words, slot_count> flash_slots_{};
    bool zone_prefixed_;
    bool compact_model_;
};

}  // namespace vyk::device_shim
