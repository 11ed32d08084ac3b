/*
 * Tests the program's first launch against a settings file removed before each test, which makes
 * the run a first launch. The fixture builds the first-launch object directly and drives its
 * language choice by calls. The TEST runs the whole start-up in this process, twice. Its first run
 * acts as the user by polling visible windows and clicking items found by object name. Its second
 * run checks that a later start shows the release notes and skips the first-launch windows. Each
 * test writes a later run's settings back when it ends.
 */
#include "startup/startup.h"

#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "bridge/back_end/back_end.h"
#include "bridge/registration/qml_registration.h"
#include "bridge/translation/translation_controller.h"
#include "startup/back_end_first_time_launch.h"
#include "startup/vyk_application.h"
#include "app/unreachable_servers.h"
#include "program_windows.h"

namespace vyk3_qml_cpp {
namespace {

using testing::back_end_of;
using testing::first_launch_object;
using testing::nowhere;
using testing::visible_window;

QString settings_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/app_settings.json";
}

// A failed open is recorded as a test failure but still returns; an empty read parses to an empty
// object, so each lookup then yields its default.
QJsonObject stored_settings() {
    QFile file(settings_path());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Views make their delegates visual children only, so the search follows the
// item tree rather than the object tree.
QQuickItem* find_item(QQuickItem* item, const QString& name) {
    // Depth-first over the item tree, returning the first match in pre-order, or null when no item
    // carries the name.
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find_item(child, name)) return found;
    }
    return nullptr;
}

// Clicks the middle of the item `name` inside `window`, as the user would.
bool click(QQuickWindow* window, const char* name) {
    QQuickItem* item = find_item(window->contentItem(), QString::fromLatin1(name));
    // A missing or hidden item returns false, so the caller keeps its stage and tries again on the
    // next poll.
    if (item == nullptr || !item->isVisible()) return false;
    // The middle in item coordinates is mapped to the scene; e.g. a 100x40 item placed at scene
    // (10,20) is clicked at (60,40).
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    return true;
}

// Runs the program's start-up in this process and plays the user with `step`,
// called every few milliseconds with the names of the windows visible then;
// `step` returns true when the run may end.
class program_run {
public:
    int run(const std::function<bool(const std::set<QString>&)>& step) {
        // Both timers live on this stack frame for the whole of run_application, which the
        // reference captures of the lambdas rely on.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            std::set<QString> visible;
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                if (window->isVisible()) visible.insert(window->objectName());
            }
            // Collects every name visible at any poll, so a window shown only briefly can still be
            // checked afterwards.
            seen.insert(visible.begin(), visible.end());
            // Once finished is set, every later tick exits again, which also ends loops the
            // start-up opens after the step said it was done.
            if (finished || step(visible)) {
                finished = true;
                QCoreApplication::exit(0);
            }
        });
        poll.start(20);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // A stage that never comes ends every loop the start-up still runs.
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timed_out = true;
            finished = true;
        });
        watchdog.start(60000);
        // The instance is assumed to be a vyk_application; the second argument is the same nowhere
        // used across these tests.
        return run_application(*static_cast<vyk_application*>(QCoreApplication::instance()), nowhere);
    }

    std::set<QString> seen;
    bool finished = false;
    bool timed_out = false;
};

// Windows without a display or OpenGL.
void use_software_rendering() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

// The settings file the back end reads too, as in the program: the first
// launch of a fresh machine, back to a later run's settings afterwards.
QString fresh_settings_folder() {
    // The backend must be set before any window is made, and the types registered before the
    // fixture's inline documents import them.
    use_software_rendering();
    register_qml_types();
    // Without the file the settings controller starts as on a fresh machine.
    QFile::remove(settings_path());
    return QFileInfo(settings_path()).absolutePath();
}

void restore_later_run_settings() {
    vyk::app_settings later;
    later.is_first_time_launch = false;
    vyk::write(settings_path().toStdString(), later);
}

class first_launch_object_test : public ::testing::Test {
protected:
    // Members are built in declaration order: the settings first, then the translations, then the
    // first-launch object that takes both.
    vyk::app_settings_controller settings{fresh_settings_folder().toStdString()};
    translation_controller* translations = new translation_controller(QCoreApplication::instance(), &settings);
    back_end_first_time_launch object{QCoreApplication::instance(), &settings, translations, nowhere};

    ~first_launch_object_test() override {
        // Its parent is the application object, which outlives each test, so it is deleted here.
        delete translations;
        restore_later_run_settings();
    }

    QStringList back_end_windows() const {
        QStringList names;
        for (QObject* window : object.get_engine().rootObjects()) names << window->objectName();
        return names;
    }
};

TEST_F(first_launch_object_test, its_module_offers_the_screen_and_the_rows_to_documents_but_lets_them_make_neither) {
    EXPECT_EQ(object.property("language_selection_screen").value<QObject*>(), object.language_selection_screen());
    // Each type name is paired with a word its creation error must contain.
    const std::pair<const char*, const char*> cases[] = {{"QLANGUAGE_SELECTION_SCREEN", "Singleton"},
                                                         {"CPP_language_entry", "Uncreatable"}};
    for (const auto& [name, reason] : cases) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Makes e.g. "import com.back_end_first_time 1.0\nCPP_language_entry {}\n", which must
        // fail to create.
        component.setData(QByteArray("import com.back_end_first_time 1.0\n") + name + " {}\n",
                          QUrl(QStringLiteral("qrc:/creates.qml")));
        std::unique_ptr<QObject> made(component.create());
        EXPECT_EQ(made, nullptr) << name;
        EXPECT_TRUE(component.errorString().contains(QLatin1String(reason))) << component.errorString().toStdString();
    }
}

TEST_F(first_launch_object_test, a_choice_stores_only_the_language_and_a_second_one_replaces_the_back_end) {
    EXPECT_EQ(object.get_back_end(), nullptr);
    object.language_selection_screen()->on_language_selected(QStringLiteral("fr"));
    QPointer<back_end> first = object.get_back_end();
    ASSERT_NE(first, nullptr);
    vyk::app_settings stored = settings.get_settings();
    EXPECT_EQ(stored.language_code, vyk::language::french);
    // A language choice alone leaves the first launch unfinished and the mode on auto.
    EXPECT_TRUE(stored.is_first_time_launch);
    EXPECT_EQ(stored.is_professional_app_mode, vyk::app_mode::auto_mode);
    EXPECT_EQ(first->get_current_state(), APP_STATE::APP_MODE_SELECTION);
    EXPECT_EQ(back_end_windows(), (QStringList{"main_window", "app_mode_selection"}));

    // The index form of a choice; the check below expects index 3 to store German.
    object.on_language_chosen(3);
    // The QPointer goes null once the earlier back end is destroyed, proving it was replaced
    // rather than reused.
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(object.get_back_end(), nullptr);
    EXPECT_EQ(settings.get_settings().language_code, vyk::language::german);
    EXPECT_EQ(back_end_windows(), (QStringList{"main_window", "app_mode_selection"}));
}

TEST(first_launch, asks_language_then_mode_and_lands_on_launch_then_later_starts_show_the_release_notes) {
    fresh_settings_folder();  // a fresh machine
    auto* application = static_cast<vyk_application*>(QCoreApplication::instance());
    QTemporaryDir folder;
    // A file that is there, so that only the first-launch road keeps it
    // closed; an opening would record its path before reading it.
    const std::string project = folder.filePath(QStringLiteral("den.vyk3")).toStdString();
    // An existing file, so a path left unset at the end cannot come from the file failing to open.
    ASSERT_TRUE(std::ofstream(project) << "{}");
    application->file_to_open = QString::fromStdString(project);

    enum class stage { language, mode, launch } at = stage::language;
    bool no_back_end_before_choice = false;
    bool asked_mode_in_japanese = false;
    QJsonObject after_language;
    back_end* the_back_end = nullptr;
    // Start values unlike the expected ones, so a stage never reached fails its check instead of
    // passing by default.
    APP_STATE state_at_mode = APP_STATE::CLOSING;
    APP_STATE state_at_end = APP_STATE::CLOSING;
    std::string path_at_end = "unset";
    bool application_knew_back_end = true;
    program_run first;
    const int first_exit = first.run([&](const std::set<QString>& visible) {
        switch (at) {
            case stage::language:
                if (QQuickWindow* window = visible_window(QStringLiteral("language_selection"))) {
                    no_back_end_before_choice = first_launch_object(window)->get_back_end() == nullptr;
                    // The stage advances only when the click landed; otherwise the next poll
                    // retries.
                    if (click(window, "language_jv")) at = stage::mode;
                }
                return false;
            case stage::mode:
                if (QQuickWindow* window = visible_window(QStringLiteral("app_mode_selection"))) {
                    after_language = stored_settings();
                    the_back_end = back_end_of(window);
                    state_at_mode = the_back_end->get_current_state();
                    // Made by the back end as it was built: in Japanese only
                    // when the catalogue was installed before.
                    asked_mode_in_japanese =
                        the_back_end->app_mode_selection_screen->professional_button()->text() ==
                        QString::fromUtf8("プロフェッショナル");
                    if (click(window, "professional_button")) at = stage::launch;
                }
                return false;
            case stage::launch:
                // Launch is reached when the main window shows and the mode window has gone.
                if (visible.count(QStringLiteral("main_window")) && !visible.count(QStringLiteral("app_mode_selection"))) {
                    state_at_end = the_back_end->get_current_state();
                    path_at_end = the_back_end->current_file_path;
                    application_knew_back_end = application->back_end_ != nullptr;
                    return true;
                }
                return false;
        }
        return false;
    });

    EXPECT_EQ(first_exit, 0);
    // The stage is printed as its number: 0 language, 1 mode, 2 launch.
    ASSERT_FALSE(first.timed_out) << "stage " << static_cast<int>(at);
    EXPECT_TRUE(no_back_end_before_choice);
    EXPECT_EQ(after_language["language_code"].toInt(), 6);
    EXPECT_TRUE(after_language["is_first_time_launch"].toBool());
    EXPECT_EQ(state_at_mode, APP_STATE::APP_MODE_SELECTION);
    EXPECT_TRUE(asked_mode_in_japanese);
    EXPECT_EQ(state_at_end, APP_STATE::LAUNCH);
    // The project of the command line was not opened, nor can a later file
    // event open one while the first launch runs.
    EXPECT_EQ(path_at_end, "");
    EXPECT_FALSE(application_knew_back_end);
    EXPECT_EQ(first.seen.count(QStringLiteral("release_notes")), 0u);
    const QJsonObject after_mode = stored_settings();
    EXPECT_EQ(after_mode["is_professional_app_mode"].toInt(), 1);
    // A default of true makes a missing key fail the check.
    EXPECT_FALSE(after_mode["is_first_time_launch"].toBool(true));
    EXPECT_EQ(after_mode["language_code"].toInt(), 6);

    // The second run opens no file, so only the release notes stand between it and the main
    // window.
    application->file_to_open.clear();
    program_run second;
    bool closed_notes = false;
    const int second_exit = second.run([&](const std::set<QString>& visible) {
        // The notes are closed first; only then does the main window end the run.
        if (!closed_notes) {
            if (QQuickWindow* notes = visible_window(QStringLiteral("release_notes"))) {
                notes->close();
                closed_notes = true;
            }
            return false;
        }
        return visible.count(QStringLiteral("main_window")) > 0;
    });
    EXPECT_EQ(second_exit, 0);
    EXPECT_FALSE(second.timed_out);
    EXPECT_TRUE(closed_notes);
    // A later start must show neither first-launch window at any poll.
    EXPECT_EQ(second.seen.count(QStringLiteral("language_selection")), 0u);
    EXPECT_EQ(second.seen.count(QStringLiteral("app_mode_selection")), 0u);

    // The other tests of this program expect a later run's English settings.
    restore_later_run_settings();
}

}  // namespace
}  // namespace vyk3_qml_cpp
