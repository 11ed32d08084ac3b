#pragma once

#include <QUrl>

namespace vyk3_qml_cpp {

/// The folder a file dialog starts in: `wanted` (the folder last used) while
/// it is a folder on this machine, else the nearest folder above it that is
/// (other than the root), else the user's documents folder, else the home
/// folder. A dialog handed a folder that does not exist starts in the
/// program's working folder instead, which the user never chose.
QUrl dialog_start_folder(const QUrl& wanted);

}  // namespace vyk3_qml_cpp
