#include "file_management/app_settings.h"

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include "demo_wizard_user.h"
#include "startup/startup.h"
#include "startup/vyk_application.h"
#include "program_test_main.h"
#include "waiting.h"

// The whole program, windows and all, run on the demo processor and the demo
// recorder the way a user goes through the wizard: buttons pressed through
// their models and slots called as the documents call them, with the
// documents loaded, so that every graph, room and card reports itself as a
// shown one does.
namespace vyk3_qml_cpp {
namespace {

// The documents' faults the run met: a property the documents cannot read,
// a script error. Each shows up only as a message.
QStringList document_faults;
QtMessageHandler earlier_handler = nullptr;

void note_document_faults(QtMsgType type, const QMessageLogContext& where, const QString& message) {
    for (const char* fault : {"unregistered datatype", "TypeError", "ReferenceError", "Unable to assign"}) {
        if (message.contains(QLatin1String(fault))) document_faults.append(message);
    }
    if (earlier_handler) earlier_handler(type, where, message);
}

TEST(end_to_end, a_demo_run_from_start_to_upload_leaves_the_correction_and_a_project_that_reopens_at_review) {
    QTemporaryDir folder;
    const QString project_path = folder.filePath(QStringLiteral("run.vyk3"));
    run_record record;
    std::unique_ptr<wizard_user> user;
    QTimer ticks;
    const auto limit = std::chrono::steady_clock::now() + 8 * vyk::testing::patience;

    startup_hooks hooks;
    hooks.back_end_made = [&](back_end& be) {
        be.quit_application = [] { QCoreApplication::exit(0); };
        user = std::make_unique<wizard_user>(be, project_path, record);
    };
    hooks.before_loop = [&](QQmlApplicationEngine&) {
        if (!user) {
            // The release notes come first; the user closes them.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            return;
        }
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const bool going = user->tick();
            const bool late = std::chrono::steady_clock::now() > limit;
            if (going && !late) return;
            ticks.stop();
            if (!record.reopened_at_review || !record.unexpected_prompt.empty()) {
                record.stopped_in_phase = user->where();
            }
            QCoreApplication::exit(0);
        });
        ticks.start(10);
    };

    earlier_handler = qInstallMessageHandler(note_document_faults);
    char name[] = "vyk3";
    char* argv[] = {name, nullptr};
    int argc = 1;
    int exit_code = -1;
    {
        vyk_application application(argc, argv);
        exit_code = run_application(application,
                                    server_addresses{QUrl(QStringLiteral("http://127.0.0.1:9")),
                                                     QUrl(QStringLiteral("http://127.0.0.1:9"))},
                                    hooks);
        user.reset();
    }
    qInstallMessageHandler(earlier_handler);
    EXPECT_EQ(exit_code, 0);
    EXPECT_TRUE(document_faults.isEmpty()) << document_faults.join('\n').toStdString();
    ASSERT_TRUE(record.reached_discovery);
    ASSERT_TRUE(record.stopped_in_phase.empty()) << "stopped in " << record.stopped_in_phase << "\n" << record.log;
    // Every step of the wizard, in its order (the first review sent the user
    // back to adjust the settings).
    using S = RUN_VYK_STATE;
    EXPECT_EQ(record.steps, (std::vector<S>{S::CONNECTING, S::CONFIGURATION, S::MICROPHONE_SELECTION, S::MEASUREMENT,
                                            S::CALCULATING, S::REVIEW, S::SPEAKER_PROFILES, S::SPEAKER_ENABLES,
                                            S::LEVELS, S::TARGETS, S::CALCULATING, S::REVIEW, S::UPLOAD,
                                            S::REVIEW}));
    EXPECT_TRUE(record.upload_completed);
    EXPECT_EQ(record.upload_error, "");
    EXPECT_EQ(record.upload_percent, 100.0f);
    EXPECT_TRUE(record.saved);
    EXPECT_TRUE(record.reopened_at_review);
    // Every speaker was measured at every position the user went on to.
    EXPECT_GT(record.measurement_continues, 1);
    EXPECT_EQ(record.fewest_positions, static_cast<std::size_t>(record.measurement_continues));
    EXPECT_EQ(record.most_positions, record.fewest_positions);
    // The level the user set was uploaded and saved; the reopened project
    // calculates the same correction from what was saved.
    ASSERT_TRUE(record.uploaded_levels.has_value());
    // The "Level" row edits the offset over the measured reference.
    EXPECT_NE(record.shown_level, 0.0);
    EXPECT_DOUBLE_EQ(record.uploaded_levels->reference_level.db_offset, record.shown_level);
    EXPECT_EQ(record.reopened_levels, record.uploaded_levels);
    EXPECT_FALSE(record.uploaded_filters.empty());
    EXPECT_EQ(record.reopened_filters, record.uploaded_filters);
}

}  // namespace
}  // namespace vyk3_qml_cpp

// The settings say the program has been started before, in demo mode, so
// that the launch screen meets the demo devices, and in the professional
// mode, where every step of the wizard shows.
int main(int argc, char** argv) {
    vyk::app_settings settings;
    settings.is_first_time_launch = false;
    settings.is_demo_mode = true;
    settings.is_professional_app_mode = vyk::app_mode::professional_mode;
    return run_program_tests(argc, argv, settings);
}
