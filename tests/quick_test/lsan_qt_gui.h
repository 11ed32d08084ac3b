#pragma once

// Qt's offscreen platform never frees the screen and cursor objects it makes
// when the application object starts; under the leak checker of the sanitizer
// build that alone would fail every program with a QGuiApplication. The leak
// is suppressed by the one Qt function that makes them, which needs the slow
// unwinder: Qt's libraries keep no frame pointers.
// Qt Quick's pixmap cache keeps the images it loaded (our SVG pictures, drawn
// at the size asked for) and their textures past the leak check at exit;
// those are suppressed by the functions that load and upload them.
// Include this in exactly one file of a program; in other builds it is unused.
extern "C" {
const char* __lsan_default_suppressions() {
    return "leak:QGuiApplicationPrivate::createPlatformIntegration\n"
           "leak:QQuickPixmap::load\n"
           "leak:QSGRenderContext::textureForFactory\n";
}
const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
}
