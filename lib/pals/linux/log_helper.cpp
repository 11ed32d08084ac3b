#include "pals/log_helper.h"

#include <chrono>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "pals/common/logger.h"

namespace vyk::mini_pals::logging {
namespace {

struct logging_state {
    std::mutex mutex;
    std::string directory;
    std::string file_path;
    bool file_open = false;
};

logging_state& state() {
    static logging_state s;
    return s;
}

std::string join_locked(const std::string& directory, const std::string& file_name) {
    return directory + "/" + file_name;
}

constinit logger_handle log_helper_log{"LOG"};

}  // namespace

void LogHelper::InitializeLogging(std::string log_directory) {
    std::string path;
    std::string failure;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        s.directory = std::move(log_directory);
        s.file_path = join_locked(s.directory, "VykLog.txt");
        path = s.file_path;

        std::vector<spdlog::sink_ptr> sinks;
        // A folder that cannot be written, or a log file left behind by
        // another user, must not stop the program: it logs to the console.
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
            s.file_open = true;
        } catch (const spdlog::spdlog_ex& e) {
            failure = e.what();
        }
        sinks.push_back(std::make_shared<spdlog::sinks::stdout_color_sink_mt>(spdlog::color_mode::automatic));
        set_shared_sinks(std::move(sinks));
    }
    if (failure.empty()) {
        VYK_LOG_INFO(log_helper_log, "logfile is {}", path);
    } else {
        VYK_LOG_WARN(log_helper_log, "logfile {} cannot be written, logging to the console only: {}", path, failure);
    }
    // Warnings and errors reach the file as they are written (every logger
    // flushes on them), the rest within a few seconds: a run that is killed
    // or crashes leaves its log readable until the next start.
    spdlog::flush_every(std::chrono::seconds(2));
}

bool LogHelper::writing_file() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.file_open;
}

void LogHelper::Teardown() {
    std::lock_guard lock(state().mutex);
}

std::string log_directory_file(const std::string& file_name) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return join_locked(s.directory, file_name);
}

}  // namespace vyk::mini_pals::logging
