#include "bridge/shell/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyk3_qml_cpp {

QUrl dialog_start_folder(const QUrl& wanted) {
    if (wanted.isLocalFile() && QFileInfo(wanted.toLocalFile()).isDir()) return wanted;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return QUrl::fromLocalFile(documents);
    return QUrl::fromLocalFile(QDir::homePath());
}

}  // namespace vyk3_qml_cpp
