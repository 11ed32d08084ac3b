// Run by the measured-work tests as a child process that is killed in the
// middle of a measurement: with the program's back end, measures argv[2]
// positions whole, waits until the auto-save has been written, creates the
// file argv[3] and waits to be killed. argv[1] is the test program's
// application name, so that the child keeps its settings and its auto-save
// in the test's folder. argv[4] is "prompt" to go on to the next position's
// prompt, "no-prompt" to stop after the last take, as a pause there leaves
// the run. A child nobody kills ends itself two minutes after it measured.
#include <unistd.h>

#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "measuring_back_end.h"

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const std::string next(argv[4]);
    if (next != "prompt" && next != "no-prompt") return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    QCoreApplication application(argc, argv);
    vyk::profiles::install_program_catalog();
    vyk3_qml_cpp::testing::measuring_back_end measuring;
    measuring.measure_positions(std::stoul(argv[2]), next == "prompt");
    if (!measuring.be.file_manager->finish_auto_save()) return 3;
    std::ofstream(argv[3]) << "measured\n";
    ::alarm(120);
    for (;;) ::pause();
}
