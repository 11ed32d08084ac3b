#include "pals/common/pal_firmware_file_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "pals/file_functions.h"

namespace vyk::pal_firmware_file_manager_android {

using mini_pals::read_regular_file;

std::int64_t firmware_file_manager_cimpl::open(std::string name) {
    path_ = folder_ + name;
    bytes_.clear();
    position_ = 0;
    failed_ = true;
    // Only a regular file is an update file: a folder, a FIFO or a device
    // is refused before it is read.
    auto file = read_regular_file(path_);
    if (!file) {
        throw std::runtime_error(fmt::format("Firmware update stream ({}) could not be opened", path_));
    }
    bytes_ = std::move(file.bytes);
    failed_ = false;
    return static_cast<std::int64_t>(bytes_.size());
}

bool firmware_file_manager_cimpl::read(char* buffer, std::size_t length, std::size_t offset) {
    // As a stream: a read that runs out, and every read after it, fails.
    if (failed_) return false;
    const std::size_t n = std::min(length, bytes_.size() - position_);
    std::copy_n(bytes_.data() + position_, n, buffer + offset);
    position_ += n;
    failed_ = n < length;
    return !failed_;
}

}  // namespace vyk::pal_firmware_file_manager_android

namespace vyk::mini_pals {

std::unique_ptr<pal_firmware_file_manager> make_firmware_file_manager(std::string_view folder) {
    return std::make_unique<pal_firmware_file_manager_android::firmware_file_manager_cimpl>(std::string(folder));
}

}  // namespace vyk::mini_pals
