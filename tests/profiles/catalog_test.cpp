#include <gtest/gtest.h>

#include "device/target_profile_manager.h"
#include "profiles/catalog.h"

TEST(program_catalog, start_up_installs_it_for_every_registry) {
    vyk::profiles::install_program_catalog();
    EXPECT_EQ(&vyk::default_profile_catalog(), &vyk::profiles::program_catalog());
    const vyk::target_profile_manager registry(0);
    const auto& catalog = vyk::profiles::program_catalog();
    EXPECT_EQ(registry.profiles().size(), catalog.whole.size() + catalog.subwoofers.size());
}
