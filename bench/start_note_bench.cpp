// What a start costs when an earlier run's auto-save has a note that names a
// large file: the auto-save is compared with the project file its note names
// before any window shows. Run by hand:
//
//   build/bench/bench_start_note [gib]   # default 1
//
// The named file is sparse: the auto-save's text followed by zeros up to the
// size given. Each way runs in a child process of its own, from a folder laid
// out afresh, so that its peak resident memory (VmHWM, taken by the parent
// from wait4) is its own:
// - "whole files": both files read whole and compared, as a start did before
//   the sizes were compared first (kept here as the reference);
// - "start": the file manager made and set_aside_auto_save, as a start does.
// Printed: the wall time of the comparison (or of the whole start) and the
// peak memory of the child, in MB.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "file_management/file_manager.h"
#include "pals/file_functions.h"
#include "runtime/worker_threadpool.h"

namespace fs = std::filesystem;

namespace {

void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A folder with an ended copy's auto-save in the first slot, its note naming
// `project`, which begins with the auto-save's text and is `size` bytes long.
void lay_out(const fs::path& folder, const fs::path& project, std::uintmax_t size) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string text = "{\"members\":[";
    while (text.size() < (64u << 10)) text += "1.25,";
    text += "0]}";
    put(folder / "auto_save.vyk3", text);
    put(folder / "auto_save.note", project.string());
    put(project, text);
    fs::resize_file(project, size);
}

// The comparison a start made before: the note read, then both files whole.
bool whole_files(const fs::path& folder) {
    const auto note = vyk::mini_pals::read_regular_file((folder / "auto_save.note").string());
    const auto project = vyk::mini_pals::read_regular_file(note.bytes);
    const auto auto_save = vyk::mini_pals::read_regular_file((folder / "auto_save.vyk3").string());
    return project && auto_save && project.bytes == auto_save.bytes;
}

void start(const fs::path& folder) {
    vyk::worker_threadpool pool;
    vyk::file_manager manager(folder.string(), &pool);
    if (manager.set_aside_auto_save().empty()) std::fprintf(stderr, "the auto-save was not kept\n");
}

void measure(const char* way, const fs::path& folder, const fs::path& project, std::uintmax_t size,
             const std::function<void()>& run) {
    lay_out(folder, project, size);
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        const auto t1 = std::chrono::steady_clock::now();
        std::printf("%-12s %10.3f ms", way, std::chrono::duration<double, std::milli>(t1 - t0).count());
        std::fflush(stdout);
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    std::printf("   peak %8.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    const double gib = argc > 1 ? std::atof(argv[1]) : 1.0;
    const auto size = static_cast<std::uintmax_t>(gib * 1024.0 * 1024.0 * 1024.0);
    const fs::path root = fs::temp_directory_path() / ("vyk_start_note_bench_" + std::to_string(::getpid()));
    const fs::path folder = root / "config";
    const fs::path project = root / "Room.vyk3";
    std::printf("a note naming a %.2f GiB sparse file\n", gib);
    measure("whole files", folder, project, size, [&] { whole_files(folder); });
    measure("start", folder, project, size, [&] { start(folder); });
    fs::remove_all(root);
    return 0;
}
