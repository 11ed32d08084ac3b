// A demo device's configuration file in the log folder, which a user may edit by
// hand. Byte 0 chooses the device variant, the rest is the file.

#include "demo_devices.h"
#include "fuzz_support.h"
#include "pals/common/logger.h"
#include "pals/log_helper.h"

namespace {

const vyk::fuzz::scratch_folder& log_folder() {
    static const vyk::fuzz::scratch_folder folder;
    return folder;
}

void start_logging_once() {
    static const bool started = [] {
        vyk::mini_pals::logging::LogHelper::InitializeLogging(log_folder().path().string());
        // The configuration folder is the log folder; the log itself is not wanted.
        vyk::set_shared_sinks({});
        return true;
    }();
    (void)started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    start_logging_once();
    vyk::fuzz::input_reader in(data, size);
    const int variant = in.byte() % vyk::fuzz::demo_variant_count;
    const std::string file_name = "demo.json";
    vyk::fuzz::write_file(log_folder().file(file_name), in.rest());
    hdevice_descriptor_t first;
    {
        const auto device = vyk::fuzz::load_demo_variant(variant, file_name);
        // An unusable file is replaced by the defaults, so a device always comes up.
        VYK_FUZZ_CHECK(device != nullptr);
        first = device->describe(0);
        const char query[] = "__model_name?;";
        device->write_input(query, sizeof query - 1);
        char reply[4096];
        VYK_FUZZ_CHECK(device->read_output(reply, sizeof reply, 10'000) > 0);
    }
    // The file the device saved on its way out loads as it is.
    const auto again = vyk::fuzz::load_demo_variant(variant, file_name);
    VYK_FUZZ_CHECK(again != nullptr);
    const auto second = again->describe(0);
    VYK_FUZZ_CHECK(second.friendly_name == first.friendly_name && second.model_code == first.model_code &&
                   second.serial_number == first.serial_number);
    return 0;
}
