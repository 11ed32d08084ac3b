/*
 * Builds the firmware manager that updates a speaker pair from one file. It holds three base
 * managers that differ only in mnemonic prefix (none, "l", "r"); offers, currency checks and
 * resumes without a context all go to the unprefixed one. The list from update_setup fills a
 * k90t_firmware_update_context, and update_commands and resume_update_commands_in_context read it
 * back. A paired context merges the connected speaker's list with the far speaker's; anything else
 * falls back to the plain manager. That set-up list must therefore have run before either call for
 * the pair to be seen.
 */
#include "profiles/k90t/k90t_firmware_manager.h"

#include <utility>

#include <fmt/format.h>

#include "model/version.h"
#include "profiles/k90t/k90t_builders.h"

namespace vyk::keelsons_90t_detail {
namespace {

constexpr std::uint32_t product_variant = 4;
// Shared by all three managers, as are the variant and the two versions below.
constexpr int block_size = 128;
constexpr std::string_view file_version_text = "0.2.7268";
constexpr std::string_view resume_minimum = "0.9.11";

// Each call parses both version texts; with model code "X" the file name becomes "X
// v0.2.7268.upd", and only `prefix` differs between the three managers.
base_firmware_manager make_base(std::string prefix, const std::string& model_code, std::uint32_t product_id) {
    const version_t version = version_t::parse(file_version_text);
    return base_firmware_manager(std::move(prefix), version_t::parse(resume_minimum),
                                 fmt::format("{} v{}.{}.{}.upd", model_code, version.major, version.minor,
                                             version.build),
                                 version, product_variant, product_id, block_size, nullptr, batching_options{});
}

// Returns null for a missing context, one of another type, or an unpaired one, so each caller can
// use one null test to choose the plain stream.
const k90t_firmware_update_context* paired_context(const firmware_update_context* context) {
    const auto* found = dynamic_cast<const k90t_firmware_update_context*>(context);
    return found != nullptr && found->paired ? found : nullptr;
}

}  // namespace

k90t_synced_firmware_manager::k90t_synced_firmware_manager(const std::string& model_code, std::uint32_t product_id)
    : plain_(make_base("", model_code, product_id)),
      left_(make_base("l", model_code, product_id)),
      right_(make_base("r", model_code, product_id)) {}

firmware_manager::offer k90t_synced_firmware_manager::update_offer(const property_value& device_version) const {
    return plain_.update_offer(device_version);
}

bool k90t_synced_firmware_manager::is_current(const property_value& device_version) const {
    return plain_.is_current(device_version);
}

firmware_manager::setup k90t_synced_firmware_manager::update_setup() const {
    auto context = std::make_unique<k90t_firmware_update_context>();
    auto generator = std::make_unique<basic_pcommand_generator>();
    // The parsers write straight into the context that is returned with the list, so these fields
    // stay alive for as long as the list runs.
    add_pairing_check(*generator, context->paired);
    add_channel_check(*generator, context->channel);
    // Paired: skip the connected speaker's own control, take both by prefix.
    add_pairing_skip(*generator, "1", 1);
    add_exclusive_control(*generator, "", true);
    // Unpaired: the connected speaker's control is all there is.
    add_pairing_skip(*generator, "0", 2);
    add_exclusive_control(*generator, "l", true);
    add_exclusive_control(*generator, "r", true);
    // The context sits in the third slot, which update_commands reads back with std::get<2>.
    return {std::move(generator), nullptr, std::move(context)};
}

std::unique_ptr<command_generator> k90t_synced_firmware_manager::update_commands(
    std::string_view folder, const property_value& device_version, setup& prepared) const {
    const auto* context = paired_context(std::get<2>(prepared).get());
    // No usable context means the pairing is unknown or absent, so one unprefixed stream is sent.
    if (context == nullptr) return plain_.update_commands(folder, device_version, prepared);
    // Any letter other than 'R' counts as the left speaker being connected.
    const bool right_connected = context->channel == 'R';
    const base_firmware_manager& connected = right_connected ? right_ : left_;
    const base_firmware_manager& far = right_connected ? left_ : right_;
    // Both lists use the same `prepared`; the merged generator receives the connected speaker's
    // list first and the far speaker's list second.
    auto second = far.update_commands(folder, device_version, prepared);
    auto first = connected.update_commands(folder, device_version, prepared);
    return std::make_unique<merged_command_generator>(std::move(first), std::move(second));
}

std::unique_ptr<command_generator> k90t_synced_firmware_manager::resume_update_commands(
    std::string_view file_path, const property_value& device_version, std::uint32_t& build_number) const {
    return plain_.resume_update_commands(file_path, device_version, build_number);
}

std::unique_ptr<command_generator> k90t_synced_firmware_manager::resume_update_commands_in_context(
    std::string_view file_path, const property_value& device_version, std::uint32_t& build_number,
    firmware_update_context* context) const {
    const auto* paired = paired_context(context);
    // Same fallback as update_commands: without a paired context, `build_number` is set only by
    // the plain manager.
    if (paired == nullptr) return plain_.resume_update_commands(file_path, device_version, build_number);
    const bool right_connected = paired->channel == 'R';
    const base_firmware_manager& connected = right_connected ? right_ : left_;
    const base_firmware_manager& far = right_connected ? left_ : right_;
    // The connected speaker's call comes last, so its build number is the one left.
    auto second = far.resume_update_commands(file_path, device_version, build_number);
    auto first = connected.resume_update_commands(file_path, device_version, build_number);
    return std::make_unique<merged_command_generator>(std::move(first), std::move(second));
}

std::unique_ptr<k90t_synced_firmware_manager> make_synced_firmware_manager(const std::string& model_code,
                                                                           std::uint32_t product_id) {
    return std::make_unique<k90t_synced_firmware_manager>(model_code, product_id);
}

}  // namespace vyk::keelsons_90t_detail
