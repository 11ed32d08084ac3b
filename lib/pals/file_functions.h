#pragma once

#include <chrono>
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

/// Which file a path names, links followed: two paths with the same
/// identity name one file (another spelling, a link, a hard link).
struct file_identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    friend bool operator==(const file_identity&, const file_identity&) = default;
};

/// The identity of what the UTF-8 path names; false where nothing is there
/// or it cannot be examined.
bool identity_of(const std::string& path, file_identity& out);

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

/// Whether the files at two UTF-8 paths are both regular files (links
/// followed; anything else is refused unread, as read_regular_file refuses
/// it) of the same size holding the same bytes. They are read side by side,
/// `chunk` bytes of each at a time, and the reading stops at the first
/// difference: what it costs is bounded by the shorter file, and the memory
/// it takes by the chunk, whatever the files' sizes.
bool same_regular_content(const std::string& a, const std::string& b, std::size_t chunk = 64 * 1024);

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
    /// Whether the file at the UTF-8 path is still the one locked: false once
    /// it was deleted or replaced, when whoever opens that path takes a lock
    /// of another file.
    bool still_at(const std::string& path) const;

private:
    friend struct lock_taker;
    explicit held_lock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

/// Why a lock was not taken.
enum class lock_refusal {
    none,
    /// Someone holds it.
    held,
    /// The file cannot be made or opened, or its file system takes no locks
    /// (a network or FUSE file system answering ENOLCK): no lock there tells
    /// anything about anybody.
    unusable,
};

/// Creates the file at the UTF-8 path when it is missing and takes its lock
/// without waiting: holds nothing when someone holds it already or the file
/// cannot be locked (`why` says which). A file made here for a lock that
/// could not be taken is removed again.
held_lock try_lock_file(const std::string& path, lock_refusal* why = nullptr);

/// As try_lock_file, waiting while someone else holds the lock, at most
/// `bound`; a lock that cannot be taken at all is not waited for.
held_lock lock_file_within(const std::string& path, std::chrono::milliseconds bound,
                           lock_refusal* why = nullptr);

/// Whether someone holds the lock of the file at the UTF-8 path; false for a
/// missing file, one that cannot be opened, or one on a file system that
/// takes no locks.
bool lock_is_held(const std::string& path);

/// The call that takes and tests the locks above, with flock's signature and
/// meaning; the system's flock unless a test put in one that fails as a file
/// system without locks does. Returns the call it replaced; nullptr puts
/// flock back.
using lock_call = int (*)(int fd, int operation);
lock_call replace_lock_call(lock_call call);

/// A process as no other process on this machine since it started: its id
/// and the time it started (clock ticks after boot), which a later process
/// given the same id does not share.
struct process_stamp {
    long id = 0;
    unsigned long long started = 0;

    bool operator==(const process_stamp&) const = default;
};

/// This process's stamp.
process_stamp this_process();

/// Whether the process of `stamp` still runs.
bool process_runs(const process_stamp& stamp);

}  // namespace vyk::mini_pals
