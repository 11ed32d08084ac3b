#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "pals/common/logger.h"
#include "pals/file_functions.h"
#include "pals/log_helper.h"

namespace fs = std::filesystem;
using vyk::mini_pals::logging::LogHelper;
using vyk::mini_pals::logging::log_directory_file;

namespace {

fs::path fresh_folder(const char* name) {
    auto dir = fs::temp_directory_path() / (std::string("vyk_logger_") + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// Each test case runs in a process of its own, so logging starts fresh here.

TEST(logger, loggers_before_start_have_no_sinks_and_after_have_file_and_console) {
    constinit static vyk::logger_handle early{"EARLY"};
    EXPECT_TRUE(early.get()->sinks().empty());

    const auto dir = fresh_folder("sinks");
    std::ofstream(dir / "VykLog.txt") << "line of an earlier run\n";
    LogHelper::InitializeLogging(dir.string());

    constinit static vyk::logger_handle late{"LATE"};
    EXPECT_EQ(late.get()->sinks().size(), 2u);  // file and colour console
    VYK_LOG_INFO(late, "hello {}", 7);
    late.get()->flush();
    VYK_LOG_INFO(early, "written nowhere");
    vyk::get_or_create_logger("LOG")->flush();

    const auto text = slurp(dir / "VykLog.txt");
    EXPECT_EQ(text.find("earlier run"), std::string::npos) << "the file is truncated at start";
    EXPECT_NE(text.find("logfile is " + (dir / "VykLog.txt").string()), std::string::npos);
    EXPECT_NE(text.find("[LATE] [info] [logger_test.cpp:"), std::string::npos) << text;
    EXPECT_NE(text.find("hello 7"), std::string::npos) << text;
    EXPECT_EQ(text.find("written nowhere"), std::string::npos);
    EXPECT_EQ(text.find("debug"), std::string::npos);
    fs::remove_all(dir);
}

TEST(logger, racing_first_uses_resolve_to_one_registered_logger) {
    constinit static vyk::logger_handle shared{"RACE"};
    constinit static vyk::logger_handle same_category{"RACE"};
    std::vector<std::shared_ptr<spdlog::logger>> seen(16);
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i) {
        threads.emplace_back([&, i] { seen[i] = (i % 2 ? shared : same_category).get(); });
    }
    for (auto& t : threads) t.join();
    for (const auto& l : seen) EXPECT_EQ(l.get(), seen[0].get());
    EXPECT_EQ(spdlog::get("RACE").get(), seen[0].get());
}

TEST(logger, log_directory_file_joins_with_a_forward_slash) {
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
    EXPECT_TRUE(vyk::mini_pals::remove_file(path));
    EXPECT_FALSE(vyk::mini_pals::remove_file(path));
    EXPECT_FALSE(vyk::mini_pals::path_exists_utf8(path));
    fs::remove_all(dir);
}
