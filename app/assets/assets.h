#pragma once

namespace vyk3_qml_cpp {

/// Makes the resources made at build time reachable: the compiled
/// translations (":/translations/vyk3_<code>.qm") and the pictures rendered
/// from our SVG drawings (":/imgs/launcher.png", ":/imgs/backgrounds/...").
void init_program_assets();

}  // namespace vyk3_qml_cpp
