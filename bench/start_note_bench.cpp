// What a start costs when an earlier run's auto-save has a note that names a
// project file of the same size: the auto-save is compared with that file
// before any window shows. Run by hand:
//
//   build/bench/bench_start_note [gib] [rounds]   # default 1 GiB, 5 rounds
//
// Both files are sparse: a project's text followed by zeros up to the size
// given, laid out three ways: the same bytes, a first byte that differs and
// a last byte that differs. Each way of comparing runs in a child process of
// its own, from a folder laid out afresh, so that its peak resident memory
// (taken by the parent from wait4) is its own:
// - "whole files": both files read whole and compared, as a start did
//   before it compared in chunks (kept here as the reference);
// - "start": the file manager made and set_aside_auto_save, as a start does.
// Printed per layout and way: the median over the rounds of the wall time of
// the comparison (or of the whole start) and of the child's peak memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "file_management/file_manager.h"
#include "pals/file_functions.h"
#include "runtime/worker_threadpool.h"

namespace fs = std::filesystem;

namespace {

void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

enum class layout { same, first_differs, last_differs };

const char* name_of(layout l) {
    switch (l) {
        case layout::same: return "same bytes";
        case layout::first_differs: return "first byte differs";
        case layout::last_differs: return "last byte differs";
    }
    return "";
}

// A folder with an ended copy's auto-save in the first slot, `size` bytes
// long, and its note naming `project`, a file of the same size.
void lay_out(const fs::path& folder, const fs::path& project, std::uintmax_t size, layout l) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string text = "{\"members\":[";
    while (text.size() < (64u << 10)) text += "1.25,";
    text += "0]}";
    put(folder / "auto_save.vyk3", text);
    fs::resize_file(folder / "auto_save.vyk3", size);
    put(folder / "auto_save.note", project.string());
    put(project, l == layout::first_differs ? "[" + text.substr(1) : text);
    fs::resize_file(project, size);
    if (l == layout::last_differs) {
        std::fstream f(project, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(-1, std::ios::end);
        f.put('!');
    }
}

// The comparison a start made before: the note read, the sizes compared,
// then both files read whole.
bool whole_files(const fs::path& folder) {
    const auto note = vyk::mini_pals::read_regular_file((folder / "auto_save.note").string());
    const std::string auto_save = (folder / "auto_save.vyk3").string();
    std::error_code ec;
    const auto size = fs::file_size(auto_save, ec);
    if (ec || size != fs::file_size(note.bytes, ec) || ec) return false;
    const auto auto_save_text = vyk::mini_pals::read_regular_file(auto_save, size);
    const auto project = vyk::mini_pals::read_regular_file(note.bytes, size);
    return project && auto_save_text && project.bytes == auto_save_text.bytes;
}

void start(const fs::path& folder) {
    vyk::worker_threadpool pool;
    vyk::file_manager manager(folder.string(), &pool);
    manager.set_aside_auto_save();
}

struct measured {
    double ms = 0;
    double peak_mb = 0;
};

measured measure_once(const fs::path& folder, const fs::path& project, std::uintmax_t size, layout l,
                      const std::function<void()>& run) {
    lay_out(folder, project, size, l);
    // Only the children start threads: this process has its one thread when
    // it forks, so a child may run any code.
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return {};
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        (void)!::write(pipe_ends[1], &ms, sizeof ms);
        std::_Exit(0);
    }
    ::close(pipe_ends[1]);
    measured m;
    if (::read(pipe_ends[0], &m.ms, sizeof m.ms) != static_cast<ssize_t>(sizeof m.ms)) m.ms = -1;
    ::close(pipe_ends[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    m.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return m;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const double gib = argc > 1 ? std::atof(argv[1]) : 1.0;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const auto size = static_cast<std::uintmax_t>(gib * 1024.0 * 1024.0 * 1024.0);
    const fs::path root = fs::temp_directory_path() / ("vyk_start_note_bench_" + std::to_string(::getpid()));
    const fs::path folder = root / "config";
    const fs::path project = root / "Room.vyk3";
    std::printf("an auto-save and the file its note names, both %.3f GiB (sparse); medians of %d rounds\n", gib,
                rounds);
    std::printf("%-20s %-12s %12s %12s\n", "layout", "way", "time ms", "peak MB");
    for (const layout l : {layout::same, layout::first_differs, layout::last_differs}) {
        const struct {
            const char* name;
            std::function<void()> run;
        } ways[] = {{"whole files", [&] { whole_files(folder); }}, {"start", [&] { start(folder); }}};
        for (const auto& way : ways) {
            std::vector<double> ms, peak;
            for (int i = 0; i < rounds; ++i) {
                const measured m = measure_once(folder, project, size, l, way.run);
                ms.push_back(m.ms);
                peak.push_back(m.peak_mb);
            }
            std::printf("%-20s %-12s %12.3f %12.1f\n", name_of(l), way.name, median(ms), median(peak));
        }
    }
    fs::remove_all(root);
    return 0;
}
