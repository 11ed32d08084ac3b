// The program's resident memory through a whole demo run, the way a user goes:
// at launch, after the demo wizard (measured, calculated, uploaded, saved,
// closed and reopened at review), and after a PDF of that project. Run by hand:
//
//   build/bench/bench_memory [--pdfs N] [--heap] [--maps] > /dev/null
//
// It prints to the error stream VmRSS (resident now) and VmHWM (the most ever
// resident) of the process at each point, in MB; --heap adds what the
// allocator holds and how much of that is in use, --maps the mappings that
// are most resident, by file (anonymous ones together). With
// --end-at-last-point the process ends at once after the last point, so that
// under heaptrack the allocations never freed are those held at that point:
//   heaptrack build/bench/bench_memory --end-at-last-point The windows draw offscreen with the software
// renderer unless QT_QPA_PLATFORM says otherwise (for example xcb under Xvfb).
// The demo recorder takes its sweeps in real time: some two minutes.
#include "file_management/app_settings.h"

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "bridge/screens/qreview_screen.h"
#include "bridge/windows/window_controller.h"
#include "demo_wizard_user.h"
#include "startup/startup.h"
#include "startup/vyk_application.h"
#include "url_sink.h"

namespace {

struct memory_point {
    std::string when;
    long rss_kb = 0;
    long hwm_kb = 0;
    long heap_kb = 0;
    long heap_used_kb = 0;
    std::vector<std::pair<long, std::string>> mappings;
};

long status_kb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':') {
            return std::atol(line.c_str() + length + 1);
        }
    }
    return -1;
}

// Resident kB by mapped file, the largest first; anonymous mappings count as one.
std::vector<std::pair<long, std::string>> resident_mappings() {
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, long> by_file;
    std::string line;
    std::string file;
    while (std::getline(smaps, line)) {
        if (line.empty()) continue;
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
            // address perms offset dev inode [path]
            std::istringstream fields(line);
            std::string skip;
            fields >> skip >> skip >> skip >> skip >> skip;
            // An anonymous mapping has no path: getline would leave the last one.
            file.clear();
            std::getline(fields >> std::ws, file);
            if (file.empty() || file[0] == '[') file = file.empty() ? "[anonymous]" : file;
        } else if (line.compare(0, 4, "Rss:") == 0) {
            by_file[file] += std::atol(line.c_str() + 4);
        }
    }
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto& [name, kb] : by_file) sorted.emplace_back(kb, name);
    std::sort(sorted.rbegin(), sorted.rend());
    return sorted;
}

memory_point measure(std::string when, bool maps) {
    const struct mallinfo2 heap = mallinfo2();
    return {std::move(when),
            status_kb("VmRSS"),
            status_kb("VmHWM"),
            static_cast<long>((heap.arena + heap.hblkhd) / 1024),
            static_cast<long>((heap.uordblks + heap.hblkhd) / 1024),
            maps ? resident_mappings() : std::vector<std::pair<long, std::string>>{}};
}

void report(const std::vector<memory_point>& points, bool heap) {
    std::fprintf(stderr, "%-26s %10s %10s", "", "VmRSS MB", "VmHWM MB");
    if (heap) std::fprintf(stderr, " %10s %10s", "heap MB", "in use MB");
    std::fprintf(stderr, "\n");
    for (const memory_point& p : points) {
        std::fprintf(stderr, "%-26s %10.1f %10.1f", p.when.c_str(), p.rss_kb / 1024.0, p.hwm_kb / 1024.0);
        if (heap) std::fprintf(stderr, " %10.1f %10.1f", p.heap_kb / 1024.0, p.heap_used_kb / 1024.0);
        std::fprintf(stderr, "\n");
    }
    for (const memory_point& p : points) {
        if (p.mappings.empty()) continue;
        std::fprintf(stderr, "\nmost resident at %s (MB):\n", p.when.c_str());
        for (std::size_t i = 0; i < p.mappings.size() && i < 20; ++i) {
            std::fprintf(stderr, "%8.1f  %s\n", p.mappings[i].first / 1024.0, p.mappings[i].second.c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int pdfs = 1;
    bool heap = false;
    bool maps = false;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdfs") == 0 && i + 1 < argc) {
            pdfs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--heap") == 0) {
            heap = true;
        } else if (std::strcmp(argv[i], "--maps") == 0) {
            maps = true;
        } else if (std::strcmp(argv[i], "--end-at-last-point") == 0) {
            keep = true;
        } else {
            std::fprintf(stderr, "usage: %s [--pdfs N] [--heap] [--maps] [--end-at-last-point]\n", argv[0]);
            return 2;
        }
    }

    // A run of its own: folders that go when it ends, the settings of a
    // program started before, in demo mode and the professional mode.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QCoreApplication::setApplicationName(QStringLiteral("VYK Solvane"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    vyk::app_settings settings;
    settings.is_first_time_launch = false;
    settings.is_demo_mode = true;
    settings.is_professional_app_mode = vyk::app_mode::professional_mode;
    vyk::write((config + "/app_settings.json").toStdString(), settings);

    using namespace vyk3_qml_cpp;
    const QString project_path = home.filePath(QStringLiteral("run.vyk"));
    run_record record;
    std::unique_ptr<wizard_user> user;
    back_end* program = nullptr;
    std::vector<memory_point> points;
    QTimer ticks;
    std::string failure;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    // Each point is measured once the program has been left alone for a
    // while, as by a user reading the screen: what it does after a change
    // (the documents left go, free memory is handed back) is done by then.
    constexpr int settle_ticks = 300;  // 3 s
    int quiet = settle_ticks;
    enum class stage { launch, wizard, review, exporting, exported, done };
    stage at = stage::launch;
    int pdfs_made = 0;

    startup_hooks hooks;
    hooks.back_end_made = [&](back_end& be) {
        be.quit_application = [] { QCoreApplication::exit(0); };
        program = &be;
        user = std::make_unique<wizard_user>(be, project_path, record);
    };
    // Each export ends by opening the new file on the desktop: the bench only
    // notes that it was asked to.
    url_sink opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "take");

    hooks.before_loop = [&](QQmlApplicationEngine&) {
        if (!user) {
            // The release notes come first; the user closes them.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            return;
        }
        auto start_export = [&] {
            auto* review = qobject_cast<qreview_screen*>(program->current_screen);
            if (review == nullptr) {
                failure = "not at the review step";
                return stage::done;
            }
            review->export_to_pdf_button()->invoke_action();
            program->get_window_controller()->window_export_pdf()->export_to_pdf(
                QUrl::fromLocalFile(home.filePath(QStringLiteral("report%1.pdf").arg(pdfs_made + 1))));
            return stage::exporting;
        };
        QObject::connect(&ticks, &QTimer::timeout, [&, start_export] {
            if (std::chrono::steady_clock::now() > limit) {
                failure = "out of time, " + user->where();
                at = stage::done;
            }
            switch (at) {
                case stage::launch:
                    if (--quiet > 0) return;
                    points.push_back(measure("launch screen", maps));
                    at = stage::wizard;
                    return;
                case stage::wizard:
                    if (user->tick()) return;
                    if (!record.reopened_at_review) {
                        failure = "the wizard stopped: " + user->where() + "\n" + record.log;
                        at = stage::done;
                        break;
                    }
                    quiet = settle_ticks;
                    at = stage::review;
                    return;
                case stage::review:
                    if (--quiet > 0) return;
                    points.push_back(measure("demo project at review", maps));
                    at = pdfs > 0 ? start_export() : stage::done;
                    if (at != stage::done) return;
                    break;
                case stage::exporting:
                    if (program->get_window_controller()->window_export_pdf()->busy()) return;
                    if (opened.taken.size() != static_cast<std::size_t>(pdfs_made + 1)) {
                        failure = "the PDF export failed";
                        at = stage::done;
                        break;
                    }
                    ++pdfs_made;
                    quiet = settle_ticks;
                    at = stage::exported;
                    return;
                case stage::exported:
                    if (--quiet > 0) return;
                    points.push_back(measure("after PDF " + std::to_string(pdfs_made), maps));
                    at = pdfs_made < pdfs ? start_export() : stage::done;
                    if (at != stage::done) return;
                    break;
                case stage::done:
                    break;
            }
            ticks.stop();
            if (keep && failure.empty()) {
                // Whatever is allocated now is what a heap profiler lists as never freed.
                report(points, heap);
                std::fflush(nullptr);
                std::_Exit(0);
            }
            QCoreApplication::exit(0);
        });
        ticks.start(10);
    };

    char name[] = "vyk3";
    char* program_argv[] = {name, nullptr};
    int program_argc = 1;
    int exit_code = -1;
    {
        vyk_application application(program_argc, program_argv);
        exit_code = run_application(application,
                                    server_addresses{QUrl(QStringLiteral("http://127.0.0.1:9")),
                                                     QUrl(QStringLiteral("http://127.0.0.1:9"))},
                                    hooks);
        user.reset();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    report(points, heap);
    if (!failure.empty() || exit_code != 0) {
        std::fprintf(stderr, "the run failed (exit code %d): %s\n", exit_code, failure.c_str());
        return 1;
    }
    return 0;
}
