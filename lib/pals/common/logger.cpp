#include "pals/common/logger.h"

#include <mutex>

namespace vyk {
namespace {

// Guards the sink list and logger creation, so that two threads asking for a new
// category at once register it exactly once.
std::mutex& registry_mutex() {
    static std::mutex m;
    return m;
}

std::vector<spdlog::sink_ptr>& sink_list() {
    static std::vector<spdlog::sink_ptr> sinks;
    return sinks;
}

// Serialises the first resolution of every handle.
std::mutex& handle_mutex() {
    static std::mutex m;
    return m;
}

}  // namespace

std::vector<spdlog::sink_ptr> shared_sinks() {
    std::lock_guard lock(registry_mutex());
    return sink_list();
}

void set_shared_sinks(std::vector<spdlog::sink_ptr> sinks) {
    std::lock_guard lock(registry_mutex());
    sink_list() = std::move(sinks);
}

std::shared_ptr<spdlog::logger> get_or_create_logger(const std::string& category) {
    std::lock_guard lock(registry_mutex());
    if (auto existing = spdlog::get(category)) {
        return existing;
    }
    const auto& sinks = sink_list();
    auto created = std::make_shared<spdlog::logger>(category, sinks.begin(), sinks.end());
    // Every logger flushes on warnings and errors: what comes before a
    // crash must not wait in a buffer.
    created->flush_on(spdlog::level::warn);
    spdlog::register_logger(created);
    return created;
}

std::shared_ptr<spdlog::logger> logger_handle::get() {
    if (!resolved_.load(std::memory_order_acquire)) {
        std::lock_guard lock(handle_mutex());
        if (!resolved_.load(std::memory_order_relaxed)) {
            logger_ = get_or_create_logger(category_);
            resolved_.store(true, std::memory_order_release);
        }
    }
    return logger_;
}

}  // namespace vyk
