#pragma once

#include <cstdint>

#include "procedure_base/async_proc.h"

namespace vyk {

/// Reads the connected device's measurement configuration (speakers,
/// profiles, assignments, crossovers, distances) on a worker, right after the
/// device was connected.
class auto_meas_context_proc : public async_resumable {
public:
    enum class err_t : std::int32_t {
        /// The query commands failed even after the engine's own reconnect and
        /// retry; the worker waits for the user's retry or cancel.
        network = 0,
    };

    /// Starts the query; nothing while one runs.
    virtual void start() = 0;
};

}  // namespace vyk
