#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vyk::mini_pals {

/// Opens a firmware update file, tells its size and reads it sequentially.
class pal_firmware_file_manager {
public:
    virtual ~pal_firmware_file_manager() = default;
    /// Path of the file last opened (also of a failed attempt).
    virtual std::string_view file_name() const = 0;
    /// Opens the file and returns its size in bytes; throws std::runtime_error
    /// "Firmware update stream ({}) could not be opened" when it cannot.
    virtual std::int64_t open(std::string name) = 0;
    /// Reads `length` bytes into `buffer + offset`; false when the file ran out.
    virtual bool read(char* buffer, std::size_t length, std::size_t offset) = 0;
};

/// A reader over `folder`: the folder text is put directly before each name, so it
/// ends with its separator unless it is empty.
std::unique_ptr<pal_firmware_file_manager> make_firmware_file_manager(std::string_view folder);

}  // namespace vyk::mini_pals

namespace vyk::pal_firmware_file_manager_android {

/// The reader behind make_firmware_file_manager: the whole file is read at
/// open and handed out from memory.
class firmware_file_manager_cimpl : public mini_pals::pal_firmware_file_manager {
public:
    explicit firmware_file_manager_cimpl(std::string folder) : folder_(std::move(folder)) {}

    std::string_view file_name() const override { return path_; }
    std::int64_t open(std::string name) override;
    bool read(char* buffer, std::size_t length, std::size_t offset) override;

private:
    std::string folder_;
    std::string path_;
    std::string bytes_;
    std::size_t position_ = 0;
    bool failed_ = true;
};

}  // namespace vyk::pal_firmware_file_manager_android
