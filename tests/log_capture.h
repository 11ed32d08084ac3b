#pragma once

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include <spdlog/sinks/ostream_sink.h>

#include "pals/common/logger.h"

namespace vyk::testing {

/// Captures what one named logger writes while the capture lives, whether the
/// logger was created before or after it, and at every level.
class log_capture {
public:
    explicit log_capture(const std::string& category)
        : logger_(get_or_create_logger(category)),
          sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_)),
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

    std::string text() const { return stream_.str(); }
    void clear() { stream_.str(""); }

private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> logger_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
    spdlog::level::level_enum level_;
};

}  // namespace vyk::testing
