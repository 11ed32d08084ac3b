/*
 * Logs why one debounced run failed, and swallows any error from the logging itself so that the
 * noexcept reporter never throws back into the run.
 */
#include "runtime/debounce_handler.h"

#include <exception>

#include "pals/common/logger.h"

namespace {
constinit vyk::logger_handle debounce_handler_log{"VYKLIB"};
}

namespace vyk::detail {

void report_debounced_run_failure(std::exception_ptr failure) noexcept {
    try {
        try {
            // Rethrowing sorts the failure by type; only a std::exception has a message to log.
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            VYK_LOG_ERROR(debounce_handler_log, "debounced change handler threw: {}", e.what());
        } catch (...) {
            VYK_LOG_ERROR(debounce_handler_log, "debounced change handler threw");
        }
    } catch (...) {
        // Logging itself failed; the next change runs the handler anyway.
    }
}

}  // namespace vyk::detail
