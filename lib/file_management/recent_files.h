#pragma once

#include <cstddef>
#include <mutex>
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
class recent_files {
public:
    /// Enough for every project a user still reaches for, few enough that the
    /// list file stays small whatever was opened; the oldest entries go first.
    static constexpr std::size_t most_entries = 50;

    /// The list file in `folder`; nothing is read yet.
    explicit recent_files(std::string_view folder);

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
    void write_locked() const;

    mutable std::mutex mutex_;
    std::vector<recent_file_entry> list_;
    std::string path_;
};

}  // namespace vyk
