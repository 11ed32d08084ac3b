#include "pals/file_functions.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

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

constexpr std::string_view temporary_prefix = ".vyk-write-";
constexpr std::string_view temporary_suffix = ".tmp";

// A name of its own per call, so that two writers of one target (or of two
// targets in one folder) never share a temporary file. The writer's process
// id is part of it, which tells a left-over from a write still under way.
std::filesystem::path temporary_beside(const std::filesystem::path& folder) {
    static std::atomic<unsigned long> counter{0};
    return folder / (std::string(temporary_prefix) + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1)) + std::string(temporary_suffix));
}

// Creates a new temporary file beside the target; its descriptor, or -1. A
// name already taken (left by a dead process that had our process id, as
// happens where ids start again in each sandbox) moves on to the next one.
int create_temporary(const std::filesystem::path& folder, mode_t mode, std::filesystem::path& temporary) {
    constexpr int attempts = 1000;
    for (int i = 0; i < attempts; ++i) {
        temporary = temporary_beside(folder);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The process id in a temporary file's name ".vyk-write-<pid>-<n>.tmp"; 0 for
// any other name.
pid_t writer_of(std::string_view name) {
    if (!name.starts_with(temporary_prefix) || !name.ends_with(temporary_suffix)) return 0;
    name.remove_prefix(temporary_prefix.size());
    name.remove_suffix(temporary_suffix.size());
    const auto dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return 0;
    const auto digits = [](std::string_view text) {
        return text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1)) || dash > 9) return 0;
    pid_t pid = 0;
    for (const char c : name.substr(0, dash)) pid = pid * 10 + (c - '0');
    return pid;
}

// A write that was killed leaves its temporary file behind; nothing else
// would ever remove it. Those of processes that no longer run go when the
// folder is next written. A live process's file (ours, or one whose id was
// reused) is never touched, nor another user's, nor anything but a plain file.
void remove_stale_temporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t pid = writer_of(name);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat entry {};
        if (::lstat(it->path().c_str(), &entry) != 0) continue;
        if (S_ISREG(entry.st_mode) && entry.st_uid == ::geteuid()) ::unlink(it->path().c_str());
    }
}
// Some mounts cannot fsync a regular file at all; the bytes are written as
// far as they can be there, and refusing would make saving impossible.
bool flushed(int fd) {
    if (::fsync(fd) == 0) return true;
    return errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
}
}  // namespace

path_kind kind_of_path(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? path_kind::missing : path_kind::other;
    }
    return S_ISREG(st.st_mode) ? path_kind::regular : path_kind::other;
}

whole_file read_regular_file(const std::string& path, std::uint64_t limit) {
    whole_file out;
    // Looked at before it is opened, so that a FIFO or a device is never
    // opened at all (opening one may block, or change the device's state).
    switch (kind_of_path(path)) {
        case path_kind::missing:
            out.failure = read_failure::missing;
            return out;
        case path_kind::other:
            out.failure = read_failure::not_regular;
            return out;
        case path_kind::regular:
            break;
    }
    // Non-blocking and checked again once open: the path may have been
    // replaced by something else in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        out.failure = errno == ENOENT ? read_failure::missing : read_failure::unreadable;
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.failure = read_failure::not_regular;
        return out;
    }
    if (static_cast<std::uint64_t>(st.st_size) > limit) {
        ::close(fd);
        out.failure = read_failure::too_large;
        return out;
    }
    // The size is a hint: the file may grow or shrink while it is read.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const auto n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.failure = read_failure::unreadable;
            return out;
        }
        if (n == 0) break;
        if (static_cast<std::uint64_t>(bytes.size()) + static_cast<std::uint64_t>(n) > limit) {
            ::close(fd);
            out.failure = read_failure::too_large;
            return out;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out.bytes = std::move(bytes);
    return out;
}

bool path_exists_utf8(std::string path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(from_utf8(path), ec);
    return !ec && std::filesystem::exists(status);
}

bool remove_file(std::string path) {
    std::error_code ec;
    return std::filesystem::remove(from_utf8(path), ec) && !ec;
}

bool rename_without_replacing(std::string from, std::string to) {
    const auto source = from_utf8(from);
    const auto target = from_utf8(to);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a new name that exists is refused first.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec)) || ec) return false;
    return ::rename(source.c_str(), target.c_str()) == 0;
}

bool folder_takes_write(const std::string& folder, std::uint64_t room) {
    const std::filesystem::path dir = from_utf8(folder);
    std::filesystem::path temporary;
    const int fd = create_temporary(dir, 0600, temporary);
    if (fd < 0) return false;
    // One block's worth: a full disk still lets a file be created, but not
    // filled.
    static const std::string probe(4096, '\0');
    bool ok = write_all(fd, probe) && flushed(fd);
    ok = ::close(fd) == 0 && ok;
    ::unlink(temporary.c_str());
    if (!ok) return false;
    if (room == 0) return true;
    struct statvfs space {};
    if (::statvfs(dir.c_str(), &space) != 0) return true;
    return static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize >= room;
}

write_outcome write_whole_file(std::string path, std::string_view content) {
    const auto failed = [](int error) { return write_outcome{std::error_code(error, std::generic_category())}; };
    std::filesystem::path target = from_utf8(path);
    // Saving through a link writes the file it names and keeps the link, as
    // writing in place would.
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
        target = std::filesystem::weakly_canonical(target, ec);
        if (ec) return {ec};
    }
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    mode_t mode = 0666;  // narrowed by the umask, as for any new file
    bool keep_mode = false;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISREG(existing.st_mode)) {
            if (::access(target.c_str(), W_OK) != 0) return failed(errno);
            mode = existing.st_mode & 07777;
            keep_mode = true;
        }
    }

    remove_stale_temporaries(folder);
    std::filesystem::path temporary;
    const int fd = create_temporary(folder, mode, temporary);
    if (fd < 0) return failed(errno);
    // The first failure's reason: the steps after it may set errno again.
    int error = 0;
    const auto step = [&error](bool done) {
        if (!done && error == 0) error = errno != 0 ? errno : EIO;
        return done;
    };
    errno = 0;
    bool ok = step(!keep_mode || ::fchmod(fd, mode) == 0) && step(write_all(fd, content)) && step(flushed(fd));
    ok = step(::close(fd) == 0) && ok;
    ok = ok && step(::rename(temporary.c_str(), target.c_str()) == 0);
    if (!ok) {
        ::unlink(temporary.c_str());
        return failed(error);
    }
    sync_folder(folder);
    return {};
}

held_lock& held_lock::operator=(held_lock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

held_lock::~held_lock() {
    if (fd_ >= 0) ::close(fd_);
}

bool held_lock::write_note(std::string_view text) {
    // Written in place: a file renamed over it would be another file, with
    // no lock on it.
    return fd_ >= 0 && ::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0 && write_all(fd_, text);
}

held_lock try_lock_file(const std::string& path) {
    const auto p = from_utf8(path);
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // A lock file this user may only read (left by a run under another
    // user) still takes a lock; only its note cannot be written.
    if (fd < 0 && errno == EACCES) fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return {};
    }
    return held_lock(fd);
}

bool lock_is_held(const std::string& path) {
    const auto p = from_utf8(path);
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool held = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) != 0 &&
                      errno == EWOULDBLOCK;
    ::close(fd);  // also drops the lock taken just now
    return held;
}

}  // namespace vyk::mini_pals
