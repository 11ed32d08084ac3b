#include "bridge/shell/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyk3_qml_cpp {

QUrl dialog_start_folder(const QUrl& wanted) {
    if (wanted.isLocalFile()) {
        // A folder since removed, or one a dialog was given that never
        // existed (the folder of a file typed as "Projects/Report.pdf"):
        // the nearest folder above it, where the user was. The root alone
        // says nothing of that.
        QString path = QDir::cleanPath(wanted.toLocalFile());
        while (path.size() > 1) {
            if (QFileInfo(path).isDir()) return QUrl::fromLocalFile(path);
            const int slash = path.lastIndexOf(QLatin1Char('/'));
            if (slash <= 0) break;
            path.truncate(slash);
        }
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return QUrl::fromLocalFile(documents);
    return QUrl::fromLocalFile(QDir::homePath());
}

}  // namespace vyk3_qml_cpp
