// A project file as a user may hand it to the program: any bytes, read as JSON and
// then as a project of a device the lookup knows.

#include <nlohmann/json.hpp>

#include "device/target_profile_manager.h"
#include "file_management/project_fixture.h"
#include "file_management/project_json.h"
#include "fuzz_support.h"
#include "profiles/catalog.h"

namespace {

using vyk::testing::plan_device;

// Files name the program's devices, whose families read their own measurement
// contexts, or this fixture device, whose context is just its plan.
const vyk::target_profile* lookup(std::string_view code) {
    static const plan_device device(1, "KVR-T1", "Test Receiver");
    static const vyk::target_profile_manager registry(vyk::make_brand_selection(0), vyk::profiles::program_catalog());
    return code == "KVR-T1" ? &device : registry.find(code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    vyk::persisted_file project;
    try {
        vyk::read_project(j, project, lookup);
    } catch (const std::exception&) {
        return 0;
    }
    // What was read is written again, and what the program writes it reads back.
    const auto written = vyk::write_project(project, lookup);
    vyk::persisted_file again;
    vyk::read_project(written, again, lookup);
    VYK_FUZZ_CHECK(vyk::write_project(again, lookup) == written);
    return 0;
}
