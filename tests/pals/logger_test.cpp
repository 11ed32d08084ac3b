/*
 * Tests the log start and the UTF-8 file helpers through their public calls. Each test makes an
 * empty folder in the temp directory, starts the log there and reads VykLog.txt back to see which
 * lines reached it. Two tests run the log child program as separate processes and judge them by
 * their exit status and by what the file holds afterwards. One child is killed, another waits,
 * another runs under the nobody account.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "child_process.h"
#include "pals/common/logger.h"
#include "pals/file_functions.h"
#include "pals/log_helper.h"

namespace fs = std::filesystem;
using vyk::mini_pals::logging::LogHelper;
using vyk::mini_pals::logging::log_directory_file;

namespace {

// Any folder left by an earlier run is removed before it is created again, so every test starts
// empty. The pid in the name keeps two test processes apart; calling it twice with one name gives
// the same path and wipes that folder again.
fs::path fresh_folder(const char* name) {
    auto dir = fs::temp_directory_path() / (std::string("vyk_logger_") + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Reads the whole file as one string. A file that does not exist yet gives an empty string rather
// than an error, which the polling in the killed-run test relies on.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// Each test case runs in a process of its own, so logging starts fresh here.

TEST(logger, loggers_before_start_have_no_sinks_and_after_have_file_and_console) {
    // This handle is first used before the log starts. The test expects it to stay without sinks
    // afterwards, so its later line must not reach the file.
    constinit static vyk::logger_handle early{"EARLY"};
    EXPECT_TRUE(early.get()->sinks().empty());

    const auto dir = fresh_folder("sinks");
    // A stale line from an earlier run proves that starting the log truncates the file rather than
    // appending to it.
    std::ofstream(dir / "VykLog.txt") << "line of an earlier run\n";
    LogHelper::InitializeLogging(dir.string());

    // First used after the start, so it gets both sinks.
    constinit static vyk::logger_handle late{"LATE"};
    EXPECT_EQ(late.get()->sinks().size(), 2u);  // file and colour console
    VYK_LOG_INFO(late, "hello {}", 7);
    late.get()->flush();
    VYK_LOG_INFO(early, "written nowhere");
    vyk::get_or_create_logger("LOG")->flush();

    const auto text = slurp(dir / "VykLog.txt");
    EXPECT_EQ(text.find("earlier run"), std::string::npos) << "the file is truncated at start";
    EXPECT_NE(text.find("logfile is " + (dir / "VykLog.txt").string()), std::string::npos);
    // The expected prefix fixes the line layout: category in brackets, level in brackets, then the
    // source file name followed by a colon and the line.
    EXPECT_NE(text.find("[LATE] [info] [logger_test.cpp:"), std::string::npos) << text;
    EXPECT_NE(text.find("hello 7"), std::string::npos) << text;
    EXPECT_EQ(text.find("written nowhere"), std::string::npos);
    // The test expects no debug-level line in the file at the level set by the start.
    EXPECT_EQ(text.find("debug"), std::string::npos);
    fs::remove_all(dir);
}

// Sixteen threads make the first get call at once on two handles with one category. Every thread
// must get the same logger, and spdlog's registry must hold that very logger under "RACE".
TEST(logger, racing_first_uses_resolve_to_one_registered_logger) {
    constinit static vyk::logger_handle shared{"RACE"};
    constinit static vyk::logger_handle same_category{"RACE"};
    std::vector<std::shared_ptr<spdlog::logger>> seen(16);
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i) {
        // Odd indices use one handle and even ones the other, so both handles race for the one
        // registration.
        threads.emplace_back([&, i] { seen[i] = (i % 2 ? shared : same_category).get(); });
    }
    for (auto& t : threads) t.join();
    for (const auto& l : seen) EXPECT_EQ(l.get(), seen[0].get());
    EXPECT_EQ(spdlog::get("RACE").get(), seen[0].get());
}

TEST(logger, log_directory_file_joins_with_a_forward_slash) {
    // The second fresh_folder call with the same name only rebuilds the same path string; it wipes
    // a folder that is still empty.
    LogHelper::InitializeLogging(fresh_folder("join").string());
    EXPECT_EQ(log_directory_file("DQ__s_demo.json"),
              fresh_folder("join").string() + "/DQ__s_demo.json");
}

TEST(file_functions, non_ascii_paths_exist_and_are_removed) {
    const auto dir = fresh_folder("utf8");
    const std::string path = dir.string() + "/Größe_日本.txt";
    EXPECT_FALSE(vyk::mini_pals::path_exists_utf8(path));
    std::ofstream(path) << "x";
    EXPECT_TRUE(vyk::mini_pals::path_exists_utf8(path));
    EXPECT_TRUE(vyk::mini_pals::path_exists_utf8(dir.string()));  // any file type
    // Removing the same file a second time reports false because it is already gone.
    EXPECT_TRUE(vyk::mini_pals::remove_file(path));
    EXPECT_FALSE(vyk::mini_pals::remove_file(path));
    EXPECT_FALSE(vyk::mini_pals::path_exists_utf8(path));
    fs::remove_all(dir);
}

// A run that is killed (or crashes) leaves its log readable until the next
// start: a warning is in the file as soon as it was written, any other line
// within a few seconds.
TEST(logger, a_killed_run_leaves_its_lines_in_the_file) {
    const auto dir = fresh_folder("killed");
    // The warn child kills itself with SIGKILL right after logging, so no exit or flush code runs.
    // The warning can only be in the file if it was written through at once.
    const pid_t warned = vyk::testing::start_child(vyk::testing::child_program({VYK_LOG_CHILD, dir.string(), "warn"}));
    const int status = vyk::testing::wait_for_child(warned);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << vyk::testing::describe_status(status);
    EXPECT_NE(slurp(dir / "VykLog.txt").find("warning before the kill"), std::string::npos) << "flushed at once";

    // The info child never ends by itself. The file is polled until its line appears, and only
    // then is the child killed, so the line must have reached the file while the process was
    // alive.
    const pid_t informed = vyk::testing::start_child(vyk::testing::child_program({VYK_LOG_CHILD, dir.string(), "info"}));
    const bool seen = vyk::testing::eventually(
        [&] { return slurp(dir / "VykLog.txt").find("information before the end") != std::string::npos; });
    ::kill(informed, SIGKILL);
    vyk::testing::wait_for_child(informed);
    EXPECT_TRUE(seen) << "flushed while the run goes on";
    // The second child started the log in the same folder and truncated the file, so the first
    // child's warning is gone.
    EXPECT_EQ(slurp(dir / "VykLog.txt").find("warning before the kill"), std::string::npos)
        << "each start begins a new file";
    fs::remove_all(dir);
}

// A log file that cannot be opened (a folder that may not be written or
// created, a file another user left) does not stop the program: it logs to
// the console only.
TEST(logger, a_log_file_that_cannot_be_opened_leaves_the_console) {
    const auto dir = fresh_folder("refused");
    ::chmod(dir.c_str(), 0755);
    // The file is made by the test's own user and the folder is opened to all with 0777. This way
    // a run as nobody is stopped by the existing file and not by the folder. The 0755 folder above
    // keeps nobody from creating "missing".
    fs::create_directory(dir / "foreign");
    std::ofstream(dir / "foreign" / "VykLog.txt") << "a run under another user\n";
    ::chmod((dir / "foreign").c_str(), 0777);
    // Each row runs the start child against one folder. Exit code 0 means the log reached its
    // file, 3 means it fell back to the console only, and any signal or other code fails the row.
    const struct {
        const char* name;
        fs::path folder;
        bool as_nobody;
        int exit_code;
    } cases[] = {
        {"writable folder", dir, false, 0},
        {"a file of another user", dir / "foreign", true, 3},
        {"a folder that cannot be created", dir / "missing" / "log", true, 3},
    };
    for (const auto& c : cases) {
        vyk::testing::child_program program({VYK_LOG_CHILD, c.folder.string(), "start"});
        program.as_nobody = c.as_nobody;
        const int status = vyk::testing::wait_for_child(vyk::testing::start_child(program));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exit_code)
            << c.name << ": " << vyk::testing::describe_status(status);
    }
    // The refused run must leave the other user's file untouched, not truncated.
    EXPECT_EQ(slurp(dir / "foreign" / "VykLog.txt"), "a run under another user\n");
    fs::remove_all(dir);
}
