#pragma once

#include <string>

namespace vyk::mini_pals::logging {

class LogHelper {
public:
    /// Starts the log: "VykLog.txt" in `log_directory`, truncated, plus a colour
    /// console on standard output. Called once per process.
    static void InitializeLogging(std::string log_directory);

    /// Process-exit teardown; holds nothing that needs releasing.
    static void Teardown();
};

/// The log directory, "/" and `file_name`.
std::string log_directory_file(const std::string& file_name);

}  // namespace vyk::mini_pals::logging
