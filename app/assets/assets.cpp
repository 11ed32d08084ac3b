#include "assets/assets.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void init_vyk_assets() {
    Q_INIT_RESOURCE(vyk_translations);
    Q_INIT_RESOURCE(vyk_rendered);
}

namespace vyk3_qml_cpp {

void init_program_assets() { init_vyk_assets(); }

}  // namespace vyk3_qml_cpp
