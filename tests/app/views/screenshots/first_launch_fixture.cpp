/*
 * Plays the first launch on a fresh settings file. `show_language_window` has to come first: it
 * makes the settings controller, the translation controller, the first-launch object and an engine
 * that loads the language window. `choose_language`, `back_end_window` and `choose_mode` then use
 * `first_launch_` without checking it. Calling `show_language_window` again tears everything down
 * and starts over.
 */
#include "first_launch_fixture.h"

#include "file_management/app_settings_controller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "bridge/back_end/back_end.h"
#include "bridge/registration/qml_registration.h"
#include "bridge/translation/translation_controller.h"
#include "startup/back_end_first_time_launch.h"

namespace vyk::testing::quick {

using namespace vyk3_qml_cpp;

namespace {
void register_first_launch_fixture() {
    qmlRegisterType<first_launch_fixture>("VykFirstLaunchTest", 1, 0, "FirstLaunchFixture");
}
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(register_first_launch_fixture)

first_launch_fixture::first_launch_fixture(QObject* parent) : QObject(parent) {}

// The engine goes first because its root context still refers to the first-launch object.
first_launch_fixture::~first_launch_fixture() {
    engine_.reset();
    first_launch_.reset();
    delete translations_;
}

QObject* first_launch_fixture::show_language_window() {
    // A second run starts over: the windows go before what they show.
    engine_.reset();
    first_launch_.reset();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    // Removing the file before the controller is made lets it start as on a first launch.
    QFile::remove(config + "/app_settings.json");
    settings_ = std::make_unique<vyk::app_settings_controller>(config.toStdString());
    // Deleting a QObject detaches it from its parent, so the application will not delete it a
    // second time.
    delete translations_;
    translations_ = new translation_controller(QCoreApplication::instance(), settings_.get());
    register_qml_types();
    first_launch_ = std::make_unique<back_end_first_time_launch>(
        QCoreApplication::instance(), settings_.get(), translations_,
        server_addresses{QUrl(QStringLiteral("http://127.0.0.1:9")), QUrl(QStringLiteral("http://127.0.0.1:9"))});
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->rootContext()->setContextProperty(QStringLiteral("back_end_first_time"), first_launch_.get());
    engine_->load(QUrl(QStringLiteral("qrc:/views/windows/LanguageSelection.qml")));
    // `value(0)` gives null when the load produced no root object.
    return engine_->rootObjects().value(0);
}

QObject* first_launch_fixture::choose_language(const QString& code) {
    first_launch_->language_selection_screen()->on_language_selected(code);
    // Null when the back end has made no window of that name.
    return back_end_window(QStringLiteral("app_mode_selection"));
}

QObject* first_launch_fixture::back_end_window(const QString& name) const {
    for (QObject* window : first_launch_->get_engine().rootObjects()) {
        if (window->objectName() == name) return window;
    }
    return nullptr;
}

void first_launch_fixture::choose_mode(bool wizard) {
    first_launch_->get_back_end()->app_mode_selection_screen->on_app_mode_selected(wizard);
}

void first_launch_fixture::press(QObject* window, int key) const {
    // An object that is not a QWindow is ignored, and no key is sent.
    if (auto* target = qobject_cast<QWindow*>(window)) QTest::keyClick(target, static_cast<Qt::Key>(key));
}

}  // namespace vyk::testing::quick

#include "moc_first_launch_fixture.cpp"
