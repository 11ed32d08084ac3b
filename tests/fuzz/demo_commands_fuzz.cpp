// Command texts as the program sends them to a demo device, block uploads included.
// Byte 0 chooses the device variant, byte 1 how far the device's clock moves after
// the commands; the rest is the text. The device runs on its thread as in the
// program; a text that no device knows marks the end of its answer, so nothing
// waits for a timeout. Whatever the commands stored, the file the device saves
// when it stops must load again.

#include <fstream>
#include <sstream>
#include <string>

#include "demo_devices.h"
#include "fuzz_support.h"

namespace {

const vyk::fuzz::scratch_folder& scratch() {
    static const vyk::fuzz::scratch_folder folder;
    return folder;
}

// No device has a key starting with a control character, so this is always refused.
constexpr std::string_view end_marker = "\x01" "end;";
constexpr std::string_view end_reply = "!\x01" "end;";

// Sends `text` and returns what the device answers to it. A pass of the device
// queues all its replies at once, the end of the pass (`tick`) after the marker's.
std::string exchange(vyk::device_shim::device_shim& device, std::string text) {
    text += end_marker;
    device.write_input(text.data(), text.size());
    std::string out;
    char buffer[16384];
    while (out.find(end_reply) == std::string::npos) {
        const auto n = device.read_output(buffer, sizeof buffer, 10'000);
        VYK_FUZZ_CHECK(n > 0);  // a device that stops answering
        out.append(buffer, n);
    }
    while (const auto n = device.read_output(buffer, sizeof buffer, 0)) out.append(buffer, n);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const int variant = in.byte() % vyk::fuzz::demo_variant_count;
    const std::int64_t clock_step_ms = in.byte() * 20;
    std::string text(in.rest());
    // The device drops an unterminated tail itself; here it would join the marker.
    text.erase(text.find_last_of(';') == std::string::npos ? 0 : text.find_last_of(';') + 1);

    vyk::fuzz::manual_clock clock;
    const std::string path = scratch().file("demo.json").string();
    {
        const auto device = vyk::fuzz::make_demo_variant(variant, "{}", clock, path);
        exchange(*device, text);
        *clock.ms += clock_step_ms;
        exchange(*device, "");
        device->reset();
        exchange(*device, "");
    }
    std::ifstream saved(path, std::ios::binary);
    std::stringstream file;
    file << saved.rdbuf();
    try {
        vyk::fuzz::make_demo_variant(variant, file.str(), clock);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the saved configuration does not load: %s\n", e.what());
        VYK_FUZZ_CHECK(false);
    }
    return 0;
}
