#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "file_management/project_record.h"
#include "file_management/recent_files.h"
#include "pals/file_functions.h"

namespace vyk {

class worker_threadpool;

/// Which of the program's own files in the settings folder a path names.
enum class own_file_kind {
    none,
    /// An auto-save, recovered or not: a copy of unsaved work.
    unsaved_work,
    /// The note or lock file of one, which holds no project.
    note_or_lock,
};

/// Whether a project was saved, and why not.
struct save_outcome {
    /// The system's reason the file could not be written.
    std::error_code error;
    /// The project holds what a project file cannot (a value that is not a
    /// number, anything read_project refuses); nothing was written.
    bool invalid_project = false;
    /// Which of the program's own files in the settings folder the path
    /// names, if any (an auto-save, recovered or not, its note or its lock
    /// file), itself or through a link or another name: the program replaces
    /// and removes those by itself, so nothing was written.
    own_file_kind own_file = own_file_kind::none;

    explicit operator bool() const noexcept {
        return !error && !invalid_project && own_file == own_file_kind::none;
    }
};

/// Reads a project file (T = file; the derived containers stay empty) or the
/// auto-save (T = persisted_file). Empty, and logged, when the file cannot be
/// opened or is not a valid project; a partly read record is never returned.
template <class T>
    requires std::same_as<T, file> || std::same_as<T, persisted_file>
std::optional<T> read(std::string_view path);

/// What a recovered auto-save tells of its work.
struct recovered_work {
    /// The project file the work belongs to; empty for a project that was
    /// never saved (or when nothing says).
    std::string project_path;
    /// When the work was written; nothing when that cannot be told.
    std::optional<std::chrono::system_clock::time_point> written;
};

/// Connects the open project with the disk: project files, the recent-file
/// list and the auto-save copy "auto_save.vyk3" of the open project, which is
/// written and read on the worker pool.
///
/// Each running copy of the program has an auto-save of its own: the first
/// "auto_save.vyk3", a second one started meanwhile "auto_save_2.vyk3", and so
/// on up to "auto_save_64.vyk3". A copy holds the lock of its auto-save's lock
/// file ("auto_save.lock", "auto_save_2.lock", ...) while it runs, so an
/// auto-save whose lock can be taken was left by a copy that no longer runs;
/// one whose lock is held is a running copy's, and nothing here touches it.
/// A copy whose lock file was deleted while it runs takes it again before it
/// next writes or removes its auto-save (or another slot, when a copy started
/// meanwhile took that one). Where no lock can be taken for another reason
/// than another holder (a file system without locks), or every slot is
/// taken, the auto-save is "auto_save_process_<id>_<started>_<k>.vyk3",
/// named after the process and the time it started, which no other copy
/// shares, and a start tells from that name whether its copy still runs; no
/// lock file is left there. The project file the auto-saved work belongs to
/// is noted beside every auto-save, in "<the auto-save's name without
/// .vyk3>.note", written with it and moved with it; the lock file holds the
/// same note, which is what earlier versions of the program wrote and read
/// (an auto-save in a slot without a note beside it is theirs).
///
/// Every file is replaced whole (written beside the target, flushed and
/// renamed over it), so a failed write leaves the previous file as it was and
/// is reported as a failure. The auto-save is deleted only after its project
/// was really written. save_file, remove_auto_save, update_auto_save,
/// open_auto_save and remove_recent_file belong to the GUI thread.
class file_manager {
public:
    /// The recent list and the auto-save live in `working_folder`; the list is
    /// read at once. The pool must outlive the manager.
    file_manager(std::string_view working_folder, worker_threadpool* pool);
    file_manager(const file_manager&) = delete;
    file_manager& operator=(const file_manager&) = delete;
    /// Waits for an auto-save still being written.
    ~file_manager();

    /// Writes the project's saved part to `path`. Only when that succeeded is
    /// the auto-save removed and the path recorded in the recent list; on a
    /// failure the previous file, the auto-save and the list are untouched,
    /// and the outcome says why. A project the program could not open again
    /// is not written (invalid_project, with the reason in the log).
    save_outcome save_file(std::string_view path, const file& f);

    /// Waits for the pending auto-save, then deletes the auto-save file and
    /// its note (a missing file is no error). Never the open project's own
    /// file: an auto-save path that is the project's file stays.
    void remove_auto_save();

    /// Waits for the pending auto-save, then writes a copy of `p` (taken now,
    /// on the caller's thread) to the auto-save file on the pool, checked as
    /// save_file checks a project: one that would not open again leaves the
    /// previous auto-save as it was. `project_path` is the file the project
    /// was opened from or saved to (empty for a new one).
    ///
    /// A note and its auto-save always describe the same work. When the
    /// auto-save there was written for another project path (or by nobody
    /// this copy knows of), it and its note are removed before the new note
    /// is written; the new note is written before the new auto-save. So
    /// whenever this copy ends, the auto-save left is either none, or one
    /// beside the note it was written with. Nothing is written when
    /// `project_path` is the auto-save file itself.
    void update_auto_save(const persisted_file& p, std::string_view project_path = {});

    /// Which of the program's own files in the settings folder `path` names,
    /// if any: an auto-save of any copy, a recovered auto-save, or the note
    /// or lock file of one, by its name there or as the same file under
    /// another name (a link). Such a path is no place for a project.
    own_file_kind own_file_kind_of(std::string_view path) const;

    /// Reads the auto-save file on the pool. The future throws
    /// std::runtime_error "failure to read auto save" when it is missing or
    /// not a valid project.
    std::future<persisted_file> open_auto_save();
    /// As open_auto_save, for the file at `path` (a recovered auto-save).
    std::future<persisted_file> open_auto_save(std::string path);

    // An auto-save left by an earlier run belongs to the project of that run
    // until the user discards it or saves it under a name. So that nothing
    // of this run (its own auto-saves, closing or saving its own project)
    // can replace or delete it, it is set aside under a name of its own,
    // "auto_save_recovered_<n>.vyk3", where it waits for the user's
    // decision, also across runs.

    /// Waits for the pending auto-save, then sets aside every auto-save that
    /// copies no longer running left (this copy's own file among them) as
    /// the newest recovered auto-saves, each with the note of its project
    /// file. One whose project file holds exactly the same text (a save of
    /// that very work) is removed instead; a file saved later with other
    /// content does not count, nor does a project file that is itself one of
    /// the program's own files (the auto-save itself among them). The files
    /// are compared side by side in chunks of 64 KiB, up to the first
    /// difference, and nothing is read when their sizes differ; all the
    /// comparisons of one call together read at most
    /// `start_comparison_budget` bytes, and an auto-save whose comparison
    /// would read more is kept without one. Returns this copy's own file's new path; empty when
    /// it had none or it was removed. When it cannot be renamed it stays
    /// where it is, and its own path is returned: then neither
    /// update_auto_save nor remove_auto_save touch it until
    /// remove_recovered_auto_save removed it.
    std::string set_aside_auto_save();
    /// The recovered auto-saves, newest first (by the time their work was
    /// written).
    std::vector<std::string> recovered_auto_saves() const;
    /// Its project file and when its work was written, for the user to tell
    /// recovered auto-saves apart.
    recovered_work recovered_work_of(const std::string& path) const;
    /// Deletes a recovered auto-save and its note (the user discarded it, or
    /// it was saved under a name). False, logged, when the file is still
    /// there.
    bool remove_recovered_auto_save(const std::string& path);

    /// Waits for the pending auto-save: true when it wrote the file or none
    /// was pending. A failure (or whatever the task threw) is logged here and
    /// never rethrown, so it cannot reach the GUI thread.
    bool finish_auto_save();

    /// The recent list, which the launch and open-file screens show and refresh.
    void read_recent_files() { recent_.read_recent_files(); }
    static bool write_recent_files(const std::string& path, const std::vector<recent_file_entry>& list) {
        return vyk::write_recent_files(path, list);
    }
    bool remove_recent_file(std::string_view path, bool delete_file) {
        return recent_.remove_recent_file(path, delete_file);
    }
    vyk::recent_files& recent_list() noexcept { return recent_; }
    const vyk::recent_files& recent_list() const noexcept { return recent_; }

    /// Called on the writing thread once the note of an auto-save is written
    /// and before the auto-save is (a test ends its process there as a crash
    /// would).
    std::function<void()> after_note_written;

    /// The most bytes the comparisons of one set_aside_auto_save read.
    static constexpr std::uint64_t start_comparison_budget = std::uint64_t{32} << 20;

    /// Called each time the auto-save or the recent list could not be written
    /// to the working folder (a full disk, a folder without the right to
    /// write), on the thread that wrote: the GUI thread or a worker.
    std::function<void()> on_write_failure;

    const std::string& recent_list_path() const noexcept { return recent_.file_path(); }
    const std::string& auto_save_path() const noexcept { return auto_save_path_; }
    worker_threadpool* pool() const noexcept { return pool_; }

private:
    std::string set_aside(const std::string& auto_save);
    // The same, trying the recovered numbers from `next` up; `next` becomes
    // the number after the one taken.
    std::string set_aside(const std::string& auto_save, unsigned long& next);
    void report_write_failure() const;
    // Takes the first free slot, or this process's own name.
    void take_slot();
    // Takes this copy's lock file again when it is gone.
    void keep_slot();
    // The note beside this copy's auto-save.
    std::string note_path() const;
    // Notes the project path in the lock file too, where earlier versions
    // read it.
    void note_in_lock_file(std::string_view project_path);

    vyk::recent_files recent_;
    std::string folder_;
    // This copy's auto-save lock, held from construction on, and its lock
    // file; both empty for an auto-save named after the process.
    mini_pals::held_lock auto_save_lock_;
    std::string lock_path_;
    // The project path the lock file's note holds; nothing until it was
    // written here.
    std::optional<std::string> noted_project_path_;
    // The project path the auto-save in this copy's slot and its note were
    // last written for by this copy; nothing when this copy wrote none there
    // since it took the slot, or removed it.
    std::optional<std::string> auto_saved_project_;
    // The project file the open project was last auto-saved for or saved to.
    std::string open_project_path_;
    std::string auto_save_path_;
    worker_threadpool* pool_;
    std::future<bool> pending_auto_save_;
    // An earlier run's auto-save at this copy's auto-save path that could
    // not be set aside; empty when there is none.
    std::string earlier_auto_save_in_place_;
};

}  // namespace vyk
