#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "device/commands/command_generators.h"
#include "device/firmware_manager.h"
#include "model/version.h"

namespace vyk {

/// How program blocks are grouped into messages.
struct batching_options {
    /// Several blocks share one message.
    bool batched = false;
    /// Blocks between two identity queries; 0 means 4 when batched and none otherwise.
    int blocks_per_sync = 0;
};

/// The command stream of one ".upd" file: erase, program blocks with their
/// checksums, identity queries as synchronisation points and the start-up
/// information. Built completely at construction; afterwards it only hands out
/// commands.
///
/// File: u32 little-endian format variant, build number and product id, then the
/// payload. Variant 4 carries a table (count n, n sizes) of sub payloads; any
/// other variant one sub payload. Every sub payload begins with its first word
/// and its own size. All file problems throw before anything is sent:
/// std::runtime_error for a file that cannot be opened or read,
/// std::invalid_argument for another product or variant or inconsistent sizes.
class resummable_updates_command_generator : public basic_pcommand_generator {
public:
    /// Where a device that stopped part-way may continue: the running checksum
    /// of the image before the block, the block's offset and its command.
    struct resume_entry {
        std::uint32_t running_checksum = 0;
        std::uint32_t offset = 0;
        std::size_t command_index = 0;
    };

    /// Asks the device how far it got ("offset" and "running checksum", eight
    /// hexadecimal digits each) and moves the generator to that block; any other
    /// answer rejects the update.
    class resume_command : public basic_command {
    public:
        resume_command(std::string mnemonic, resummable_updates_command_generator& owner);
        VGR verify_getter(std::string_view message) override;

    private:
        resummable_updates_command_generator& owner_;
    };

    /// `block_size` must lie in 1..65535 (the length field has four digits).
    resummable_updates_command_generator(std::string command_prefix, bool resume, batching_options batching,
                                         std::string_view folder, std::string file_name, const version_t& version,
                                         std::uint32_t expected_variant, std::uint32_t expected_product_id,
                                         int block_size);

    resummable_updates_command_generator(const resummable_updates_command_generator&) = delete;
    resummable_updates_command_generator& operator=(const resummable_updates_command_generator&) = delete;

    std::uint32_t build_number() const noexcept { return build_number_; }
    int block_size() const noexcept { return block_size_; }
    const std::unordered_map<std::uint32_t, resume_entry>& resume_table() const noexcept { return resume_table_; }

    /// Moves to the block the device reported; false when no block matches.
    bool resume_at(std::uint32_t offset, std::uint32_t running_checksum);

private:
    int block_size_;
    std::unordered_map<std::uint32_t, resume_entry> resume_table_;
    std::uint32_t build_number_ = 0;
};

/// The firmware manager of devices updated from a ".upd" file streamed as
/// program blocks; an interrupted update resumes on devices at or above the
/// resume minimum.
class base_firmware_manager : public firmware_manager {
public:
    using setup_function = std::function<setup()>;

    base_firmware_manager(version_t resume_minimum, std::string file_name, version_t file_version,
                          std::uint32_t expected_variant, std::uint32_t expected_product_id, int block_size,
                          setup_function setup_fn, batching_options batching);
    base_firmware_manager(std::string command_prefix, version_t resume_minimum, std::string file_name,
                          version_t file_version, std::uint32_t expected_variant, std::uint32_t expected_product_id,
                          int block_size, setup_function setup_fn, batching_options batching);

    offer update_offer(const property_value& device_version) const override;
    bool is_current(const property_value& device_version) const override;
    setup update_setup() const override;
    /// The model's file in `folder`; the set-up is not used.
    std::unique_ptr<command_generator> update_commands(std::string_view folder, const property_value& device_version,
                                                       setup& prepared) const override;
    /// The file at `file_path`; `build_number` receives the file's build number.
    std::unique_ptr<command_generator> resume_update_commands(std::string_view file_path,
                                                              const property_value& device_version,
                                                              std::uint32_t& build_number) const override;

    std::string_view file_name() const noexcept { return file_name_; }
    const version_t& file_version() const noexcept { return file_version_; }
    std::uint32_t expected_variant() const noexcept { return expected_variant_; }
    std::uint32_t expected_product_id() const noexcept { return expected_product_id_; }
    int block_size() const noexcept { return block_size_; }

private:
    std::unique_ptr<resummable_updates_command_generator> make_stream(std::string_view folder, std::string file_name,
                                                                      const property_value& device_version) const;

    int block_size_;
    std::string command_prefix_;
    version_t resume_minimum_;
    std::string file_name_;
    version_t file_version_;
    std::uint32_t expected_variant_;
    std::uint32_t expected_product_id_;
    batching_options batching_;
    setup_function setup_fn_;
};

}  // namespace vyk
