#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace vyk::mini_pals {

/// What stands at a path, links followed.
enum class path_kind { missing, regular, other };

/// The kind of what the UTF-8 path names; `other` for a folder, a FIFO, a
/// device or a socket, and for a path that cannot be examined.
path_kind kind_of_path(const std::string& path);

/// Why a whole file could not be read.
enum class read_failure { none, missing, not_regular, too_large, unreadable };

/// A whole file's bytes, or why there are none.
struct whole_file {
    read_failure failure = read_failure::none;
    std::string bytes;

    explicit operator bool() const noexcept { return failure == read_failure::none; }
};

/// Reads the whole file at the UTF-8 path. Every file the program reads from
/// outside goes through here, so that only a regular file (or a link to one)
/// is ever read: a FIFO, a device, a socket or a folder is refused as
/// `not_regular` without being opened for reading, since a read from one may
/// block the caller for ever or never end. A file longer than `limit` bytes
/// is refused as `too_large`.
whole_file read_regular_file(const std::string& path,
                             std::uint64_t limit = std::numeric_limits<std::uint64_t>::max());

/// Whether anything (of any file type) exists at the UTF-8 path.
bool path_exists_utf8(std::string path);

/// Removes the file at the UTF-8 path; true when a file was removed.
bool remove_file(std::string path);

/// Gives the file at `from` the name `to` (UTF-8 paths in one folder), unless
/// something exists at `to` already; true when it was renamed.
bool rename_without_replacing(std::string from, std::string to);

/// Whether a whole file was written, and why not.
struct write_outcome {
    /// The system's reason for the failure (permission denied, disk full, a
    /// read-only file system, a missing folder); empty when it was written.
    std::error_code error;

    explicit operator bool() const noexcept { return !error; }
};

/// Whether the folder at the UTF-8 path takes a write: a small file can be
/// created, written and flushed there (it is removed again), and at least
/// `room` bytes stay free for this user afterwards.
bool folder_takes_write(const std::string& folder, std::uint64_t room = 0);

/// Replaces the file at the UTF-8 path by `content` in one step: the bytes go
/// to a new file in the same folder, which is flushed to the disk and then
/// renamed over the target. On any failure the target keeps its previous
/// content, no temporary file is left and the outcome holds the reason. A
/// target that exists but may not be written is refused as an in-place write
/// would be; the new file keeps the old one's permission bits. Temporary files
/// that earlier writes of a process no longer running left in the folder (a
/// write killed midway) are removed first.
write_outcome write_whole_file(std::string path, std::string_view content);

/// An exclusive lock on a file, held until it is destroyed. The system drops
/// it when the process ends, however it ends, so a lock that can be taken
/// tells that whoever held it before no longer runs. Two holders in one
/// process exclude each other as two processes do.
class held_lock {
public:
    held_lock() = default;
    held_lock(held_lock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    held_lock& operator=(held_lock&& other) noexcept;
    held_lock(const held_lock&) = delete;
    held_lock& operator=(const held_lock&) = delete;
    ~held_lock();

    /// Whether a lock is held.
    explicit operator bool() const noexcept { return fd_ >= 0; }
    /// Replaces the text in the locked file (a note for whoever finds it
    /// after this process); the file stays the one locked.
    bool write_note(std::string_view text);

private:
    friend held_lock try_lock_file(const std::string& path);
    explicit held_lock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

/// Creates the file at the UTF-8 path when it is missing and takes its lock
/// without waiting: holds nothing when someone holds it already or the file
/// cannot be opened.
held_lock try_lock_file(const std::string& path);

/// Whether someone holds the lock of the file at the UTF-8 path; false for a
/// missing file, or one that cannot be opened.
bool lock_is_held(const std::string& path);

}  // namespace vyk::mini_pals
