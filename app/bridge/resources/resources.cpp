#include "bridge/resources/resources.h"

#include <QDebug>
#include <QFontDatabase>
#include <QString>

#include <array>

// Q_INIT_RESOURCE declares the initialiser in the enclosing namespace, so it
// is called from the global one.
static void init_vyk_resources() {
    Q_INIT_RESOURCE(vyk_qml);
    Q_INIT_RESOURCE(vyk_fonts);
}

namespace vyk3_qml_cpp {

void init_qml_resources() {
    init_vyk_resources();
}

int load_application_fonts() {
    // Once per process: adding a file again would list every style twice.
    static const int loaded = [] {
        init_qml_resources();
        static constexpr std::array weights{"Black",   "Bold",     "ExtraBold", "Light",     "Medium",
                                            "Regular", "SemiBold", "Thin",      "ExtraLight"};
        int count = 0;
        for (const char* weight : weights) {
            const QString path = QStringLiteral(":/fonts/Inter-%1.otf").arg(QLatin1String(weight));
            if (QFontDatabase::addApplicationFont(path) < 0) {
                qWarning().noquote() << "could not load the font" << path;
                continue;
            }
            ++count;
        }
        return count;
    }();
    return loaded;
}

}  // namespace vyk3_qml_cpp
