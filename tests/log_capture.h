#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "pals/common/logger.h"

namespace vyk::testing {

/// A sink whose text can be read while other threads log.
class text_sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::string text() {
        std::lock_guard lock(mutex_);
        return text_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        text_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(msg, formatted);
        text_.append(formatted.data(), formatted.size());
    }
    void flush_() override {}

private:
    std::string text_;
};

/// Captures what one named logger writes while the capture lives, whether the
/// logger was created before or after it, and at every level. The logger's
/// list of sinks is not guarded: make the capture before another thread logs
/// to that logger.
class log_capture {
public:
    explicit log_capture(const std::string& category)
        : logger_(get_or_create_logger(category)),
          sink_(std::make_shared<text_sink>()),
          level_(logger_->level()) {
        logger_->sinks().push_back(sink_);
        logger_->set_level(spdlog::level::trace);
    }
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;
    ~log_capture() {
        auto& sinks = logger_->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
        logger_->set_level(level_);
    }

    std::string text() const { return sink_->text(); }
    void clear() { sink_->clear(); }

private:
    std::shared_ptr<spdlog::logger> logger_;
    std::shared_ptr<text_sink> sink_;
    spdlog::level::level_enum level_;
};

}  // namespace vyk::testing
