#include "bridge/widgets/save_destination.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

QString with_default_suffix(const QString& path, const QString& suffix) {
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) return path;
    if (name.endsWith(QLatin1Char('.'))) return path + suffix;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QStringView after = QStringView(name).mid(dot + 1);
    const bool has_extension =
        dot > 0 && std::none_of(after.begin(), after.end(), [](QChar c) { return c.isSpace(); });
    return has_extension ? path : path + QLatin1Char('.') + suffix;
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
