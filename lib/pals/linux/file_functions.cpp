#include "pals/file_functions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace vyk::mini_pals {

namespace {
std::filesystem::path from_utf8(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

bool write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder's entry is on the disk too; a
// folder that cannot be synced leaves the new file in place all the same.
void sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A name of its own per call, so that two writers of one target (or of two
// targets in one folder) never share a temporary file.
std::filesystem::path temporary_beside(const std::filesystem::path& folder) {
    static std::atomic<unsigned long> counter{0};
    return folder / (".vyk-write-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) + ".tmp");
}
// Some mounts cannot fsync a regular file at all; the bytes are written as
// far as they can be there, and refusing would make saving impossible.
bool flushed(int fd) {
    if (::fsync(fd) == 0) return true;
    return errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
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

bool write_whole_file(std::string path, std::string_view content) {
    std::filesystem::path target = from_utf8(path);
    // Saving through a link writes the file it names and keeps the link, as
    // writing in place would.
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
        target = std::filesystem::weakly_canonical(target, ec);
        if (ec) return false;
    }
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    mode_t mode = 0666;  // narrowed by the umask, as for any new file
    bool keep_mode = false;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISREG(existing.st_mode)) {
            if (::access(target.c_str(), W_OK) != 0) return false;
            mode = existing.st_mode & 07777;
            keep_mode = true;
        }
    }

    const auto temporary = temporary_beside(folder);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool ok = (!keep_mode || ::fchmod(fd, mode) == 0) && write_all(fd, content) && flushed(fd);
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(folder);
    return true;
}

}  // namespace vyk::mini_pals
