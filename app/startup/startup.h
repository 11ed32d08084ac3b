#pragma once

#include <functional>

// Declared only: Qt's headers must come after the library's in startup.cpp.
class QQmlApplicationEngine;
class QUrl;

namespace vyk3_qml_cpp {

/// Runs `load_windows` against `engine`, then the event loop when the document
/// `main_window` came up. Other documents loading does not stand in for it: a
/// failed main window writes "Fatal error" and returns -1 without a loop.
int run_main_windows(QQmlApplicationEngine& engine, const QUrl& main_window,
                     const std::function<void()>& load_windows);

/// The whole run of the program: preparation, the language window on the
/// first launch or the release notes and the main window afterwards, and the
/// teardown. Returns the exit code.
int run_program(int argc, char** argv);

class vyk_application;
struct server_addresses;

/// run_program after the application object exists; the back end, on either
/// road, asks `servers` for calibration files and updates.
int run_application(vyk_application& application, const server_addresses& servers);

}  // namespace vyk3_qml_cpp
