#include "bridge/models/qt_fallback_lists.h"

#include <QObject>

namespace vyk3_qml_cpp {

// The lists stay empty, so the row class never matters to anyone reading
// them: QML sees the one role "value" and no rows. QObject keeps this module
// free of the settings-row classes, which are built on top of it.
qt_vector_base* empty_settings_list(fallback_list which) {
    static qt_vector<QObject> application_settings;
    static qt_vector<QObject> curve_viewer_settings;
    static qt_vector<QObject> pdf_settings;
    switch (which) {
        case fallback_list::application_settings:
            return &application_settings;
        case fallback_list::curve_viewer_settings:
            return &curve_viewer_settings;
        case fallback_list::pdf_settings:
            return &pdf_settings;
    }
    return &application_settings;
}

}  // namespace vyk3_qml_cpp
