// Run by the logger tests as a child process: starts the log in the folder
// argv[1], then, as argv[2] says,
//   "warn": writes a warning and kills itself at once;
//   "info": writes an information line and waits to be killed;
//   "start": writes an information line and ends, with exit code 0 when the
//            log goes to its file and 3 when it goes to the console only.
#include <signal.h>
#include <unistd.h>

#include <string>

#include "pals/common/logger.h"
#include "pals/log_helper.h"

namespace {
constinit vyk::logger_handle child_log{"CHILD"};
}

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string what = argv[2];
    vyk::mini_pals::logging::LogHelper::InitializeLogging(argv[1]);
    if (what == "warn") {
        VYK_LOG_WARN(child_log, "warning before the kill");
        ::raise(SIGKILL);
    }
    VYK_LOG_INFO(child_log, "information before the end");
    if (what == "info") {
        for (;;) ::pause();
    }
    return vyk::mini_pals::logging::LogHelper::writing_file() ? 0 : 3;
}
