#include "file_management/file_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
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

constexpr std::string_view auto_save_suffix = ".vyk3";
constexpr std::string_view note_suffix = ".note";
constexpr std::string_view process_prefix = "auto_save_process_";

std::filesystem::path utf8_path_of(std::string_view path) { return std::u8string(path.begin(), path.end()); }

// Whether two paths name one file: the same file (links followed, another
// name of it counts), or, where nothing is there yet, the same name in the
// same folder.
bool names_same_file(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    const auto pa = utf8_path_of(a);
    const auto pb = utf8_path_of(b);
    std::error_code ec;
    if (std::filesystem::equivalent(pa, pb, ec) && !ec) return true;
    if (pa.filename() != pb.filename()) return false;
    const auto folder_of = [](const std::filesystem::path& p) {
        return p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
    };
    return std::filesystem::equivalent(folder_of(pa), folder_of(pb), ec) && !ec;
}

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
    take_slot();
    VYK_LOG_INFO(file_manager_log, "working path {}", recent_.file_path());
    recent_.read_recent_files();
}

void file_manager::take_slot() {
    noted_project_path_.reset();
    auto_saved_project_.reset();
    // The first slot whose lock no running copy holds is this copy's.
    for (unsigned k = 1; k <= most_auto_saving_copies; ++k) {
        mini_pals::lock_refusal refusal = mini_pals::lock_refusal::none;
        if (auto lock = mini_pals::try_lock_file(auto_save_lock_of(folder_, k), &refusal)) {
            auto_save_lock_ = std::move(lock);
            lock_path_ = auto_save_lock_of(folder_, k);
            auto_save_path_ = auto_save_file_of(folder_, k);
            return;
        }
        if (refusal != mini_pals::lock_refusal::held) break;
    }
    // Where no lock can be taken (a file system without locks) nothing tells
    // which slot a running copy has; nor is there a slot when every one is
    // taken. The auto-save then bears this process's stamp, which no other
    // copy has, and a start tells from the stamp whether its copy still runs.
    static std::atomic<unsigned> instances{0};
    const mini_pals::process_stamp me = mini_pals::this_process();
    auto_save_lock_ = {};
    lock_path_.clear();
    auto_save_path_ =
        fmt::format("{}/{}{}_{}_{}{}", folder_, process_prefix, me.id, me.started, ++instances, auto_save_suffix);
    VYK_LOG_INFO(file_manager_log, "auto save without a lock: {}", auto_save_path_);
}

void file_manager::keep_slot() {
    if (!auto_save_lock_ || auto_save_lock_.still_at(lock_path_)) return;
    // The lock file was deleted (or replaced) while this copy runs: a copy
    // starting now would take the slot as a free one.
    mini_pals::lock_refusal refusal = mini_pals::lock_refusal::none;
    if (auto lock = mini_pals::try_lock_file(lock_path_, &refusal)) {
        VYK_LOG_INFO(file_manager_log, "auto save lock {} was gone and is taken again", lock_path_);
        auto_save_lock_ = std::move(lock);
        noted_project_path_.reset();
        return;
    }
    // Another copy has the slot now, and with it the file there.
    const std::string lost = auto_save_path_;
    take_slot();
    VYK_LOG_INFO(file_manager_log, "auto save slot of {} taken by another copy; now {}", lost, auto_save_path_);
    // The free slot may still hold the work of a copy that ended without
    // saving it, which nobody has recovered yet: it is set aside, its note
    // along, before this copy writes there.
    if (!mini_pals::path_exists_utf8(auto_save_path_)) return;
    if (set_aside(auto_save_path_).empty() && mini_pals::path_exists_utf8(auto_save_path_)) {
        VYK_LOG_ERROR(file_manager_log, "auto save error: could not set {} aside; no auto-save is written there",
                      auto_save_path_);
        earlier_auto_save_in_place_ = auto_save_path_;
    }
}

std::string file_manager::note_path() const {
    return auto_save_path_.substr(0, auto_save_path_.size() - auto_save_suffix.size()) + std::string(note_suffix);
}

void file_manager::note_in_lock_file(std::string_view project_path) {
    if (!auto_save_lock_ || (noted_project_path_ && *noted_project_path_ == project_path)) return;
    if (auto_save_lock_.write_note(project_path)) noted_project_path_ = std::string(project_path);
}

file_manager::~file_manager() {
    finish_auto_save();
    // A note without its auto-save says nothing to anybody.
    if (!mini_pals::path_exists_utf8(auto_save_path_)) mini_pals::remove_file(note_path());
}

void file_manager::report_write_failure() const {
    if (on_write_failure) on_write_failure();
}

save_outcome file_manager::save_file(std::string_view path, const file& f) {
    // The program replaces and removes its own files by itself: a project
    // there would be lost.
    if (const own_file_kind own = own_file_kind_of(path); own != own_file_kind::none) {
        VYK_LOG_INFO(file_manager_log, "write error: {} is one of the program's own files", path);
        save_outcome refused;
        refused.own_file = own;
        return refused;
    }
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
    open_project_path_ = std::string(path);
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
    keep_slot();
    if (auto_save_path_ == earlier_auto_save_in_place_) return;
    if (names_same_file(open_project_path_, auto_save_path_)) {
        VYK_LOG_INFO(file_manager_log, "auto save {} is the open project's file and stays", auto_save_path_);
        return;
    }
    // The auto-save first: a note left alone names no work.
    mini_pals::remove_file(auto_save_path_);
    mini_pals::remove_file(note_path());
    auto_saved_project_.reset();
}

void file_manager::update_auto_save(const persisted_file& p, std::string_view project_path) {
    finish_auto_save();
    keep_slot();
    if (auto_save_path_ == earlier_auto_save_in_place_) return;
    open_project_path_ = std::string(project_path);
    if (names_same_file(project_path, auto_save_path_)) {
        // The project's own file: an auto-save would replace it, and the
        // next save or close remove it.
        VYK_LOG_INFO(file_manager_log, "no auto save: the project's file {} is the auto-save", project_path);
        return;
    }
    if (auto_saved_project_ != project_path) {
        // What lies there was written for another project path (work the
        // user discarded or saved), or by nobody this copy knows of: it goes
        // before a note names another project beside it, so that no crash
        // from here on can pair the new note with the old work.
        mini_pals::remove_file(auto_save_path_);
        mini_pals::remove_file(note_path());
        auto_saved_project_ = std::string(project_path);
    }
    // Earlier versions of the program read the note in the lock file.
    note_in_lock_file(project_path);
    // Written like a project file, so a failed or interrupted auto-save leaves
    // the previous snapshot, of the same project, for the next start to
    // offer. The note beside it is written first, with every auto-save:
    // whoever finds the auto-save after this copy has gone, even under
    // another name or after the lock file was deleted, learns from it which
    // project file the work belongs to. The manager waits for the task before
    // it goes, so the task may report.
    pending_auto_save_ = pool_->emplace_rt([this, copy = persisted_file(p), path = auto_save_path_,
                                            note = note_path(), project = std::string(project_path)]() {
        const std::string text = write_project_text(copy);
        if (!mini_pals::write_whole_file(note, project)) {
            // An earlier note there must not name another project.
            mini_pals::remove_file(note);
            report_write_failure();
        }
        if (after_note_written) after_note_written();
        const bool written = static_cast<bool>(mini_pals::write_whole_file(path, text));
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

// The number a text of at most `most_digits` digits, without a leading zero,
// stands for; nothing for any other text.
std::optional<unsigned long long> plain_number(std::string_view text, std::size_t most_digits) {
    if (text.empty() || text.size() > most_digits || text.find_first_not_of("0123456789") != std::string_view::npos ||
        (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    unsigned long long n = 0;
    for (const char c : text) n = n * 10 + static_cast<unsigned long long>(c - '0');
    return n;
}

// The number n of a name "auto_save_recovered_<n>.vyk3"; 0 for any other name.
unsigned long recovered_number(std::string_view name) {
    if (!name.starts_with(recovered_prefix) || !name.ends_with(auto_save_suffix)) return 0;
    name.remove_prefix(recovered_prefix.size());
    name.remove_suffix(auto_save_suffix.size());
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    unsigned long n = 0;
    for (const char c : name) n = n * 10 + static_cast<unsigned long>(c - '0');
    return n;
}

// What an auto-save's name tells of the copy that writes it.
struct auto_save_owner {
    // 1 for "auto_save.vyk3", n for "auto_save_<n>.vyk3" (n from 2 up to the
    // most copies, as the copy in slot n writes it); 0 for any other name.
    unsigned slot = 0;
    // The process of "auto_save_process_<id>_<started>_<k>.vyk3".
    std::optional<mini_pals::process_stamp> process;

    explicit operator bool() const { return slot != 0 || process; }
};

auto_save_owner owner_of(std::string_view name) {
    if (!name.ends_with(auto_save_suffix)) return {};
    if (name == "auto_save.vyk3") return {1, {}};
    name.remove_suffix(auto_save_suffix.size());
    if (name.starts_with(process_prefix)) {
        name.remove_prefix(process_prefix.size());
        const auto first = name.find('_');
        const auto second = first == std::string_view::npos ? first : name.find('_', first + 1);
        if (second == std::string_view::npos) return {};
        const auto id = plain_number(name.substr(0, first), 9);
        const auto started = plain_number(name.substr(first + 1, second - first - 1), 19);
        const auto instance = plain_number(name.substr(second + 1), 9);
        if (!id || !started || !instance) return {};
        return {0, mini_pals::process_stamp{static_cast<long>(*id), *started}};
    }
    constexpr std::string_view prefix = "auto_save_";
    if (!name.starts_with(prefix)) return {};
    const auto n = plain_number(name.substr(prefix.size()), 2);
    return n && *n >= 2 && *n <= most_auto_saving_copies ? auto_save_owner{static_cast<unsigned>(*n), {}}
                                                          : auto_save_owner{};
}

// The note of the auto-save `name`, beside it: "<name without .vyk3>.note".
std::string note_of(std::string_view folder, std::string_view name) {
    name.remove_suffix(auto_save_suffix.size());
    return fmt::format("{}/{}{}", folder, name, note_suffix);
}

std::string name_in(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The project path a note holds; empty for a project never saved, and when
// there is no note.
std::string read_note(const std::string& note) {
    auto text = mini_pals::read_regular_file(note, 1 << 16);
    return text ? std::move(text.bytes) : std::string();
}

// The project path noted for the auto-save `name`: its note; for one in a
// slot without a note, the lock file of the slot, where earlier versions of
// the program keep it.
std::string noted_project_of(std::string_view folder, std::string_view name) {
    const std::string note = note_of(folder, name);
    if (mini_pals::kind_of_path(note) != mini_pals::path_kind::missing) return read_note(note);
    if (const auto owner = owner_of(name); owner.slot != 0) return read_note(auto_save_lock_of(folder, owner.slot));
    return {};
}

std::filesystem::path utf8_folder_path(const std::string& path) { return utf8_path_of(path); }

// Whether `name` is one the program gives its own files in the settings
// folder: an auto-save of a copy, a recovered one, or the note or lock file
// of one.
bool own_name(std::string_view name) {
    std::string stem(name);
    for (const std::string_view beside : {note_suffix, std::string_view(".lock")}) {
        if (name.ends_with(beside)) {
            stem = std::string(name.substr(0, name.size() - beside.size())) + std::string(auto_save_suffix);
        }
    }
    return static_cast<bool>(owner_of(stem)) || recovered_number(stem) != 0;
}

// The names in a folder.
std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(utf8_folder_path(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto u8 = it->path().filename().u8string();
        names.emplace_back(u8.begin(), u8.end());
    }
    return names;
}

std::optional<std::filesystem::file_time_type> written_at(const std::string& path) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(utf8_folder_path(path), ec);
    if (ec) return std::nullopt;
    return written;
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
    for (const std::string& name : names_in(folder)) {
        if (const unsigned long n = recovered_number(name); n != 0) {
            std::string path = fmt::format("{}/{}", folder, name);
            const auto written = written_at(path);
            found.push_back({written.value_or(std::filesystem::file_time_type::min()), n, std::move(path)});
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
    for (const std::string& name : names_in(folder)) highest = std::max(highest, recovered_number(name));
    return highest;
}

std::optional<std::uintmax_t> size_of(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(utf8_folder_path(path), ec);
    if (ec) return std::nullopt;
    return size;
}

// Whether the project file `project` (named in an auto-save's note) holds
// all the auto-save holds: the same text, as a save of the same project
// writes. A file saved later with other content (by another copy, or
// restored from a backup) is no proof that the auto-saved work is in it.
// Runs at start, before any window: the sizes are compared first, then the
// files side by side in chunks up to the first difference, and only while
// `budget` (the bytes the start may still read) lasts; an auto-save that
// would need more is kept uncompared. Whatever the settings folder holds,
// the start reads no more than the budget and holds no more than two chunks.
bool holds_nothing_new(const std::string& auto_save, const std::string& project, std::uint64_t& budget) {
    if (project.empty()) return false;
    if (mini_pals::kind_of_path(project) != mini_pals::path_kind::regular) return false;
    const auto size = size_of(auto_save);
    if (!size || size != size_of(project)) return false;
    if (*size > budget / 2) {
        VYK_LOG_INFO(file_manager_log, "auto save {} kept: too large to compare with {} at start", auto_save,
                     project);
        return false;
    }
    budget -= 2 * *size;
    return mini_pals::same_regular_content(auto_save, project, 64 * 1024);
}

// Whether the copy that writes the auto-save of `owner` still runs. (The
// stamp of this process belongs to another file manager of it.)
bool still_written(const std::string& folder, const auto_save_owner& owner) {
    if (owner.process) {
        return *owner.process == mini_pals::this_process() || mini_pals::process_runs(*owner.process);
    }
    return mini_pals::lock_is_held(auto_save_lock_of(folder, owner.slot));
}

}  // namespace

// Renames an auto-save to the next recovered name, its note along; its new
// path, or empty when it could not be renamed.
std::string file_manager::set_aside(const std::string& auto_save) {
    unsigned long next = highest_recovered_number(folder_) + 1;
    return set_aside(auto_save, next);
}

std::string file_manager::set_aside(const std::string& auto_save, unsigned long& next) {
    const std::string project_path = noted_project_of(folder_, name_in(auto_save));
    unsigned long n = next;
    // Another program instance may take a number meanwhile: the rename
    // refuses a name that exists, and the next one is tried.
    for (int attempt = 0; attempt < 100; ++attempt, ++n) {
        std::string target = fmt::format("{}/{}{}{}", folder_, recovered_prefix, n, auto_save_suffix);
        if (mini_pals::rename_without_replacing(auto_save, target)) {
            VYK_LOG_INFO(file_manager_log, "auto save kept as {}", target);
            next = n + 1;
            // A note left by an earlier file of that name must not name
            // another project.
            const std::string kept_note = note_of(folder_, name_in(target));
            if (project_path.empty() || !mini_pals::write_whole_file(kept_note, project_path)) {
                mini_pals::remove_file(kept_note);
            }
            mini_pals::remove_file(note_of(folder_, name_in(auto_save)));
            return target;
        }
        if (!mini_pals::path_exists_utf8(target)) break;
    }
    return {};
}

namespace {

// What a file named `name` in the settings folder is to the program.
own_file_kind own_kind_of_name(std::string_view name) {
    if (!own_name(name)) return own_file_kind::none;
    return name.ends_with(auto_save_suffix) ? own_file_kind::unsaved_work : own_file_kind::note_or_lock;
}

// One of the program's own files, known by its identity.
struct own_file {
    mini_pals::file_identity id;
    own_file_kind kind;
};

// Which files in `folder` are the program's own (see own_name), by identity.
std::vector<own_file> own_files_in(const std::string& folder) {
    std::vector<own_file> own;
    for (const std::string& name : names_in(folder)) {
        const own_file_kind kind = own_kind_of_name(name);
        mini_pals::file_identity id;
        if (kind != own_file_kind::none && mini_pals::identity_of(folder + "/" + name, id)) own.push_back({id, kind});
    }
    return own;
}

// Which of the files of `own` (taken in `folder` by own_files_in) `path`
// names, or, where nothing is there yet, which of the names the program gives
// its own files in `folder`.
own_file_kind own_file_in(const std::string& folder, const std::vector<own_file>& own, std::string_view path) {
    if (path.empty()) return own_file_kind::none;
    const auto where = utf8_path_of(path);
    const auto name_u8 = where.filename().u8string();
    const own_file_kind by_name = own_kind_of_name(std::string(name_u8.begin(), name_u8.end()));
    std::error_code ec;
    const auto parent = where.has_parent_path() ? where.parent_path() : std::filesystem::path(".");
    if (by_name != own_file_kind::none && std::filesystem::equivalent(parent, utf8_folder_path(folder), ec) && !ec) {
        return by_name;
    }
    // Another name of one of them: a link, a hard link, or the same file
    // reached by another path.
    mini_pals::file_identity id;
    if (!mini_pals::identity_of(std::string(path), id)) return own_file_kind::none;
    const auto found = std::find_if(own.begin(), own.end(), [&id](const own_file& f) { return f.id == id; });
    return found == own.end() ? own_file_kind::none : found->kind;
}

}  // namespace

own_file_kind file_manager::own_file_kind_of(std::string_view path) const {
    return path.empty() ? own_file_kind::none : own_file_in(folder_, own_files_in(folder_), path);
}

std::string file_manager::set_aside_auto_save() {
    finish_auto_save();
    std::uint64_t comparison_budget = start_comparison_budget;
    // Taken once: a start's cost grows with the number of files there, not
    // with its square. (Setting aside renames, which keeps a file's identity.)
    const std::vector<own_file> own_files = own_files_in(folder_);
    unsigned long next_recovered = highest_recovered_number(folder_) + 1;
    std::string own;
    for (const std::string& name : names_in(folder_)) {
        if (name.ends_with(note_suffix)) {
            // The note of a copy that has gone, whose auto-save went too.
            const std::string stem = name.substr(0, name.size() - note_suffix.size());
            const std::string auto_save = fmt::format("{}/{}{}", folder_, stem, auto_save_suffix);
            const auto owner = owner_of(stem + std::string(auto_save_suffix));
            // This copy's own slot's among them: nothing was written there
            // yet in this run.
            if (owner && (auto_save == auto_save_path_ || !still_written(folder_, owner)) &&
                !mini_pals::path_exists_utf8(auto_save)) {
                mini_pals::remove_file(fmt::format("{}/{}", folder_, name));
            }
            continue;
        }
        const auto owner = owner_of(name);
        if (!owner) continue;
        const std::string path = fmt::format("{}/{}", folder_, name);
        const bool mine = path == auto_save_path_;
        // A running copy's auto-save is its own business.
        if (!mine && still_written(folder_, owner)) continue;
        // A note naming the auto-save itself, or another of the program's
        // own files, names no project file the work could be in.
        const std::string noted = noted_project_of(folder_, name);
        if (own_file_in(folder_, own_files, noted) == own_file_kind::none &&
            holds_nothing_new(path, noted, comparison_budget) && mini_pals::remove_file(path)) {
            VYK_LOG_INFO(file_manager_log, "auto save {} removed: its project file holds all its work", path);
            mini_pals::remove_file(note_of(folder_, name));
            continue;
        }
        std::string kept = set_aside(path, next_recovered);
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
            earlier_auto_save_in_place_ = auto_save_path_;
            kept = auto_save_path_;
        }
        own = std::move(kept);
    }
    return own;
}

std::vector<std::string> file_manager::recovered_auto_saves() const { return numbered_recoveries(folder_); }

recovered_work file_manager::recovered_work_of(const std::string& path) const {
    recovered_work work;
    work.project_path = noted_project_of(folder_, name_in(path));
    if (const auto written = written_at(path)) {
        work.written = std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(*written));
    }
    return work;
}

bool file_manager::remove_recovered_auto_save(const std::string& path) {
    // The auto-save path itself only when it could not be set aside: what is
    // there is still the earlier run's work.
    if (!mini_pals::remove_file(path) && mini_pals::path_exists_utf8(path)) {
        VYK_LOG_ERROR(file_manager_log, "auto save error: could not remove {}", path);
        return false;
    }
    mini_pals::remove_file(note_of(folder_, name_in(path)));
    if (path == earlier_auto_save_in_place_) earlier_auto_save_in_place_.clear();
    return true;
}

}  // namespace vyk
