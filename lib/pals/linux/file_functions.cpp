#include "pals/file_functions.h"

#include <filesystem>
#include <system_error>

namespace vyk::mini_pals {

namespace {
std::filesystem::path from_utf8(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}
}  // namespace

bool path_exists_utf8(std::string path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(from_utf8(path), ec);
    return !ec && std::filesystem::exists(status);
}

bool remove_file(std::string path) {
    std::error_code ec;
    return std::filesystem::remove(from_utf8(path), ec) && !ec;
}

}  // namespace vyk::mini_pals
