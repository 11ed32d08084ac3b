/*
 * Builds the profile of devices that are only identified and firmware-updated. Every measurement,
 * upload and erase hook returns null or an empty command list, and the only property is the
 * firmware version, read with "IDS". Each profile owns a firmware manager from make_fw_manager,
 * whose update set-up wraps the transfer in the same "CTRL" 1 and 0 that measurement_mode_commands
 * sends. fw_only_profiles builds two profiles once, taking each model's USB ids from the device
 * table.
 */
#include "profiles/fw_only/fw_only.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/command_properties.h"
#include "device/models/model_codes.h"
#include "device/models/usb_device_table.h"
#include "model/version.h"
#include "profiles/shared/no_pre_measurement.h"

namespace vyk {
namespace {

// Passed only when taking control; the release command passes no timeout of its own.
constexpr std::int64_t acquire_timeout_ms = 15000;

basic_command acquire_control() {
    return basic_command(0, "Acquiring exclusive control...", "CTRL", "1", acquire_timeout_ms);
}

basic_command release_control() { return basic_command(0, "Releasing exclusive control...", "CTRL", "0"); }

// Passed to the manager uncalled, so each call builds new before and after generators and a new
// update context instead of sharing one.
firmware_manager::setup update_setup() {
    auto before = std::make_unique<basic_command_generator>();
    before->add(acquire_control());
    auto after = std::make_unique<basic_command_generator>();
    after->add(release_control());
    return {std::move(before), std::move(after), std::make_unique<firmware_update_context>()};
}

// Nothing is measured or corrected: no filters, no lists, every number 0.
profile_dsp_parameters cleared_parameters() {
    // Fields not set here keep whatever profile_dsp_parameters' default construction gives them.
    profile_dsp_parameters p;
    p.filter_count = 0;
    p.supports_correction = false;
    p.profile_name_limit = 0;
    return p;
}

}  // namespace

std::unique_ptr<base_firmware_manager> make_fw_manager(const std::string& model_code, std::uint32_t product_id) {
    // The file's version and the manager's first version argument are both 0.0.0; with model code
    // M the file name comes out as "M v0.0.0.upd".
    const version_t file_version = version_t::parse("0.0.0");
    std::string file_name =
        fmt::format("{} v{}.{}.{}.upd", model_code, file_version.major, file_version.minor, file_version.build);
    return std::make_unique<base_firmware_manager>(version_t::parse("0.0.0"), std::move(file_name), file_version, 2,
                                                   product_id, 128, update_setup, batching_options{});
}

// model_code is copied, not moved, because make_fw_manager reads it in the same argument list,
// whose evaluation order is unspecified.
fw_only::fw_only(std::uint32_t product_id, int brand, std::string model_code, std::string model_name)
    : parameter_block_profile(make_fw_manager(model_code, product_id), brand, model_code, std::move(model_name),
                              cleared_parameters()) {}

std::unique_ptr<measurement_context> fw_only::read_measurement_context(const nlohmann::json& /*j*/) const {
    return nullptr;
}

// Replaces whatever j held with null; the context is never read.
void fw_only::write_measurement_context(nlohmann::json& j, const measurement_context& /*context*/) const {
    j = nullptr;
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> fw_only::pre_measurement_commands()
    const {
    return no_pre_measurement_commands();
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
fw_only::pre_quick_measurement_commands() const {
    return no_pre_quick_measurement_commands();
}

std::unique_ptr<command_generator> fw_only::sweep_commands(const measurement_context& /*context*/,
                                                           const speaker* /*spkr*/, bool /*stop*/) const {
    return nullptr;
}

// An empty generator rather than null, unlike the sweep, upload and erase hooks.
std::unique_ptr<command_generator> fw_only::power_on_commands() const {
    return std::make_unique<basic_command_generator>();
}

std::unique_ptr<command_generator> fw_only::measurement_mode_commands(bool enter, bool /*switch_correction*/,
                                                                      const measurement_context* /*context*/) const {
    auto generator = std::make_unique<basic_command_generator>();
    // switch_correction is ignored, since no correction is switched here.
    generator->add(enter ? acquire_control() : release_control());
    return generator;
}

std::unique_ptr<command_generator> fw_only::upload_commands(const measurement_context& /*context*/,
                                                            const upload_request& /*request*/) const {
    return nullptr;
}

std::unique_ptr<command_generator> fw_only::erase_commands() const { return nullptr; }

std::vector<std::string> fw_only::property_names() const { return {"firmware_version"}; }

// Must stay in step with property_names: any other name, including one that differs only in case,
// yields null.
std::shared_ptr<target_property> fw_only::lookup_property(std::string_view name) const {
    if (name != "firmware_version") return nullptr;
    return std::make_shared<readonly_property_impl>("firmware_version", "IDS", base_basic_property_impl::parse_version);
}

std::unique_ptr<command_generator> fw_only::poke_commands() const {
    return std::make_unique<basic_command_generator>();
}

namespace {

// Scans the table for the row whose model code equals code and packs its ids as vendor << 16 |
// product; e.g. vendor 0x1234 and product 0x0001 give 0x12340001.
fw_only row_of(int brand, const char* code) {
    for (const auto& entry : mini_pals::discovery_and_connection::usb_device_table()) {
        if (entry.model_code == code) {
            return fw_only((static_cast<std::uint32_t>(entry.vendor_id) << 16) | entry.product_id, brand, code,
                           entry.display_name);
        }
    }
    // Thrown out of the static initialisation in fw_only_profiles, so that static counts as not
    // initialised and the next call tries again.
    throw std::invalid_argument(fmt::format("no USB device table row for {}", code));
}

}  // namespace

const std::vector<const target_profile*>& fw_only_profiles() {
    // Array elements keep fixed addresses, so the pointers stored in list stay valid; the brand 3
    // model comes first and the brand 1 model second.
    static const fw_only rows[] = {row_of(3, model_codes::vqa200), row_of(1, model_codes::pwa200)};
    static const std::vector<const target_profile*> list{&rows[0], &rows[1]};
    return list;
}

}  // namespace vyk
