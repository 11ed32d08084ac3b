#pragma once

#include <string>

namespace vyk::mini_pals::logging {

class LogHelper {
public:
    /// Starts the log: "VykLog.txt" in `log_directory`, truncated, plus a colour
    /// console on standard output. Called once per process. When the file
    /// cannot be opened the log goes to the console only (with a warning
    /// there). Warnings and errors are flushed at once, the rest at least
    /// every two seconds.
    static void InitializeLogging(std::string log_directory);

    /// Whether the log goes to its file; false before the start and when the
    /// file could not be opened.
    static bool writing_file();

    /// Process-exit teardown; holds nothing that needs releasing.
    static void Teardown();
};

/// The log directory, "/" and `file_name`.
std::string log_directory_file(const std::string& file_name);

}  // namespace vyk::mini_pals::logging
