// Run by the step-edit tests as a child process that is killed after an edit
// within a step: with the program's back end, opens the saved project argv[2],
// presses "-" four times on the first speaker's level, lets the auto-save of
// the edit come due and be written, then writes the speaker's name and its
// edited trim to the file argv[3] and waits to be killed. argv[1] is the test
// program's application name, so that the child keeps its settings and its
// auto-save in the test's folder. A child nobody kills ends itself after two
// minutes.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <QCoreApplication>
#include <QString>

#include "step_edits.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    QCoreApplication application(argc, argv);
    vyk3_qml_cpp::testing::install_processor_catalog();
    vyk3_qml_cpp::testing::opened_project open;
    if (!open.open(argv[2])) return 3;
    if (!open.edit(vyk3_qml_cpp::testing::step_edit::speaker_level)) return 4;
    open.clock.advance(std::chrono::seconds(2));
    if (!open.be.file_manager->finish_auto_save()) return 5;
    // The first speaker's card: the first of the device's speakers, other
    // than a subwoofer, with measured curves.
    const vyk::file& project = *open.be.open_file;
    const auto& curves = project.profile_curves.at(project.current_profile);
    const vyk::speaker* first = nullptr;
    for (const vyk::speaker* spkr : project.dsp_parameters->speakers) {
        if (spkr != nullptr && !spkr->is_subwoofer() && curves.contains(spkr)) {
            first = spkr;
            break;
        }
    }
    if (first == nullptr) return 6;
    const double trim = open.flow.get_levels_screen()->edited_levels().speaker_level.at(first).db_offset;
    char value[64];
    std::snprintf(value, sizeof value, "%.17g", trim);
    // Written whole under another name first: the test reads the file as
    // soon as it is there, and may kill this child at any moment.
    const std::string told = std::string(argv[3]) + ".part";
    {
        std::ofstream out(told);
        out << first->name() << "\n" << value << "\n";
        if (!out.flush()) return 7;
    }
    std::error_code renamed;
    std::filesystem::rename(told, argv[3], renamed);
    if (renamed) return 8;
    ::alarm(120);
    for (;;) ::pause();
}
