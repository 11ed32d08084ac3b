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

file_manager::file_manager(std::string_view working_folder, worker_threadpool* pool)
    : recent_(working_folder,
              [this](const std::string& path, const std::vector<recent_file_entry>& list) {
                  const bool written = write_recent_files(path, list);
                  if (!written) report_write_failure();
                  return written;
              }),
      folder_(working_folder),
      auto_save_path_(fmt::format("{}/auto_save.vyk3", working_folder)),
      pool_(pool) {
    VYK_LOG_INFO(file_manager_log, "working path {}", recent_.file_path());
    recent_.read_recent_files();
}

file_manager::~file_manager() { finish_auto_save(); }

void file_manager::report_write_failure() const {
    if (on_write_failure) on_write_failure();
}

bool file_manager::save_file(std::string_view path, const file& f) {
    // The whole text exists, and is known to open again, before the disk is
    // touched: a record that cannot be serialised, or would not read back,
    // must not cost the user the project saved before.
    std::string text;
    try {
        text = write_project_text(f);
    } catch (const std::exception& e) {
        VYK_LOG_INFO(file_manager_log, "write error: file data corrupted {}: {}", path, e.what());
        return false;
    }
    if (!mini_pals::write_whole_file(std::string(path), text)) {
        VYK_LOG_INFO(file_manager_log, "write error: could not write file {}", path);
        return false;
    }
    remove_auto_save();
    recent_.record_saved(path, f.info);
    return true;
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

void file_manager::update_auto_save(const persisted_file& p) {
    finish_auto_save();
    if (holding_earlier_auto_save_) return;
    // Written like a project file, so a failed or interrupted auto-save leaves
    // the previous snapshot for the next start to offer.
    // The manager waits for the task before it goes, so the task may report.
    pending_auto_save_ = pool_->emplace_rt([this, copy = persisted_file(p), path = auto_save_path_]() {
        const std::string text = write_project_text(copy);
        const bool written = mini_pals::write_whole_file(path, text);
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

std::vector<std::pair<unsigned long, std::string>> numbered_recoveries(const std::string& folder) {
    std::vector<std::pair<unsigned long, std::string>> found;
    std::error_code ec;
    const std::filesystem::path dir(std::u8string(folder.begin(), folder.end()));
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto u8 = it->path().filename().u8string();
        const std::string name(u8.begin(), u8.end());
        if (const unsigned long n = recovered_number(name); n != 0) {
            found.emplace_back(n, fmt::format("{}/{}", folder, name));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::string file_manager::set_aside_auto_save() {
    finish_auto_save();
    if (!mini_pals::path_exists_utf8(auto_save_path_)) return {};
    const auto existing = numbered_recoveries(folder_);
    unsigned long n = existing.empty() ? 1 : existing.back().first + 1;
    // Another program instance may take a number meanwhile: the rename
    // refuses a name that exists, and the next one is tried.
    for (int attempt = 0; attempt < 100; ++attempt, ++n) {
        std::string target = fmt::format("{}/{}{}{}", folder_, recovered_prefix, n, recovered_suffix);
        if (mini_pals::rename_without_replacing(auto_save_path_, target)) {
            VYK_LOG_INFO(file_manager_log, "auto save kept as {}", target);
            return target;
        }
        if (!mini_pals::path_exists_utf8(target)) break;
    }
    // The earlier run's work stays where it is: this run writes no auto-save
    // over it and removes it only when the user has decided.
    VYK_LOG_ERROR(file_manager_log, "auto save error: could not set {} aside; no auto-save is written until it is saved or "
                        "discarded", auto_save_path_);
    holding_earlier_auto_save_ = true;
    return auto_save_path_;
}

std::vector<std::string> file_manager::recovered_auto_saves() const {
    std::vector<std::string> paths;
    for (auto& [n, path] : numbered_recoveries(folder_)) paths.push_back(std::move(path));
    return paths;
}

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
