#pragma once

#include <functional>

// Declared only: Qt's headers must come after the library's in startup.cpp.
class QQmlApplicationEngine;
class QUrl;

namespace vyk3_qml_cpp {

class back_end;

/// Where a caller may look in on a run: each is called when set.
struct startup_hooks {
    /// With the engine of an event loop, just before that loop runs.
    std::function<void(QQmlApplicationEngine&)> before_loop;
    /// With the back end, as soon as it exists.
    std::function<void(back_end&)> back_end_made;
};

/// Runs `load_windows` against `engine`, then the event loop when the document
/// `main_window` came up (`hooks.before_loop` just before it). Other documents
/// loading does not stand in for it: a failed main window writes "Fatal error"
/// and returns -1 without a loop.
int run_main_windows(QQmlApplicationEngine& engine, const QUrl& main_window,
                     const std::function<void()>& load_windows, const startup_hooks& hooks);

/// The whole run of the program: preparation, the language window on the
/// first launch or the release notes and the main window afterwards, and the
/// teardown: the engine first, then the back end, then the application object,
/// since the back end's network manager, windows and GUI context must not
/// outlive the application object. Returns the exit code.
int run_program(int argc, char** argv, const startup_hooks& hooks = {});

class vyk_application;
struct server_addresses;

/// run_program after the application object exists; the back end, on either
/// road, asks `servers` for calibration files and updates.
int run_application(vyk_application& application, const server_addresses& servers,
                    const startup_hooks& hooks = {});

}  // namespace vyk3_qml_cpp
