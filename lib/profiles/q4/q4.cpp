/*
 * Implements the q4 profile by handing each command list to a q4_priv helper, passing the model
 * type. Each profile owns its DSP parameters, an auto-phase manager and a firmware manager, all
 * built from the model type. pre_measurement_commands creates a context together with the queries
 * that fill it. upload_commands later casts that same context back. The quick path also appends
 * the measurement-mode entry to its own generator. q4_profiles builds the nine static profiles.
 */
#include "profiles/q4/q4.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "device/models/model_codes.h"
#include "profiles/q4/q4_auto_level_manager.h"
#include "profiles/q4/q4_auto_phase_manager.h"
#include "profiles/q4/q4_device_commands.h"
#include "profiles/q4/q4_firmware_manager.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_properties.h"
#include "profiles/q4/q4_quick_measurement_context.h"
#include "profiles/q4/q4_self_update.h"
#include "profiles/q4/q4_upload.h"

namespace vyk {
namespace {

using q4_priv::kvr_q4_measurement_context;
namespace types = q4_priv::q4_model_types;

// The four-argument constructor uses this number whatever brand it is given.
constexpr int developer_brand = 1;

}  // namespace

// The name is passed twice, so it becomes both the model code and the model name.
kvr_q4_base::kvr_q4_base(int model_type, int brand, std::string name)
    : base_target_profile(brand, name, name),
      model_type_(model_type),
      parameters_(q4_priv::q4_make_parameters(model_type)),
      auto_phase_(std::make_unique<q4_priv::kvr_q4_auto_phase_manager>(model_type)),
      firmware_manager_(std::make_unique<kvr_q4_firmware_manager>(model_type)) {}

kvr_q4_base::kvr_q4_base(int model_type, int /*brand*/, std::string model_code, std::string model_name)
    : base_target_profile(developer_brand, std::move(model_code), std::move(model_name)),
      model_type_(model_type),
      parameters_(q4_priv::q4_make_parameters(model_type)),
      auto_phase_(std::make_unique<q4_priv::kvr_q4_auto_phase_manager>(model_type)),
      firmware_manager_(std::make_unique<kvr_q4_firmware_manager>(model_type)) {}

// Defined here, where kvr_q4_auto_phase_manager is complete, so its unique_ptr can be destroyed.
// The header only forward-declares that type.
kvr_q4_base::~kvr_q4_base() = default;

std::unique_ptr<measurement_context> kvr_q4_base::read_measurement_context(const nlohmann::json& j) const {
    // The context reads the JSON itself and checks it against the model type.
    return std::make_unique<kvr_q4_measurement_context>(model_type_, j);
}

void kvr_q4_base::write_measurement_context(nlohmann::json& j, const measurement_context& context) const {
    // A reference dynamic_cast throws std::bad_cast for a context of another family.
    j = dynamic_cast<const kvr_q4_measurement_context&>(context).to_json();
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>>
kvr_q4_base::pre_measurement_commands() const {
    auto context = std::make_unique<kvr_q4_measurement_context>(model_type_);
    std::vector<std::shared_ptr<command>> list;
    // Without a result flag: a device below the minimum fails the preparation.
    if (q4_checks_host_minimum(model_type_)) {
        list.push_back(std::make_shared<q4_host_version_minimum>(q4_host_minimum));
    }
    // The list of shared commands is moved into the generator.
    context->build_queries(list);
    return {std::make_unique<shared_command_generator>(std::move(list)), std::move(context)};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
kvr_q4_base::pre_quick_measurement_commands() const {
    auto context = std::make_unique<q4_priv::kvr_q4_quick_measurement_context>(model_type_);
    std::vector<std::shared_ptr<command>> list;
    // Here the queries come before the host check, the opposite of the full measurement.
    context->build_queries(list);
    if (q4_checks_host_minimum(model_type_)) {
        list.push_back(std::make_shared<q4_host_version_minimum>(q4_host_minimum_quick_measurement));
    }
    auto generator = std::make_unique<shared_command_generator>(std::move(list));
    // Built into this generator, not copied from the mode-entry generator: the
    // power-state check skips the commands that follow it in the generator it
    // was made for.
    q4_priv::append_q4_measurement_mode_entry(*generator);
    return {std::move(generator), std::move(context)};
}

std::unique_ptr<command_generator> kvr_q4_base::sweep_commands(const measurement_context& /*context*/,
                                                               const speaker* spkr, bool stop) const {
    // The context is not passed on.
    return q4_priv::q4_sweep_commands(spkr, stop);
}

std::unique_ptr<command_generator> kvr_q4_base::measurement_mode_commands(bool enter,
                                                                          bool /*switch_correction*/,
                                                                          const measurement_context* /*context*/) const {
    // Only the enter flag reaches the helper.
    return q4_priv::q4_measurement_mode_commands(enter);
}

std::unique_ptr<command_generator> kvr_q4_base::upload_commands(const measurement_context& context,
                                                                const upload_request& request) const {
    // A context of another family throws std::bad_cast before the helper runs.
    return q4_priv::q4_upload_commands(model_type_, parameters_,
                                       dynamic_cast<const kvr_q4_measurement_context&>(context), request);
}

std::unique_ptr<command_generator> kvr_q4_base::erase_commands() const { return q4_priv::q4_erase_commands(); }

std::unique_ptr<command_generator> kvr_q4_base::poke_commands() const { return q4_priv::q4_poke_commands(); }

std::unique_ptr<auto_level_manager> kvr_q4_base::make_auto_level_manager(const measurement_context* /*context*/) const {
    // Each call returns a new manager owned by the caller, and the context is not used.
    return std::make_unique<q4_priv::kvr_q4_auto_level_manager>(model_type_);
}

std::unique_ptr<self_update_firmware_manager> kvr_q4_base::make_self_update_firmware_manager() const {
    return std::make_unique<q4_priv::self_update_firmware_manager_nq7>(q4_priv::q4_setup_minimum(model_type_));
}

// The pointer belongs to the profile and stays valid as long as the profile does.
const auto_phase_manager* kvr_q4_base::get_auto_phase_manager() const { return auto_phase_.get(); }

std::vector<std::string> kvr_q4_base::property_names() const { return q4_priv::q4_property_names(); }

std::shared_ptr<target_property> kvr_q4_base::lookup_property(std::string_view name) const {
    return q4_priv::q4_lookup_property(model_type_, name);
}

const std::vector<const target_profile*>& q4_profiles() {
    namespace codes = model_codes;
    // The three-argument entries use one name as both code and name. The Dev entries get brand 1
    // from the four-argument constructor.
    static const kvr_q4_base mni(types::compact_mni, 3, codes::mni_11);
    static const kvr_q4_base mni_dev(types::compact_mni, 1, codes::mnidev1, "Dev: MNI-11");
    static const kvr_q4_base c5(types::receiver_c5, 3, codes::kvr_c5);
    static const kvr_q4_base c7(types::receiver_c7, 3, codes::kvr_c7);
    static const kvr_q4_base c11(types::receiver_c11, 3, codes::kvr_c11);
    static const kvr_q4_base e7(types::processor_e7, 3, codes::tvp_e7);
    static const kvr_q4_base e9(types::processor_e9, 3, codes::tvp_e9);
    static const kvr_q4_base two_channel(types::two_channel, 2, codes::str_2ch);
    static const kvr_q4_base two_channel_dev(types::two_channel, 1, codes::str2chdev1, "Dev: STR-2CH");
    static const std::vector<const target_profile*> list{&mni, &mni_dev, &c5, &c7, &c11, &e7, &e9, &two_channel,
                                                         &two_channel_dev};
    return list;
}

}  // namespace vyk
