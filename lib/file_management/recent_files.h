#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_management/recent_file_entry.h"

namespace vyk {

/// Writes the whole list as a compact JSON array; false when the file cannot
/// be written.
bool write_recent_files(const std::string& path, const std::vector<recent_file_entry>& list);

/// The list of recently used project files, newest first, kept in
/// "recent_files.json". One entry per path (exact text), at most
/// `most_entries` of them, each keeping recent_file_entry_fault's rules.
/// Safe to use from several threads: the open-file task changes it on a
/// worker while the GUI thread reads it.
///
/// Several running copies of the program share the file. So that none drops
/// what another recorded or brings back what another removed, each change is
/// made to the list as the file holds it at that moment, read and written
/// under the lock of "recent_files.lock" (where the folder takes locks); the
/// list here then holds the file's new content. Only a file that cannot be
/// read leaves the list here as the base.
class recent_files {
public:
    /// Enough for every project a user still reaches for, few enough that the
    /// list file stays small whatever was opened; the oldest entries go first.
    static constexpr std::size_t most_entries = 50;
    /// How the whole list goes to its file (`write_recent_files` unless a
    /// test watches the writes); called with the list's lock held.
    using list_writer = std::function<bool(const std::string& path, const std::vector<recent_file_entry>& list)>;

    /// The list file in `folder`; nothing is read yet.
    explicit recent_files(std::string_view folder, list_writer writer = write_recent_files);

    /// Replaces the list with the file's content, its first `most_entries`
    /// entries; a missing or unreadable file leaves the list as it is (logged).
    void read_recent_files();

    /// A project was saved: its entry is updated in place or added first.
    /// An entry the list could not read back (a text beyond its limit) is
    /// not recorded (logged).
    void record_saved(std::string_view path, const device_info& info);

    /// A project was opened: a listed entry gets only a new time, an unlisted
    /// one is added first (unless, as above, it could not be read back).
    void record_opened(std::string_view path, const device_info& info);

    /// Removes the entry (the file is rewritten only when one was listed) and,
    /// with `delete_file`, the project file. True unless deleting failed.
    bool remove_recent_file(std::string_view path, bool delete_file);

    /// A copy of the list, front first.
    std::vector<recent_file_entry> entries() const;

    const std::string& file_path() const noexcept { return path_; }

private:
    std::vector<recent_file_entry>::iterator find_locked(std::string_view path);
    void insert_first_locked(recent_file_entry entry);
    // Reads the list file: nothing (logged) when it is missing or unreadable.
    std::optional<std::vector<recent_file_entry>> read_file() const;
    // Runs `change` on the list as the file holds it now and writes the
    // result when `change` answers true; the caller holds mutex_.
    void change_locked(const std::function<bool()>& change);
    void write_locked() const;

    mutable std::mutex mutex_;
    std::vector<recent_file_entry> list_;
    std::string path_;
    std::string lock_path_;
    list_writer writer_;
};

}  // namespace vyk
