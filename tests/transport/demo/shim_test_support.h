#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <stdlib.h>

#include "pals/log_helper.h"
#include "transport/demo/device_shim.h"
#include "waiting.h"

namespace shim_test {

/// Time to wait for a reply that must come. The device's thread runs at the
/// lowest priority: beside other work a pass may wait seconds for a processor.
inline constexpr std::uint64_t reply_wait_ms =
    std::chrono::duration_cast<std::chrono::milliseconds>(vyk::testing::patience).count();
/// Time after which a reply that must not come is taken as absent (three idle passes).
inline constexpr std::uint64_t silence_ms = 150;

/// Everything the device answers in its next pass (empty when nothing came in time).
inline std::string read_reply(vyk::device_shim::device_shim& device, std::uint64_t timeout_ms = reply_wait_ms) {
    char buffer[16384];
    const auto count = device.read_output(buffer, sizeof buffer, timeout_ms);
    return std::string(buffer, count);
}

/// Sends `text` in one write and returns the replies of the pass that handles it.
inline std::string send_and_read(vyk::device_shim::device_shim& device, std::string_view text,
                            std::uint64_t timeout_ms = reply_wait_ms) {
    device.write_input(text.data(), text.size());
    return read_reply(device, timeout_ms);
}

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void write_file(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

/// A private log folder for the configuration files of one test.
class log_folder_test : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vyk_demo_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        vyk::mini_pals::logging::LogHelper::InitializeLogging(folder.string());
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path file(const std::string& name) const { return folder / name; }

    std::filesystem::path folder;
};

}  // namespace shim_test
