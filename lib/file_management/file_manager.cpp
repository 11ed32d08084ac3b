#include "file_management/file_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "file_management/project_json.h"
#include "pals/common/logger.h"
#include "pals/file_functions.h"
#include "runtime/worker_threadpool.h"

namespace vyk {
namespace {
constinit logger_handle file_manager_log{"FILE_MANAGER"};
}

template <class T>
    requires std::same_as<T, file> || std::same_as<T, persisted_file>
std::optional<T> read(std::string_view path) {
    const auto file = mini_pals::read_regular_file(std::string(path));
    if (file.failure == mini_pals::read_failure::not_regular) {
        VYK_LOG_INFO(file_manager_log, "read error: not a regular file {}", path);
        return std::nullopt;
    }
    if (!file) {
        VYK_LOG_INFO(file_manager_log, "read error: file does not exist {}", path);
        return std::nullopt;
    }
    try {
        nlohmann::json j;
        std::istringstream in(file.bytes);
        in >> j;  // the first JSON value; what follows it is not looked at
        T out;
        read_project(j, out);
        return out;
    } catch (...) {
        VYK_LOG_INFO(file_manager_log, "read error: file data corrupted {}", path);
        return std::nullopt;
    }
}

template std::optional<file> read<file>(std::string_view path);
template std::optional<persisted_file> read<persisted_file>(std::string_view path);

namespace {

// The auto-save of the copy in `slot` and its lock file: "auto_save.vyk3" and
// "auto_save.lock" for the first, "auto_save_<slot>.vyk3" and
// "auto_save_<slot>.lock" for the others.
std::string auto_save_file_of(std::string_view folder, unsigned slot) {
    return slot <= 1 ? fmt::format("{}/auto_save.vyk3", folder) : fmt::format("{}/auto_save_{}.vyk3", folder, slot);
}
std::string auto_save_lock_of(std::string_view folder, unsigned slot) {
    return slot <= 1 ? fmt::format("{}/auto_save.lock", folder) : fmt::format("{}/auto_save_{}.lock", folder, slot);
}

// The most copies of the program that keep auto-saves of their own at once.
constexpr unsigned most_auto_saving_copies = 64;

}  // namespace

file_manager::file_manager(std::string_view working_folder, worker_threadpool* pool)
    : recent_(working_folder,
              [this](const std::string& path, const std::vector<recent_file_entry>& list) {
                  const bool written = write_recent_files(path, list);
                  if (!written) report_write_failure();
                  return written;
              }),
      folder_(working_folder),
      pool_(pool) {
    // The first slot whose lock no running copy holds is this copy's. Where
    // no lock can be taken at all (a folder that takes no file), the first
    // slot is taken unlocked: nothing can be auto-saved there anyway.
    unsigned slot = 1;
    for (unsigned k = 1; k <= most_auto_saving_copies; ++k) {
        if (auto lock = mini_pals::try_lock_file(auto_save_lock_of(folder_, k))) {
            auto_save_lock_ = std::move(lock);
            slot = k;
            break;
        }
    }
    auto_save_path_ = auto_save_file_of(folder_, slot);
    VYK_LOG_INFO(file_manager_log, "working path {}", recent_.file_path());
    recent_.read_recent_files();
}

file_manager::~file_manager() { finish_auto_save(); }

void file_manager::report_write_failure() const {
    if (on_write_failure) on_write_failure();
}

save_outcome file_manager::save_file(std::string_view path, const file& f) {
    // The whole text exists, and is known to open again, before the disk is
    // touched: a record that cannot be serialised, or would not read back,
    // must not cost the user the project saved before.
    std::string text;
    try {
        text = write_project_text(f);
    } catch (const std::exception& e) {
        VYK_LOG_INFO(file_manager_log, "write error: file data corrupted {}: {}", path, e.what());
        return {{}, true};
    }
    if (const auto written = mini_pals::write_whole_file(std::string(path), text); !written) {
        VYK_LOG_INFO(file_manager_log, "write error: could not write file {}: {}", path, written.error.message());
        return {written.error};
    }
    remove_auto_save();
    recent_.record_saved(path, f.info);
    return {};
}

bool file_manager::finish_auto_save() {
    if (!pending_auto_save_.valid()) {
        return true;
    }
    auto pending = std::move(pending_auto_save_);
    try {
        if (pending.get()) {
            return true;
        }
        VYK_LOG_INFO(file_manager_log, "auto save error: could not write file {}", auto_save_path_);
    } catch (const std::exception& e) {
        VYK_LOG_INFO(file_manager_log, "auto save error: {}: {}", auto_save_path_, e.what());
    } catch (...) {
        VYK_LOG_INFO(file_manager_log, "auto save error: {}", auto_save_path_);
    }
    return false;
}

void file_manager::remove_auto_save() {
    finish_auto_save();
    if (holding_earlier_auto_save_) return;
    mini_pals::remove_file(auto_save_path_);
}

void file_manager::update_auto_save(const persisted_file& p, std::string_view project_path) {
    finish_auto_save();
    if (holding_earlier_auto_save_) return;
    // Whoever finds this auto-save after this copy has gone learns from the
    // lock file which project file the work belongs to.
    if (auto_save_lock_ && project_path != noted_project_path_ && auto_save_lock_.write_note(project_path)) {
        noted_project_path_ = std::string(project_path);
    }
    // Written like a project file, so a failed or interrupted auto-save leaves
    // the previous snapshot for the next start to offer.
    // The manager waits for the task before it goes, so the task may report.
    pending_auto_save_ = pool_->emplace_rt([this, copy = persisted_file(p), path = auto_save_path_]() {
        const bool written = static_cast<bool>(mini_pals::write_whole_file(path, write_project_text(copy)));
        if (!written) report_write_failure();
        return written;
    });
}

std::future<persisted_file> file_manager::open_auto_save() { return open_auto_save(auto_save_path_); }

std::future<persisted_file> file_manager::open_auto_save(std::string path) {
    return pool_->emplace_rt([path = std::move(path)]() -> persisted_file {
        auto record = read<persisted_file>(path);
        if (!record) {
            throw std::runtime_error("failure to read auto save");
        }
        return std::move(*record);
    });
}

namespace {

constexpr std::string_view recovered_prefix = "auto_save_recovered_";
constexpr std::string_view recovered_suffix = ".vyk3";

// The number n of a name "auto_save_recovered_<n>.vyk3"; 0 for any other name.
unsigned long recovered_number(std::string_view name) {
    if (!name.starts_with(recovered_prefix) || !name.ends_with(recovered_suffix)) return 0;
    name.remove_prefix(recovered_prefix.size());
    name.remove_suffix(recovered_suffix.size());
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    unsigned long n = 0;
    for (const char c : name) n = n * 10 + static_cast<unsigned long>(c - '0');
    return n;
}

// The recovered auto-saves, newest first: by when their work was written
// (a rename keeps that time), then by their number.
std::vector<std::string> numbered_recoveries(const std::string& folder) {
    struct found_t {
        std::filesystem::file_time_type written;
        unsigned long n;
        std::string path;
    };
    std::vector<found_t> found;
    std::error_code ec;
    const std::filesystem::path dir(std::u8string(folder.begin(), folder.end()));
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto u8 = it->path().filename().u8string();
        const std::string name(u8.begin(), u8.end());
        if (const unsigned long n = recovered_number(name); n != 0) {
            std::error_code time_error;
            const auto written = std::filesystem::last_write_time(it->path(), time_error);
            found.push_back({time_error ? std::filesystem::file_time_type::min() : written, n,
                             fmt::format("{}/{}", folder, name)});
        }
    }
    std::sort(found.begin(), found.end(), [](const found_t& a, const found_t& b) {
        return a.written != b.written ? a.written > b.written : a.n > b.n;
    });
    std::vector<std::string> paths;
    for (auto& f : found) paths.push_back(std::move(f.path));
    return paths;
}

unsigned long highest_recovered_number(const std::string& folder) {
    unsigned long highest = 0;
    std::error_code ec;
    const std::filesystem::path dir(std::u8string(folder.begin(), folder.end()));
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto u8 = it->path().filename().u8string();
        highest = std::max(highest, recovered_number(std::string(u8.begin(), u8.end())));
    }
    return highest;
}

// The slot of an auto-save's name: 1 for "auto_save.vyk3", n for
// "auto_save_<n>.vyk3" (n from 2 up to the most copies), 0 for any other.
unsigned auto_save_slot(std::string_view name) {
    if (name == "auto_save.vyk3") return 1;
    constexpr std::string_view prefix = "auto_save_";
    if (!name.starts_with(prefix) || !name.ends_with(recovered_suffix)) return 0;
    name.remove_prefix(prefix.size());
    name.remove_suffix(recovered_suffix.size());
    if (name.empty() || name.size() > 2 || name.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    unsigned n = 0;
    for (const char c : name) n = n * 10 + static_cast<unsigned>(c - '0');
    return n >= 2 && n <= most_auto_saving_copies ? n : 0;
}

std::filesystem::path utf8_folder_path(const std::string& path) { return std::u8string(path.begin(), path.end()); }

// Whether the project file named in an auto-save's lock file holds all the
// auto-save holds: the same text, as a save of the same project writes. A
// file saved later with other content (by another copy, or restored from a
// backup) is no proof that the auto-saved work is in it.
bool holds_nothing_new(const std::string& auto_save, const std::string& lock) {
    const auto note = mini_pals::read_regular_file(lock, 1 << 16);
    if (!note || note.bytes.empty()) return false;
    const std::string& project = note.bytes;
    if (mini_pals::kind_of_path(project) != mini_pals::path_kind::regular) return false;
    const auto project_text = mini_pals::read_regular_file(project);
    const auto auto_save_text = mini_pals::read_regular_file(auto_save);
    return project_text && auto_save_text && project_text.bytes == auto_save_text.bytes;
}

}  // namespace

// Renames an auto-save to the next recovered name; its new path, or empty
// when it could not be renamed.
std::string file_manager::set_aside(const std::string& auto_save) {
    unsigned long n = highest_recovered_number(folder_) + 1;
    // Another program instance may take a number meanwhile: the rename
    // refuses a name that exists, and the next one is tried.
    for (int attempt = 0; attempt < 100; ++attempt, ++n) {
        std::string target = fmt::format("{}/{}{}{}", folder_, recovered_prefix, n, recovered_suffix);
        if (mini_pals::rename_without_replacing(auto_save, target)) {
            VYK_LOG_INFO(file_manager_log, "auto save kept as {}", target);
            return target;
        }
        if (!mini_pals::path_exists_utf8(target)) break;
    }
    return {};
}

std::string file_manager::set_aside_auto_save() {
    finish_auto_save();
    std::vector<std::pair<unsigned, std::string>> left;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(utf8_folder_path(folder_), ec), end; !ec && it != end; it.increment(ec)) {
        const auto u8 = it->path().filename().u8string();
        const std::string name(u8.begin(), u8.end());
        if (const unsigned slot = auto_save_slot(name); slot != 0) {
            left.emplace_back(slot, fmt::format("{}/{}", folder_, name));
        }
    }
    std::string own;
    for (const auto& [slot, path] : left) {
        const bool mine = path == auto_save_path_;
        // A running copy's auto-save is its own business.
        if (!mine && mini_pals::lock_is_held(auto_save_lock_of(folder_, slot))) continue;
        if (holds_nothing_new(path, auto_save_lock_of(folder_, slot)) && mini_pals::remove_file(path)) {
            VYK_LOG_INFO(file_manager_log, "auto save {} removed: its project file holds all its work", path);
            continue;
        }
        std::string kept = set_aside(path);
        // Another copy starting at the same moment took it first.
        if (kept.empty() && !mini_pals::path_exists_utf8(path)) continue;
        if (!mine) {
            if (kept.empty()) VYK_LOG_ERROR(file_manager_log, "auto save error: could not set {} aside", path);
            continue;
        }
        if (kept.empty()) {
            // The earlier run's work stays where it is: this run writes no
            // auto-save over it and removes it only when the user has decided.
            VYK_LOG_ERROR(file_manager_log,
                          "auto save error: could not set {} aside; no auto-save is written until it is saved or "
                          "discarded",
                          auto_save_path_);
            holding_earlier_auto_save_ = true;
            kept = auto_save_path_;
        }
        own = std::move(kept);
    }
    return own;
}

std::vector<std::string> file_manager::recovered_auto_saves() const { return numbered_recoveries(folder_); }

bool file_manager::remove_recovered_auto_save(const std::string& path) {
    // The auto-save path itself only when it could not be set aside: what is
    // there is still the earlier run's work.
    if (!mini_pals::remove_file(path) && mini_pals::path_exists_utf8(path)) {
        VYK_LOG_ERROR(file_manager_log, "auto save error: could not remove {}", path);
        return false;
    }
    if (path == auto_save_path_) holding_earlier_auto_save_ = false;
    return true;
}

}  // namespace vyk
