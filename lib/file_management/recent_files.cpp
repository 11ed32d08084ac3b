/*
 * Keeps the recent-files list in memory and in a JSON file shared with other running copies of the
 * program. Each change runs through change_locked with mutex_ held: it takes the folder's lock
 * file, rereads the list from disk, applies the change, and writes through writer_ only when the
 * change reports one. Both read_file and insert_first_locked cap the list at most_entries.
 */
#include "file_management/recent_files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "pals/common/logger.h"
#include "pals/file_functions.h"

namespace vyk {
namespace {
constinit logger_handle recent_files_log{"FILE_MANAGER"};
}

bool write_recent_files(const std::string& path, const std::vector<recent_file_entry>& list) {
    std::string text;
    try {
        // dump can throw, for example on a string that is not valid UTF-8; that counts as a failed
        // write.
        text = nlohmann::json(list).dump();
    } catch (const std::exception&) {
        return false;
    }
    return static_cast<bool>(mini_pals::write_whole_file(path, text));
}

recent_files::recent_files(std::string_view folder, list_writer writer)
    : path_(fmt::format("{}/recent_files.json", folder)),
      lock_path_(fmt::format("{}/recent_files.lock", folder)),
      writer_(std::move(writer)) {}

std::optional<std::vector<recent_file_entry>> recent_files::read_file() const {
    const auto file = mini_pals::read_regular_file(path_);
    // Only a path that is not a regular file is logged as an error; every other read failure is
    // logged at info level as a missing file.
    if (file.failure == mini_pals::read_failure::not_regular) {
        VYK_LOG_ERROR(recent_files_log, "not a regular file {}", path_);
        return std::nullopt;
    }
    if (!file) {
        VYK_LOG_INFO(recent_files_log, "file does not exist {}", path_);
        return std::nullopt;
    }
    try {
        nlohmann::json j;
        std::istringstream in(file.bytes);
        in >> j;
        if (!j.is_array()) {
            throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + j.type_name(),
                                                     &j);
        }
        std::vector<recent_file_entry> list;
        for (const auto& element : j) {
            // Elements past most_entries are never parsed, so a bad entry beyond the cap does not
            // discard the list.
            if (list.size() == most_entries) {
                break;
            }
            // A single unreadable entry throws and discards the whole list read from the file.
            list.push_back(element.get<recent_file_entry>());
        }
        return list;
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(recent_files_log, "json exception on read of path {}: {}", path_, e.what());
        return std::nullopt;
    }
}

void recent_files::read_recent_files() {
    auto list = read_file();
    if (!list) return;
    // The disk read happens before mutex_ is taken, so only the swap blocks entries().
    std::lock_guard lock(mutex_);
    list_ = std::move(*list);
}

void recent_files::change_locked(const std::function<bool()>& change) {
    // Another copy holds the lock only for one read and write of the file;
    // one that hangs meanwhile costs this change its merge, not the change.
    // The wait is short because it blocks the caller (the GUI thread) with
    // the list's mutex held: a stopped or hung copy holding the lock costs a
    // quarter of a second, after which the list is changed without the lock.
    constexpr std::chrono::milliseconds longest_wait{250};
    mini_pals::lock_refusal refusal = mini_pals::lock_refusal::none;
    const mini_pals::held_lock file_lock = mini_pals::lock_file_within(lock_path_, longest_wait, &refusal);
    // Only a lock held by someone else is logged; any other refusal goes on silently.
    if (refusal == mini_pals::lock_refusal::held) {
        VYK_LOG_ERROR(recent_files_log, "{} stayed locked; the list is changed without its lock", lock_path_);
    }
    // A missing or unreadable file leaves the in-memory list as the base for the change.
    if (auto on_disk = read_file()) {
        list_ = std::move(*on_disk);
    }
    if (change()) {
        write_locked();
    }
}

std::vector<recent_file_entry>::iterator recent_files::find_locked(std::string_view path) {
    // Paths match by exact text, so "a/b" and "a//b" are separate entries.
    return std::find_if(list_.begin(), list_.end(), [&](const recent_file_entry& e) { return e.file_path == path; });
}

void recent_files::write_locked() const { writer_(path_, list_); }

void recent_files::insert_first_locked(recent_file_entry entry) {
    // The newest entry goes in front and the last one is cut: with 50 listed, an insert pushes the
    // former 50th out.
    list_.insert(list_.begin(), std::move(entry));
    if (list_.size() > most_entries) {
        list_.resize(most_entries);
    }
}

namespace {

// An entry the list file could not read back is never recorded.
bool recordable(const recent_file_entry& entry) {
    if (auto fault = recent_file_entry_fault(entry)) {
        VYK_LOG_INFO(recent_files_log, "not recorded in the recent files: {}", *fault);
        return false;
    }
    return true;
}

}  // namespace

void recent_files::record_saved(std::string_view path, const device_info& info) {
    auto entry = make_recent_file_entry(path, info);
    if (!recordable(entry)) {
        return;
    }
    std::lock_guard lock(mutex_);
    change_locked([&] {
        if (auto it = find_locked(path); it != list_.end()) {
            *it = std::move(entry);
        } else {
            insert_first_locked(std::move(entry));
        }
        return true;
    });
}

void recent_files::record_opened(std::string_view path, const device_info& info) {
    std::lock_guard lock(mutex_);
    change_locked([&] {
        // A listed path keeps its place, title and device info; only last_access changes, so
        // opening a file does not reorder the list.
        if (auto it = find_locked(path); it != list_.end()) {
            it->last_access = current_tick_count();
        } else {
            auto entry = make_recent_file_entry(path, info);
            if (!recordable(entry)) {
                return false;
            }
            insert_first_locked(std::move(entry));
        }
        return true;
    });
}

bool recent_files::remove_recent_file(std::string_view path, bool delete_file) {
    {
        std::lock_guard lock(mutex_);
        // Answering false for an unlisted path skips the rewrite.
        change_locked([&] {
            auto it = find_locked(path);
            if (it == list_.end()) return false;
            list_.erase(it);
            return true;
        });
    }
    if (!delete_file) {
        return true;
    }
    // std::remove returns 0 on success; the deletion runs after mutex_ is released, whether or not
    // the path was listed.
    return std::remove(std::string(path).c_str()) == 0;
}

std::vector<recent_file_entry> recent_files::entries() const {
    std::lock_guard lock(mutex_);
    return list_;
}

}  // namespace vyk
