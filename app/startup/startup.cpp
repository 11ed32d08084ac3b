#include "startup/startup.h"

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "facade/vyk_lib.h"
#include "file_management/app_settings_controller.h"
#include "pals/file_functions.h"
#include "pals/memory.h"
#include "profiles/catalog.h"

#include <cstdint>
#include <memory>

#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QStandardPaths>

#include "bridge/back_end/back_end.h"
#include "bridge/registration/qml_registration.h"
#include "bridge/resources/resources.h"
#include "assets/assets.h"
#include "bridge/translation/translation_controller.h"
#include "startup/back_end_first_time_launch.h"
#include "startup/vyk_application.h"

namespace vyk3_qml_cpp {
namespace {

QString make_user_folder(QStandardPaths::StandardLocation location, const char* error) {
    const QString path = QDir(QStandardPaths::writableLocation(location)).absolutePath();
    if (!QDir().mkpath(path)) {
        qDebug() << error;
    }
    return path;
}

// Qt keeps the compiled documents in "qmlcache" of the cache folder and
// writes them as it loads them; a write that fails part way (a nearly full
// disk) can bring the program down while it loads its windows. Where that
// folder cannot take a write, or has less than 64 MiB free, the documents are
// compiled in memory instead.
void keep_qml_disk_cache_only_where_writable() {
    constexpr std::uint64_t cache_room = 64ull << 20;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/qmlcache");
    if (QDir().mkpath(folder) && vyk::mini_pals::folder_takes_write(folder.toStdString(), cache_room)) return;
    qWarning().noquote() << "QML disk cache off: cannot write to" << folder;
    qputenv("QML_DISABLE_DISK_CACHE", "1");
}

}  // namespace

int run_main_windows(QQmlApplicationEngine& engine, const QUrl& main_window,
                     const std::function<void()>& load_windows, const startup_hooks& hooks) {
    // Counting root objects cannot tell which document failed: the
    // mode-selection window alone would pass for a loaded main window.
    bool main_window_loaded = false;
    const QMetaObject::Connection watch =
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, [&](QObject* object, const QUrl& url) {
            if (url == main_window) {
                main_window_loaded = object != nullptr;
            }
        });
    load_windows();
    QObject::disconnect(watch);
    if (!main_window_loaded) {
        qDebug() << "Fatal error";
        return -1;
    }
    if (hooks.before_loop) hooks.before_loop(engine);
    return QApplication::exec();
}

int run_program(int argc, char** argv, const startup_hooks& hooks) {
    // Before the application object starts its threads.
    vyk::mini_pals::limit_allocator_arenas();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    vyk_application application(argc, argv);
    application.take_command_line(QCoreApplication::arguments());
    return run_application(application, {}, hooks);
}

int run_application(vyk_application& application, const server_addresses& servers,
                    const startup_hooks& hooks) {
    // Again for a caller that made the application itself; threads started
    // from here on share the capped arenas.
    vyk::mini_pals::limit_allocator_arenas();
    // Released by hand below, while the application object still exists:
    // the back end's network manager, windows and GUI context must not
    // outlive QApplication.
    std::unique_ptr<back_end> the_back_end;
    int exit_code = 0;
    {
        QCoreApplication::setOrganizationDomain(QStringLiteral("vyk.example"));
        QCoreApplication::setApplicationName(QStringLiteral("VYK Solvane"));

        const QString data_folder = make_user_folder(QStandardPaths::AppDataLocation,
                                                     "Error: Could not create the AppDataLocation path");
        const QString config_folder = make_user_folder(QStandardPaths::AppConfigLocation,
                                                       "Error: Could not create the AppConfigLocation path");
        vyk::vyk_lib::logging_early_initialize(data_folder.toStdString());
        // Before the first engine exists.
        keep_qml_disk_cache_only_where_writable();
        // Discovery and the device steps find the device families here.
        vyk::profiles::install_program_catalog();

        init_qml_resources();
        init_program_assets();
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/imgs/launcher.png")));
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Inter-Regular.otf")) == -1) {
            qDebug() << "Error: font could not be loaded";
        } else {
            // The other weights the documents ask for.
            load_application_fonts();
            QApplication::setFont(QFont(QStringLiteral("Inter"), -1, -1, false));
        }
        QCoreApplication::setApplicationVersion(QStringLiteral("1.11.3"));

        vyk::app_settings_controller settings_controller(config_folder.toStdString());
        auto* translations = new translation_controller(&application, &settings_controller);
        if (settings_controller.get_settings().is_first_time_launch) {
            // No release notes and no file from the command line: the user
            // chooses the language, then the mode, and lands on the launch
            // screen. The back end is made only once the language is known.
            qDebug() << "First time launch";
            register_qml_types();
            translations->install_language();
            std::unique_ptr<back_end_first_time_launch> first_launch =
                std::make_unique<back_end_first_time_launch>(&application, &settings_controller, translations, servers);
            {
                QQmlApplicationEngine engine;
                engine.rootContext()->setContextProperty(QStringLiteral("back_end_first_time"), first_launch.get());
                engine.load(QUrl(QStringLiteral("qrc:/views/windows/LanguageSelection.qml")));
                if (engine.rootObjects().isEmpty()) {
                    qDebug() << "Fatal error";
                    exit_code = -1;
                } else {
                    exit_code = QApplication::exec();
                }
            }
            first_launch.reset();
        } else {
            QQmlApplicationEngine engine;
            engine.load(QUrl(QStringLiteral("qrc:/views/windows/ReleaseNotes.qml")));
            // Without a window nothing could ever end this loop.
            if (!engine.rootObjects().isEmpty()) {
                if (hooks.before_loop) hooks.before_loop(engine);
                QApplication::exec();
            }

            translations->install_language();
            register_qml_types();
            the_back_end = std::make_unique<back_end>(servers);
            if (hooks.back_end_made) hooks.back_end_made(*the_back_end);
            the_back_end->engine = &engine;
            engine.rootContext()->setContextProperty(QStringLiteral("back_end_singleton"), the_back_end.get());
            exit_code = run_main_windows(engine, QUrl(QStringLiteral("qrc:/views/windows/VYK.qml")), [&] {
                the_back_end->load_views();
                application.back_end_ = the_back_end.get();
                application.open_pending_file();
            }, hooks);
            application.back_end_ = nullptr;
        }
        delete translations;
        the_back_end.reset();
    }
    return exit_code;
}

}  // namespace vyk3_qml_cpp
