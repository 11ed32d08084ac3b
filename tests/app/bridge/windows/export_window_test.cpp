// The export window over a real export thread: what the user sees when the
// report is written, when it can not be, and where the file dialog starts.
#include "app/bridge/report/report_fixture.h"
#include "file_management/app_settings_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bridge/shell/context.h"
#include "bridge/windows/qwindow_export_pdf.h"

using namespace vyk3_qml_cpp;
using namespace report_fixture;

namespace {

// Runs a qwindow_export_pdf over a real ExportToPDFThread, with a shared prompt, a settings
// controller in a temporary folder and an open callback. Members are destroyed in reverse
// declaration order, so the window goes before the settings, env, prompt and gui it was given.
class export_window : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings live in the test's temporary folder, which is why app_settings.json appears
        // among its files.
        settings = std::make_shared<vyk::app_settings_controller>(dir.path().toStdString());
        // The open callback records each URL the window asks to open and returns true.
        window = std::make_unique<qwindow_export_pdf>(&prompt, settings, [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }

    std::unique_ptr<ExportToPDFThread> thread_for(const vyk::file& project) {
        auto thread = std::make_unique<ExportToPDFThread>(gui, project, &env.pool);
        // No start delay, so the export begins as soon as it is asked for.
        thread->set_start_delay(std::chrono::milliseconds(0));
        return thread;
    }

    /// Exports to `destination` and lets the window see the end.
    void export_and_wait(const QUrl& destination) {
        // The spy is made before the export starts, so the busy change at the end is not missed.
        QSignalSpy busy(window.get(), &qwindow_export_pdf::busy_changed);
        window->export_to_pdf(destination);
        // While the export runs, the window is busy and both buttons are disabled.
        ASSERT_TRUE(window->busy());
        EXPECT_FALSE(window->export_button()->enabled());
        EXPECT_FALSE(window->cancel_button()->enabled());
        // Waits up to 60 s for busy_changed, and passes at once if the export finished before the
        // wait began.
        ASSERT_TRUE(busy.wait(60000) || !window->busy());
        EXPECT_FALSE(window->busy()) << "the window always leaves its busy state";
        EXPECT_TRUE(window->export_button()->enabled());
        EXPECT_TRUE(window->cancel_button()->enabled());
        // At the end the window is hidden whether the export succeeded or not.
        EXPECT_FALSE(window->shown());
    }

    QTemporaryDir dir;
    context gui;
    qprompt prompt;
    environment env;
    std::shared_ptr<vyk::app_settings_controller> settings;
    // URLs the window asked to open, in order.
    std::vector<QUrl> opened;
    std::unique_ptr<qwindow_export_pdf> window;
};

}  // namespace

// A name chosen without the extension gets it.
TEST_F(export_window, opens_the_written_report_on_the_desktop) {
    const vyk::file project = calculated_project(env);
    auto thread = thread_for(project);
    // QPointer turns null once the thread object is deleted, which shows whether the window freed
    // it.
    const QPointer<ExportToPDFThread> watched(thread.get());
    window->prepare(std::move(thread));
    ASSERT_TRUE(window->shown());
    const QUrl destination = QUrl::fromLocalFile(dir.filePath(QStringLiteral("report.pdf")));
    // Chosen without .pdf, so the file opened must be report.pdf.
    export_and_wait(QUrl::fromLocalFile(dir.filePath(QStringLiteral("report"))));
    EXPECT_EQ(opened, std::vector<QUrl>{destination});
    EXPECT_FALSE(prompt.active());
    // More than 1000 bytes means a report was written, not an empty file.
    EXPECT_GT(QFileInfo(destination.toLocalFile()).size(), 1000);
    EXPECT_TRUE(watched.isNull()) << "the finished thread is freed";
}

TEST_F(export_window, opened_twice_writes_with_the_latest_thread_only) {
    const vyk::file project = calculated_project(env);
    auto first = thread_for(project);
    const QPointer<ExportToPDFThread> dropped(first.get());
    window->prepare(std::move(first));
    // The second prepare replaces the first thread, which was never started.
    window->prepare(thread_for(project));
    EXPECT_TRUE(dropped.isNull()) << "a thread never started is dropped";
    const QUrl destination = QUrl::fromLocalFile(dir.filePath(QStringLiteral("second.pdf")));
    export_and_wait(destination);
    EXPECT_EQ(opened, std::vector<QUrl>{destination});
}

TEST_F(export_window, shows_why_instead_of_opening_a_file_it_could_not_write) {
    struct row {
        std::string name;
        std::function<void(vyk::file&)> spoil;
        QString destination;
    };
    // Each row breaks the project or the destination in one way. Every row must end with a
    // message, nothing opened and no file at the destination.
    for (const auto& r : {
             row{"an unwritable destination", [](vyk::file&) {}, dir.filePath(QStringLiteral("no/such/folder/report.pdf"))},
             row{"a project without its levels", [](vyk::file& f) { f.levels = {}; },
                 dir.filePath(QStringLiteral("incomplete.pdf"))},
             row{"a project without its device profile", [](vyk::file& f) { f.dsp_parameters = nullptr; },
                 dir.filePath(QStringLiteral("no_device.pdf"))},
             row{"a project without its measurement context",
                 [](vyk::file& f) { f.measurement_metadata.context.reset(); },
                 dir.filePath(QStringLiteral("no_context.pdf"))},
         }) {
        SCOPED_TRACE(r.name);
        opened.clear();
        // The prompt is hidden and opened cleared before each row, so the checks see this row's
        // outcome only.
        prompt.hide();
        vyk::file project = calculated_project(env);
        r.spoil(project);
        window->prepare(thread_for(project));
        export_and_wait(QUrl::fromLocalFile(r.destination));
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(prompt.active());
        EXPECT_FALSE(prompt.message().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(r.destination)) << "no unfinished file is left";
    }
}

// Said as a failed save says it: the file, then why, so that the user knows
// what to change.
TEST_F(export_window, says_why_the_file_could_not_be_created) {
    // plain.txt is a file used where a folder is expected, and Reports.pdf is a folder under the
    // chosen file name.
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Reports.pdf")));
    struct row {
        const char* name;
        QString destination;
        QString reason;
    };
    for (const auto& r : {
             row{"a folder that does not exist", dir.filePath(QStringLiteral("Projects/Projects/Report.pdf")),
                 QStringLiteral("The folder does not exist.")},
             row{"a file where a folder should be", dir.filePath(QStringLiteral("plain.txt/Report.pdf")),
                 QStringLiteral("The folder does not exist.")},
             row{"a folder of the chosen name", dir.filePath(QStringLiteral("Reports.pdf")),
                 QStringLiteral("A folder of that name exists.")},
         }) {
        SCOPED_TRACE(r.name);
        prompt.hide();
        window->prepare(thread_for(calculated_project(env)));
        export_and_wait(QUrl::fromLocalFile(r.destination));
        EXPECT_TRUE(opened.empty());
        ASSERT_TRUE(prompt.active());
        EXPECT_EQ(prompt.title().toStdString(), "Export to PDF");
        // For the folder row the message reads "The file <dir>/Reports.pdf could not be created.",
        // a blank line, then "A folder of that name exists."
        EXPECT_EQ(prompt.message().toStdString(),
                  QStringLiteral("The file %1 could not be created.\n\n%2").arg(r.destination, r.reason).toStdString());
    }
}

TEST_F(export_window, keeps_the_earlier_report_when_an_export_is_stopped_midway) {
    const QString path = dir.filePath(QStringLiteral("stopped.pdf"));
    // Any change made by the stopped export would show up when this content is compared.
    const QByteArray earlier("%PDF-1.4 the report written before\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(earlier), earlier.size());
    }
    auto thread = thread_for(calculated_project(env));
    // Each chart is painted on the GUI thread and then goes: the stop lands at
    // the first GUI call after a chart has been painted, so the report's pages
    // are begun and the export is among its charts.
    struct stop_midway : QObject {
        ExportToPDFThread* thread = nullptr;
        qsizetype most_charts = 0;
        bool stopped = false;
        // Sees every event sent to gui but acts only on queued calls (MetaCall), and returns false
        // so each event goes on unchanged.
        bool eventFilter(QObject*, QEvent* event) override {
            if (stopped || event->type() != QEvent::MetaCall) return false;
            qsizetype charts = 0;
            for (QWidget* widget : QApplication::allWidgets()) {
                if (qobject_cast<QtCharts::QChartView*>(widget) != nullptr) ++charts;
            }
            // A count below the most chart views seen means a painted chart has been freed. For
            // example, counts 0, 1, 1, 0 stop at the last 0, and stopped makes this happen once.
            if (charts < most_charts) {
                thread->request_stop();
                stopped = true;
            }
            most_charts = std::max(most_charts, charts);
            return false;
        }
    } stopper;
    stopper.thread = thread.get();
    // The filter goes on gui, where the export's GUI calls arrive as queued calls.
    gui.installEventFilter(&stopper);
    window->prepare(std::move(thread));
    export_and_wait(QUrl::fromLocalFile(path));
    // Removed before stopper goes out of scope, so gui never calls a destroyed filter.
    gui.removeEventFilter(&stopper);
    ASSERT_TRUE(stopper.stopped) << "the export was stopped while painting its charts";
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(prompt.active());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the earlier report is still there";
    EXPECT_EQ(file.readAll(), earlier) << "the earlier report is unchanged";
    // Hidden files are listed too, so a hidden temporary file left by the export would fail the
    // check; the settings file is expected and taken out of the list.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("app_settings.json"));
    EXPECT_EQ(left, QStringList{QStringLiteral("stopped.pdf")})
        << "no unfinished file is left: " << left.join(QLatin1Char(' ')).toStdString();
}

TEST_F(export_window, destroyed_during_an_export_ends_and_frees_it_first) {
    const QUrl destination = QUrl::fromLocalFile(dir.filePath(QStringLiteral("quit.pdf")));
    auto thread = thread_for(calculated_project(env));
    const QPointer<ExportToPDFThread> watched(thread.get());
    window->prepare(std::move(thread));
    // The export now waits for this thread, which goes on without serving it.
    window->export_to_pdf(destination);
    // Destroying the window mid-export must end the thread and delete it before returning.
    window.reset();
    EXPECT_TRUE(watched.isNull()) << "the export is not left running";
    EXPECT_FALSE(QFileInfo::exists(destination.toLocalFile()));
    // What the back end does next: nothing may reach the context after this.
    gui.shutdown();
    // Anything still queued for the window or the open callback would run here, and opened must
    // stay empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.empty());
}

TEST_F(export_window, without_a_prepared_export_does_not_stay_busy) {
    // No prepare came first, so there is no thread to run.
    window->export_to_pdf(QUrl::fromLocalFile(dir.filePath(QStringLiteral("x.pdf"))));
    EXPECT_FALSE(window->busy());
    EXPECT_TRUE(window->export_button()->enabled());
    EXPECT_TRUE(opened.empty());
}

TEST_F(export_window, starts_the_file_dialog_in_the_stored_folder) {
    // The stored folders exist: a dialog handed a missing one would start in
    // the working folder, so the window names the documents folder then.
    const QString reports = dir.filePath(QStringLiteral("Reports"));
    const QString my_reports = dir.filePath(QStringLiteral("My Reports"));
    QDir().mkpath(reports);
    QDir().mkpath(my_reports);
    const QUrl documents =
        QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // An empty setting expects the documents folder if it exists, otherwise the home folder.
    const QUrl fallback = QFileInfo(documents.toLocalFile()).isDir() ? documents : QUrl::fromLocalFile(QDir::homePath());
    struct row {
        std::string stored;
        QUrl expected;
    };
    // The rows cover nothing stored, two existing folders (one name with a blank), a folder stored
    // as file URL text, and a missing folder, which gives its existing parent, the test folder.
    for (const auto& r : {
             row{"", fallback},
             row{reports.toStdString(), QUrl::fromLocalFile(reports)},
             row{my_reports.toStdString(), QUrl::fromLocalFile(my_reports)},
             row{QUrl::fromLocalFile(reports).toString().toStdString(), QUrl::fromLocalFile(reports)},
             row{dir.filePath(QStringLiteral("Gone")).toStdString(), QUrl::fromLocalFile(dir.path())},
         }) {
        SCOPED_TRACE(r.stored);
        // get_settings loads the stored settings, current() is edited and submit stores it, so the
        // window built next reads this row's path.
        settings->get_settings();
        settings->current().last_used_export_pdf_file_path = r.stored;
        settings->submit();
        // A new window reads the stored path when it is constructed.
        const qwindow_export_pdf reopened(&prompt, settings, [](const QUrl&) { return true; });
        // As text, which the test output can show.
        EXPECT_EQ(reopened.last_used_file_path().toString().toStdString(), r.expected.toString().toStdString());
        // Every case ends as a local file URL, including the one stored as URL text.
        EXPECT_TRUE(reopened.last_used_file_path().isLocalFile());
    }
}

TEST_F(export_window, stores_the_chosen_folder_so_that_the_next_window_starts_there) {
    const QUrl chosen = QUrl::fromLocalFile(dir.filePath(QStringLiteral("My Reports")));
    QDir().mkpath(chosen.toLocalFile());
    QSignalSpy changed(window.get(), &qwindow_export_pdf::last_used_file_path_changed);
    window->set_last_used_file_path(chosen);
    EXPECT_EQ(changed.count(), 1);
    // Stored as a plain local path, not as URL text.
    EXPECT_EQ(settings->get_settings().last_used_export_pdf_file_path,
              dir.filePath(QStringLiteral("My Reports")).toStdString());
    const qwindow_export_pdf reopened(&prompt, settings, [](const QUrl&) { return true; });
    EXPECT_EQ(reopened.last_used_file_path(), chosen);
}

// The dialog hands over the folder of the file it was given, which need not
// exist: the next dialog starts in the nearest folder above it that does.
TEST_F(export_window, after_a_folder_that_does_not_exist_the_next_dialog_starts_in_the_nearest_that_does) {
    const QString projects = dir.filePath(QStringLiteral("Projects"));
    QDir().mkpath(projects);
    // Projects/Projects does not exist, so the window keeps its nearest existing parent.
    window->set_last_used_file_path(QUrl::fromLocalFile(projects + QStringLiteral("/Projects")));
    EXPECT_EQ(window->last_used_file_path().toString().toStdString(), QUrl::fromLocalFile(projects).toString().toStdString());
    const qwindow_export_pdf reopened(&prompt, settings, [](const QUrl&) { return true; });
    // The corrected folder is also the one stored, so a new window starts there too.
    EXPECT_EQ(reopened.last_used_file_path().toString().toStdString(), QUrl::fromLocalFile(projects).toString().toStdString());
}

TEST_F(export_window, binds_each_option_row_to_its_report_flag) {
    // pdf_settings hands out the rows through a base pointer; the cast gives access to their count
    // and list.
    auto* rows = static_cast<qt_vector<QPropertyInterfaceBase>*>(window->pdf_settings());
    ASSERT_EQ(rows->count(), 6);
    // Pointers to members in row order, so row i is paired with flags[i].
    const bool pdf_export_settings::*flags[] = {
        &pdf_export_settings::show_title_page,          &pdf_export_settings::show_graphs,
        &pdf_export_settings::show_speaker_profile_settings, &pdf_export_settings::show_speakers_enabled,
        &pdf_export_settings::show_level_settings,      &pdf_export_settings::show_target_settings};
    for (int i = 0; i < 6; ++i) {
        auto* row = qobject_cast<QPIBoolType*>(rows->rows()[static_cast<std::size_t>(i)]);
        ASSERT_NE(row, nullptr);
        // Each flag starts true, and clearing its row clears this flag.
        EXPECT_TRUE(window->options().*flags[i]);
        row->set_value(false);
        EXPECT_FALSE(window->options().*flags[i]) << "row " << i;
    }
}

TEST_F(export_window, announces_every_busy_write_and_only_changes_of_shown) {
    QSignalSpy busy(window.get(), &qwindow_export_pdf::busy_changed);
    QSignalSpy shown(window.get(), &qwindow_export_pdf::shown_changed);
    // set_busy signals on every call, even when the value is unchanged; set_shown(false) and hide
    // on a hidden window signal nothing.
    window->set_busy(false);
    window->set_busy(false);
    window->set_shown(false);
    window->hide();
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(shown.count(), 0);
}
