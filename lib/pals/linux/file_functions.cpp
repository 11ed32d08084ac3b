#include "pals/file_functions.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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

bool identity_of(const std::string& path, file_identity& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    out = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return true;
}

namespace {

// Opens a regular file for reading: its descriptor and size, or -1 with the
// reason. Looked at before it is opened, so that a FIFO or a device is never
// opened at all (opening one may block, or change the device's state);
// non-blocking and checked again once open: the path may have been replaced
// by something else in between.
int open_regular(const std::string& path, std::uint64_t& size, read_failure& failure) {
    switch (kind_of_path(path)) {
        case path_kind::missing:
            failure = read_failure::missing;
            return -1;
        case path_kind::other:
            failure = read_failure::not_regular;
            return -1;
        case path_kind::regular:
            break;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure = errno == ENOENT ? read_failure::missing : read_failure::unreadable;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        failure = read_failure::not_regular;
        return -1;
    }
    size = static_cast<std::uint64_t>(st.st_size);
    return fd;
}

}  // namespace

whole_file read_regular_file(const std::string& path, std::uint64_t limit) {
    whole_file out;
    std::uint64_t size = 0;
    const int fd = open_regular(path, size, out.failure);
    if (fd < 0) return out;
    if (size > limit) {
        ::close(fd);
        out.failure = read_failure::too_large;
        return out;
    }
    // The size is a hint: the file may grow or shrink while it is read.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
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

namespace {
// Reads up to `wanted` bytes (fewer only at the end of the file); -1 on an
// error.
long long read_up_to(int fd, char* into, std::size_t wanted) {
    std::size_t got = 0;
    while (got < wanted) {
        const auto n = ::read(fd, into + got, wanted - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(got);
}
}  // namespace

bool same_regular_content(const std::string& a, const std::string& b, std::size_t chunk) {
    chunk = std::max<std::size_t>(chunk, 1);
    std::uint64_t size_a = 0;
    std::uint64_t size_b = 0;
    read_failure failure{};
    const int fa = open_regular(a, size_a, failure);
    if (fa < 0) return false;
    const int fb = open_regular(b, size_b, failure);
    if (fb < 0) {
        ::close(fa);
        return false;
    }
    bool same = size_a == size_b;
    if (same) {
        std::vector<char> buffer_a(chunk);
        std::vector<char> buffer_b(chunk);
        // The sizes are a hint: either file may change while it is read.
        for (;;) {
            const long long got_a = read_up_to(fa, buffer_a.data(), chunk);
            const long long got_b = read_up_to(fb, buffer_b.data(), chunk);
            if (got_a < 0 || got_b < 0 || got_a != got_b ||
                std::memcmp(buffer_a.data(), buffer_b.data(), static_cast<std::size_t>(got_a)) != 0) {
                same = false;
                break;
            }
            if (got_a == 0) break;
        }
    }
    ::close(fa);
    ::close(fb);
    return same;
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

bool held_lock::still_at(const std::string& path) const {
    struct stat held {};
    struct stat named {};
    return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::lstat(from_utf8(path).c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

namespace {
std::atomic<lock_call> current_lock_call{nullptr};

int take_lock(int fd, int operation) {
    const lock_call call = current_lock_call.load();
    return call ? call(fd, operation) : ::flock(fd, operation);
}
}  // namespace

lock_call replace_lock_call(lock_call call) { return current_lock_call.exchange(call); }

struct lock_taker {
    static held_lock take(const std::string& path, lock_refusal& why) {
        const auto p = from_utf8(path);
        why = lock_refusal::unusable;
        // Made here or found: a file made for a lock that cannot be taken is
        // removed again, so that a folder without locks gathers no files.
        bool made = true;
        int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) {
            made = false;
            fd = ::open(p.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            // A lock file this user may only read (left by a run under
            // another user) still takes a lock; only its note cannot be
            // written.
            if (fd < 0 && errno == EACCES) fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        }
        if (fd < 0) return {};
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return {};
        }
        if (take_lock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                why = lock_refusal::held;
            } else if (made) {
                ::unlink(p.c_str());
            }
            ::close(fd);
            return {};
        }
        why = lock_refusal::none;
        return held_lock(fd);
    }
};

held_lock try_lock_file(const std::string& path, lock_refusal* why) {
    lock_refusal refusal = lock_refusal::none;
    held_lock lock = lock_taker::take(path, refusal);
    if (why) *why = refusal;
    return lock;
}

held_lock lock_file_within(const std::string& path, std::chrono::milliseconds bound, lock_refusal* why) {
    const auto end = std::chrono::steady_clock::now() + bound;
    lock_refusal refusal = lock_refusal::none;
    for (;;) {
        held_lock lock = lock_taker::take(path, refusal);
        if (lock || refusal != lock_refusal::held || std::chrono::steady_clock::now() >= end) {
            if (why) *why = refusal;
            return lock;
        }
        // The holders here keep a lock for one read and write of a small file.
        ::usleep(2000);
    }
}

bool lock_is_held(const std::string& path) {
    const auto p = from_utf8(path);
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool held = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && take_lock(fd, LOCK_EX | LOCK_NB) != 0 &&
                      errno == EWOULDBLOCK;
    ::close(fd);  // also drops the lock taken just now
    return held;
}

namespace {
// The start time (field 22) of /proc/<id>/stat; nothing when the process is
// gone. The name in field 2 may hold spaces and parentheses: the fields
// after it are counted from its last ')'.
std::optional<unsigned long long> start_time_of(long id) {
    const int fd = ::open(("/proc/" + std::to_string(id) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    const auto name_end = text.rfind(')');
    if (name_end == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(name_end + 1));
    std::string field;
    // Fields 3 to 21, then the start time.
    for (int i = 3; i <= 21; ++i) {
        if (!(fields >> field)) return std::nullopt;
    }
    unsigned long long started = 0;
    if (!(fields >> started)) return std::nullopt;
    return started;
}
}  // namespace

process_stamp this_process() {
    // Not kept: a child forked from this process is another process.
    const pid_t id = ::getpid();
    return {static_cast<long>(id), start_time_of(id).value_or(0)};
}

bool process_runs(const process_stamp& stamp) {
    if (stamp.id <= 0) return false;
    const auto started = start_time_of(stamp.id);
    return started && *started == stamp.started;
}

}  // namespace vyk::mini_pals
