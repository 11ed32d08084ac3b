#pragma once

namespace vyk3_qml_cpp {

/// Makes the program's resources (":/views", ":/style", ":/imgs", ":/fonts")
/// reachable. Call it once before loading a document; repeating it is harmless.
void init_qml_resources();

/// Adds the nine weights of the application's typeface (family "Inter") from
/// ":/fonts" to the font database, after init_qml_resources(). Returns how
/// many were added; each failure goes to the warning stream. Needs a
/// QGuiApplication.
int load_application_fonts();

}  // namespace vyk3_qml_cpp
