// The runner of every Qt Quick Test program (cmake/vyk_quick_test.cmake).
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <chrono>
#include <cstdlib>

#include "bridge/resources/resources.h"
#include "quick_test/quick_fixtures.h"
#include "quick_test/lsan_qt_gui.h"
#include "waiting.h"

class quick_test_setup : public QObject {
    Q_OBJECT

public:
    // Runs before the application object exists: started by hand without a
    // platform, a test needs neither a display nor OpenGL. A platform given
    // (xcb under xvfb-run, to see the tinted pictures) keeps the default renderer.
    quick_test_setup() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
        }
    }

public slots:
    void applicationAvailable() {
        vyk3_qml_cpp::init_qml_resources();
        // A missing weight would silently fall back to another typeface and
        // every size-dependent assertion would measure the wrong glyphs.
        if (vyk3_qml_cpp::load_application_fonts() != 9) {
            qCritical("the typeface did not load");
            std::exit(EXIT_FAILURE);
        }
        vyk::testing::quick::register_quick_test_types();
    }

    // A test that can picture its page writes it to the file this names.
    // `patience` is the tests' one limit, in milliseconds, of a wait for what
    // other threads, the image loader, the renderer or a timer bring about.
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->rootContext()->setContextProperty(QStringLiteral("gallery_png"),
                                                  qEnvironmentVariable("VYK_GALLERY_PNG"));
        engine->rootContext()->setContextProperty(
            QStringLiteral("patience"),
            static_cast<int>(std::chrono::milliseconds(vyk::testing::patience).count()));
    }
};

// The folder of the program's QML test files. Each program defines it in a file
// of its own (cmake/vyk_quick_test.cmake), so that this runner is compiled once.
extern const char* const vyk_quick_test_source_dir;

int main(int argc, char** argv) {
    QTEST_SET_MAIN_SOURCE_PATH
    quick_test_setup setup;
    return quick_test_main_with_setup(argc, argv, "vyk_quick_test", vyk_quick_test_source_dir, &setup);
}

#include "quick_test_main.moc"
