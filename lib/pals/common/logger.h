#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

namespace vyk {

/// The sinks every named logger writes to. Filled once by the log start-up;
/// a logger takes a copy of the list when it is created.
std::vector<spdlog::sink_ptr> shared_sinks();

/// Replaces the shared sink list (the log start-up does this once per process).
void set_shared_sinks(std::vector<spdlog::sink_ptr> sinks);

/// Returns the logger registered under `category`, creating and registering it
/// over a copy of the shared sinks when there is none yet.
std::shared_ptr<spdlog::logger> get_or_create_logger(const std::string& category);

/// One per source file: the category and the logger, resolved on first use.
class logger_handle {
public:
    constexpr explicit logger_handle(const char* category) noexcept : category_(category) {}
    logger_handle(const logger_handle&) = delete;
    logger_handle& operator=(const logger_handle&) = delete;

    std::shared_ptr<spdlog::logger> get();
    const char* category() const noexcept { return category_; }

private:
    const char* category_;
    std::atomic<bool> resolved_{false};
    std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace vyk

// Logs through a handle with the caller's source location.
#define VYK_LOG(handle, level, ...)                                                          \
    (handle).get()->log(spdlog::source_loc{__FILE__, __LINE__, static_cast<const char*>(__func__)}, \
                        level, __VA_ARGS__)
#define VYK_LOG_TRACE(handle, ...) VYK_LOG(handle, spdlog::level::trace, __VA_ARGS__)
#define VYK_LOG_DEBUG(handle, ...) VYK_LOG(handle, spdlog::level::debug, __VA_ARGS__)
#define VYK_LOG_INFO(handle, ...) VYK_LOG(handle, spdlog::level::info, __VA_ARGS__)
#define VYK_LOG_WARN(handle, ...) VYK_LOG(handle, spdlog::level::warn, __VA_ARGS__)
#define VYK_LOG_ERROR(handle, ...) VYK_LOG(handle, spdlog::level::err, __VA_ARGS__)
