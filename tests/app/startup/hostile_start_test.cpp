// The whole program started on a machine that is hostile to it: a home
// folder that may not be written, is missing or is not set, a log file that
// another user left, a cache folder that takes no write. Each start runs in a
// child process (as the user "nobody", since the tests run as root), which
// comes up, says what it found and ends.
#include "file_management/app_settings.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>

#include "app/unreachable_servers.h"
#include "bridge/back_end/back_end.h"
#include "child_process.h"
#include "program_windows.h"
#include "startup/startup.h"
#include "startup/vyk_application.h"

namespace vyk3_qml_cpp {
namespace {

namespace fs = std::filesystem;

constexpr const char* report_variable = "VYK_START_REPORT";

// How long a start may take before the test calls it hung. A start works all
// the way, with no wait of its own, but on a loaded machine its second of
// work stretches: about 7 s at a load of 30, over a minute at a load of 76.
constexpr std::chrono::minutes start_patience{5};

// The child: runs the program, closes the release notes or picks English on
// the first launch, and once the back end exists writes to the report file
// what the prompt shows and whether the QML disk cache is off; then ends.
// To look at the screen, VYK_START_GRAB names a picture file to save the
// window to first (VYK_START_SIZE, "850x500", its size).
int start_and_report(int argc, char** argv) {
    const QString report_path = qEnvironmentVariable(report_variable);
    const QString grab = qEnvironmentVariable("VYK_START_GRAB");
    const QStringList size = qEnvironmentVariable("VYK_START_SIZE").split(QLatin1Char('x'));
    int polls_shown = 0;
    vyk_application application(argc, argv);
    back_end_first_time_launch* first_launch = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QQuickWindow* notes = testing::visible_window(QStringLiteral("release_notes"))) {
            notes->close();
            return;
        }
        if (QQuickWindow* languages = testing::visible_window(QStringLiteral("language_selection"))) {
            if (first_launch == nullptr) {
                first_launch = testing::first_launch_object(languages);
                first_launch->on_language_chosen(0);
                return;
            }
        }
        for (const char* name : {"main_window", "app_mode_selection"}) {
            QQuickWindow* window = testing::visible_window(QString::fromLatin1(name));
            if (window == nullptr) continue;
            back_end* running = first_launch != nullptr ? first_launch->get_back_end() : testing::back_end_of(window);
            if (running == nullptr) continue;
            if (!grab.isEmpty()) {
                if (polls_shown++ == 0 && size.size() == 2) window->resize(size[0].toInt(), size[1].toInt());
                // Qt's threaded render loop's grab of a window it has not
                // taken in yet (shown, not yet exposed) kills the process.
                if (polls_shown < 25 || !window->isExposed()) return;
                window->grabWindow().save(grab);
            }
            std::ofstream report(report_path.toStdString());
            const qprompt& prompt = *running->prompt;
            report << "title=" << (prompt.active() ? prompt.title().toStdString() : "") << "\n"
                   << "message=" << (prompt.active() ? prompt.message().replace('\n', ' ').toStdString() : "") << "\n"
                   << "qml_disk_cache_off=" << qgetenv("QML_DISABLE_DISK_CACHE").toStdString() << "\n";
            poll.stop();
            QCoreApplication::exit(0);
            return;
        }
    });
    poll.start(20);
    return run_application(application, testing::nowhere);
}

enum class home { read_only, missing, unset, writable, full_disk };

struct start_case {
    const char* name;
    home kind;
    // A log file left by a run under another user (root).
    bool foreign_log = false;
    // The cache folder is one that takes no write.
    bool refusing_cache = false;
    // What the user is told, and whether the documents are compiled in memory.
    bool settings_told = false;
    bool log_told = false;
    bool cache_off = false;
};

std::ostream& operator<<(std::ostream& out, const start_case& c) { return out << c.name; }

// A home where an earlier run left its settings (past the first launch)
// and its data folder.
fs::path earlier_home(const fs::path& folder) {
    fs::create_directories(folder / ".config" / "VYK Solvane");
    fs::create_directories(folder / ".local" / "share" / "VYK Solvane");
    vyk::app_settings settings;
    settings.is_first_time_launch = false;
    vyk::write((folder / ".config" / "VYK Solvane" / "app_settings.json").string(), settings);
    return folder;
}

void give_to_nobody(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        ::lchown(entry.path().c_str(), vyk::testing::nobody, vyk::testing::nobody);
    }
    ::chown(folder.c_str(), vyk::testing::nobody, vyk::testing::nobody);
}

constexpr std::string_view no_small_disk = "no mount namespace of its own here for a small disk: ";

// The home of an earlier run, at its first argument, on a small disk of the
// child's own (a tmpfs over the home's folder in a mount namespace of its
// own) that is then filled up; the program then starts in the child's place
// as "nobody", with the variables of the other arguments ("NAME=value") set.
VYK_CHILD_BODY(starts_on_a_full_disk) {
    const fs::path home = arguments.at(0);
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", home.parent_path().c_str(), "tmpfs", 0, "size=2m,mode=0755") != 0) {
        return std::string(no_small_disk) + std::strerror(errno);
    }
    give_to_nobody(earlier_home(home));
    const int filler = ::open((home.parent_path() / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    static const char block[4096] = {};
    while (::write(filler, block, sizeof block) > 0) {
    }
    ::close(filler);
    vyk::testing::child_program program({fs::read_symlink("/proc/self/exe").string()});
    program.set.assign(arguments.begin() + 1, arguments.end());
    program.as_nobody = true;
    return vyk::testing::exec_in_place(program);
}

class hostile_start : public ::testing::TestWithParam<start_case> {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vyk_hostile_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(root_);
        fs::create_directories(root_ / "report");
        ::chmod(root_.c_str(), 0755);
        ::chmod((root_ / "report").c_str(), 0777);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(hostile_start, comes_up_and_tells_which_folder_cannot_be_written) {
    const start_case& c = GetParam();
    vyk::testing::child_program program({fs::read_symlink("/proc/self/exe").string()});
    program.as_nobody = true;
    program.unset = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                     "QML_DISABLE_DISK_CACHE"};
    const fs::path report = root_ / "report" / "start.txt";
    program.set = {std::string(report_variable) + "=" + report.string(), "QT_QPA_PLATFORM=offscreen",
                   "QT_QUICK_BACKEND=software"};
    fs::path user_home;
    switch (c.kind) {
        case home::read_only:
            user_home = earlier_home(root_ / "home");  // root's, so read-only for the program
            break;
        case home::missing:
            user_home = root_ / "gone";
            break;
        case home::unset:
            program.unset.push_back("HOME");
            user_home = "/";
            break;
        case home::writable:
            user_home = earlier_home(root_ / "home");
            give_to_nobody(user_home);
            break;
        case home::full_disk:
            user_home = root_ / "disk" / "home";
            fs::create_directories(user_home.parent_path());
            break;
    }
    if (c.kind != home::unset) program.set.push_back("HOME=" + user_home.string());
    const fs::path data = user_home / ".local" / "share" / "VYK Solvane";
    if (c.foreign_log) {
        std::ofstream(data / "VykLog.txt") << "a run under another user\n";
        ::chown((data / "VykLog.txt").c_str(), 0, 0);
        ::chmod((data / "VykLog.txt").c_str(), 0644);
    }
    if (c.refusing_cache) {
        fs::create_directories(root_ / "cache");
        program.set.push_back("XDG_CACHE_HOME=" + (root_ / "cache").string());
    }

    if (c.kind == home::full_disk) {
        // A child of this program prepares the disk and then starts the program.
        std::vector<std::string> arguments{user_home.string()};
        arguments.insert(arguments.end(), program.set.begin(), program.set.end());
        vyk::testing::child_program preparing = vyk::testing::child_body_program("starts_on_a_full_disk", arguments);
        preparing.unset.insert(preparing.unset.end(), program.unset.begin(), program.unset.end());
        program = preparing;
    }
    const vyk::testing::child_ending ended = vyk::testing::run_child(program, start_patience);
    if (ended.text.starts_with(no_small_disk)) GTEST_SKIP() << ended.text;
    ASSERT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0) << ended.told();
    std::map<std::string, std::string> seen;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) seen[line.substr(0, equals)] = line.substr(equals + 1);
    }
    ASSERT_EQ(seen.size(), 3u) << "the program came up and reported";

    const std::string settings_folder = (user_home / ".config" / "VYK Solvane").lexically_normal().string();
    const std::string log_file = (data / "VykLog.txt").lexically_normal().string();
    const std::string& message = seen["message"];
    EXPECT_EQ(!seen["title"].empty(), c.settings_told || c.log_told) << message;
    EXPECT_EQ(message.find("cannot write to the folder " + settings_folder + ". Settings, recent files and crash "
                           "recovery are off until it can.") != std::string::npos,
              c.settings_told)
        << message;
    EXPECT_EQ(message.find("cannot write its log file " + log_file + ". The log goes to the console only.") !=
                  std::string::npos,
              c.log_told)
        << message;
    EXPECT_EQ(seen["qml_disk_cache_off"] == "1", c.cache_off);
    if (c.foreign_log) {
        std::ifstream left(data / "VykLog.txt");
        std::stringstream text;
        text << left.rdbuf();
        EXPECT_EQ(text.str(), "a run under another user\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    cases, hostile_start,
    ::testing::Values(start_case{"home_read_only", home::read_only, false, false, true, true, true},
                      start_case{"home_missing", home::missing, false, false, true, true, true},
                      start_case{"home_unset", home::unset, false, false, true, true, true},
                      start_case{"log_file_of_another_user", home::writable, true, false, false, true, false},
                      start_case{"cache_folder_takes_no_write", home::writable, false, true, false, false, true},
                      start_case{"writable_home", home::writable, false, false, false, false, false},
                      start_case{"full_disk", home::full_disk, false, false, true, false, true}),
    [](const ::testing::TestParamInfo<start_case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyk3_qml_cpp

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(vyk3_qml_cpp::report_variable)) {
        return vyk3_qml_cpp::start_and_report(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
