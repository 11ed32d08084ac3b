#include "bridge/widgets/save_destination.h"

#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

QString with_default_suffix(const QString& path, const QString& suffix) {
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) return path;
    // Any other ending is part of the name ("Wohnzimmer 1.5", "Room.v2"):
    // a file without the program's own ending would not be listed where the
    // program looks for its files.
    if (name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)) return path;
    return name.endsWith(QLatin1Char('.')) ? path + suffix : path + QLatin1Char('.') + suffix;
}

void confirm_save_destination(qprompt* prompt, const QUrl& chosen, const QString& suffix,
                              std::function<void(const QUrl& file)> write, std::function<void()> declined) {
    const QString given = chosen.toLocalFile();
    const QString path = with_default_suffix(given, suffix);
    if (!chosen.isLocalFile() || path == given) {
        write(chosen);
        return;
    }
    const QUrl file = QUrl::fromLocalFile(path);
    if (!QFileInfo::exists(path)) {
        write(file);
        return;
    }
    if (prompt == nullptr) {
        if (declined) declined();
        return;
    }
    prompt->show(
        SaveDestinationTr::tr("Replace File"),
        SaveDestinationTr::tr("The file %1 already exists. Do you want to replace it?").arg(QDir::toNativeSeparators(path)),
        SaveDestinationTr::tr("Yes"),
        [prompt, file, write = std::move(write)]() {
            QMetaObject::invokeMethod(prompt, [file, write]() { write(file); }, Qt::QueuedConnection);
        },
        SaveDestinationTr::tr("No"),
        [declined = std::move(declined)]() {
            if (declined) declined();
        },
        QString(), [] {});
}

}  // namespace vyk3_qml_cpp
