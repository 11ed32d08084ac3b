#pragma once

namespace vyk3_qml_cpp {

/// The whole run of the program: preparation, the language window on the
/// first launch or the release notes and the main window afterwards, and the
/// teardown. Returns the exit code.
int run_program(int argc, char** argv);

}  // namespace vyk3_qml_cpp
