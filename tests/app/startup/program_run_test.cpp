#include "file_management/app_settings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

#include "bridge/back_end/back_end.h"
#include "pals/com_thread.h"
#include "runtime/worker_threadpool.h"
#include "startup/startup.h"
#include "program_test_main.h"

namespace vyk3_qml_cpp {
namespace {

// The whole program runs here, once: each of its event loops is ended as soon
// as it starts, and the destruction of the three objects it owns is recorded.
TEST(program_run, ReleasesTheEngineThenTheBackEndThenTheApplicationObject) {
    std::vector<std::string> released;
    bool application_watched = false;
    bool engine_watched = false;
    startup_hooks hooks;
    hooks.back_end_made = [&](back_end& made) {
        QObject::connect(&made, &QObject::destroyed, [&] {
            released.push_back(QCoreApplication::instance() != nullptr ? "back end" : "back end without application");
        });
    };
    hooks.before_loop = [&](QQmlApplicationEngine& engine) {
        if (!application_watched) {
            application_watched = true;
            QObject::connect(QCoreApplication::instance(), &QObject::destroyed,
                             [&] { released.push_back("application"); });
        }
        if (!engine_watched) {
            engine_watched = true;
            QObject::connect(&engine, &QObject::destroyed, [&] { released.push_back("engine"); });
        }
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    };

    char name[] = "vyk3";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(run_program(1, argv, hooks), 0);

    EXPECT_TRUE(application_watched);
    EXPECT_EQ(released, (std::vector<std::string>{"engine", "back end", "application"}));
}

// The program's work yields to everything else on the machine: its workers
// take the lowest priority. This program links the library's own choice of
// that priority, as the program does; the other test programs keep their
// workers at the test's own (tests/workers_at_test_priority.cpp).
TEST(program_run, RunsItsWorkersAtTheLowestPriority) {
    int worker_nice = -100;
    startup_hooks hooks;
    hooks.back_end_made = [&](back_end& made) {
        worker_nice = made.worker_pool
                          ->emplace_rt([] { return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); })
                          .get();
    };
    hooks.before_loop = [](QQmlApplicationEngine&) { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); };

    char name[] = "vyk3";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(run_program(1, argv, hooks), 0);

    EXPECT_EQ(worker_nice, vyk::mini_pals::lowest_thread_nice);
}

}  // namespace
}  // namespace vyk3_qml_cpp

// The settings say the program has been started before.
int main(int argc, char** argv) {
    vyk::app_settings settings;
    settings.is_first_time_launch = false;
    return run_program_tests(argc, argv, settings);
}
