#pragma once

// Tiny firmware update files written by the tests into a folder of their own.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace vyk::test {

/// A folder under the temporary directory, removed with the object.
class scratch_folder {
public:
    explicit scratch_folder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~scratch_folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    std::string text() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

/// Writes an update file: the header {variant, build, product id}, for
/// variant 4 a table of one sub payload, then one sub payload of
/// `payload_size` bytes (at least 8: its first word 0x1234 and its size, then
/// counting bytes).
inline void write_update_file(const std::filesystem::path& path, std::uint32_t variant, std::uint32_t build,
                              std::uint32_t product_id, std::uint32_t payload_size) {
    std::vector<std::uint32_t> words{variant, build, product_id};
    if (variant == 4) words.insert(words.end(), {1, payload_size});
    words.insert(words.end(), {0x1234, payload_size});
    std::vector<unsigned char> bytes;
    for (const auto w : words) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(w >> (8 * i)));
    }
    for (std::uint32_t i = 8; i < payload_size; ++i) bytes.push_back(static_cast<unsigned char>(i));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vyk::test
