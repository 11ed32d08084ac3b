#pragma once

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_steps_fixture.h"

#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>

#include "bridge/report/export_to_pdf_thread.h"

namespace report_fixture {

using namespace project_steps_fixture;

/// A small project calculated through the real chain: two profiles, the
/// second with its own name, measured in a synthetic room.
inline vyk::file calculated_project(environment& env) {
    // The charts are drawn for the speakers the device lists.
    env.parameters.speakers = {s::front_left(), s::front_right(), s::center(), s::subwoofer()};
    vyk::file f = measured_project(env, {{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2},
                                         {p2(), {s::front_left(), s::front_right()}, 1}});
    f.info = {"Living Room", "TVP-E7", "Velqor", "SN 0042"};
    f.speaker_mapping.profile_names.insert_or_assign(p2(), "Movies");
    f.apply_speaker_profiles(env.args(f), f.speaker_mapping);
    f.calculate(env.args(f));
    f.current_profile = p1();
    return f;
}

/// Runs `thread` and waits for its end on the GUI thread (which paints its charts).
inline bool run_to_end(vyk3_qml_cpp::ExportToPDFThread& thread) {
    QSignalSpy finished(&thread, &vyk3_qml_cpp::ExportToPDFThread::onFinished);
    thread.start();
    const bool ok = finished.wait(60000);
    thread.wait();
    return ok;
}

}  // namespace report_fixture
