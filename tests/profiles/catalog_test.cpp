#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "profiles/catalog.h"
#include "profiles/q4/kvr_q4_base.h"
#include "transport/demo/device_shim_kvrc11b.h"

TEST(program_catalog, start_up_installs_it_for_every_registry) {
    vyk::profiles::install_program_catalog();
    EXPECT_EQ(&vyk::default_profile_catalog(), &vyk::profiles::program_catalog());
    const vyk::target_profile_manager registry(0);
    const auto& catalog = vyk::profiles::program_catalog();
    EXPECT_EQ(registry.profiles().size(), catalog.whole.size() + catalog.subwoofers.size());
}

TEST(program_catalog, the_demo_processor_and_compact_receiver_run_the_q4_profile) {
    vyk::profiles::install_program_catalog();
    using vyk::device_shim::device_shim_kvrc11b;
    const struct {
        nlohmann::json config;
        int model_type;
    } demos[] = {{device_shim_kvrc11b::default_config(true, false), 3},
                 {device_shim_kvrc11b::default_config(true, true), 5}};
    for (const auto& demo : demos) {
        const auto code = demo.config.at("__model_name").get<std::string>();
        const auto* profile = dynamic_cast<const vyk::kvr_q4_base*>(vyk::target_profile_manager::lookup(code));
        ASSERT_NE(profile, nullptr) << code;
        EXPECT_EQ(profile->model_type(), demo.model_type) << code;
        EXPECT_EQ(profile->brand_name(), demo.config.at("__brand_name").get<std::string>());
    }
}

TEST(program_catalog, every_q4_profile_is_a_receiver_and_in_the_whole_list) {
    const auto& catalog = vyk::profiles::program_catalog();
    const vyk::target_profile_manager receivers(vyk::brand_selection{0, 0, 2, {}}, catalog);
    EXPECT_EQ(receivers.profiles(), vyk::q4_profiles());
    for (const auto* profile : vyk::q4_profiles()) {
        EXPECT_EQ(std::count(catalog.whole.begin(), catalog.whole.end(), profile), 1) << profile->model_name();
    }
}
