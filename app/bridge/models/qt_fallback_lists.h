#pragma once

#include "bridge/models/qt_vector.h"

namespace vyk3_qml_cpp {

/// The settings lists that exist only part of the time: the application
/// preferences, the curve viewer's options and the PDF report's options.
enum class fallback_list { application_settings, curve_viewer_settings, pdf_settings };

/// An empty list of settings rows that its owner returns while the real list
/// does not exist, so QML never receives a null model (a null model would
/// break every binding to its count). One per kind, without parent, for the
/// whole run; never fill it.
qt_vector_base* empty_settings_list(fallback_list which);

}  // namespace vyk3_qml_cpp
