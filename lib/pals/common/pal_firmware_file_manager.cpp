#include "pals/common/pal_firmware_file_manager.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace vyk::pal_firmware_file_manager_android {

std::int64_t firmware_file_manager_cimpl::open(std::string name) {
    path_ = folder_ + name;
    if (stream_.is_open()) stream_.close();
    std::ifstream fresh(path_, std::ios::binary);
    stream_ = std::move(fresh);
    // A folder opens as a stream too, with a nonsense size; only files are update files.
    std::error_code ec;
    if (!stream_.is_open() || std::filesystem::is_directory(path_, ec)) {
        stream_.close();
        throw std::runtime_error(fmt::format("Firmware update stream ({}) could not be opened", path_));
    }
    stream_.seekg(0, std::ios::end);
    const std::int64_t end = static_cast<std::int64_t>(stream_.tellg());
    size_ = end < 0 ? 0 : end;
    stream_.seekg(0, std::ios::beg);
    return size_;
}

bool firmware_file_manager_cimpl::read(char* buffer, std::size_t length, std::size_t offset) {
    stream_.read(buffer + offset, static_cast<std::streamsize>(length));
    return stream_.good();
}

}  // namespace vyk::pal_firmware_file_manager_android

namespace vyk::mini_pals {

std::unique_ptr<pal_firmware_file_manager> make_firmware_file_manager(std::string_view folder) {
    return std::make_unique<pal_firmware_file_manager_android::firmware_file_manager_cimpl>(std::string(folder));
}

}  // namespace vyk::mini_pals
