#pragma once

#include <QStringList>

namespace vyk3_qml_cpp {

/// The module every document of the main window imports.
inline constexpr const char* back_end_uri = "com.back_end_uri";

// Registration of the native types the documents name. Nothing registered can
// be created from QML: the native side makes every object and hands it over
// through a property. Each call registers one group; the back end's creator
// runs them in this order before the first document is loaded.
void register_qml_enumerations();
void register_qml_back_end_types();
void register_qml_screen_types();
void register_qml_window_types();
void register_qml_widget_types();

/// All five groups, in order.
void register_qml_types();

/// The QML names registered in "com.back_end_uri" so far, in the order of
/// their first registration.
QStringList registered_qml_names();

}  // namespace vyk3_qml_cpp
