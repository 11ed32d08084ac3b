/*
 * Turns the path a save dialog accepted into the file to write, then either writes it, refuses it
 * or asks before writing. with_default_suffix trims trailing blanks and appends the program's
 * ending. names_a_file checks what that leaves in front of the ending. confirm_save_destination
 * chains the two. It refuses a nameless file through the prompt's OK, and writes at once when the
 * path is unchanged or the suffixed file is new. It asks only when adding the suffix led to a file
 * that already exists.
 */
#include "bridge/widgets/save_destination.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

namespace {

// A dialog keeps what was typed, blanks at the end included: "Room.vyk3 "
// would become "Room.vyk3 .vyk3".
QString without_trailing_blanks(const QString& path) {
    // Scans back from the end past every whitespace character; an all-blank path gives an empty
    // string.
    int end = static_cast<int>(path.size());
    while (end > 0 && path[end - 1].isSpace()) --end;
    return path.left(end);
}

// The file name `path` ends with; "." and ".." are names here too.
QString file_name(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace

QString with_default_suffix(const QString& chosen, const QString& suffix) {
    const QString path = without_trailing_blanks(chosen);
    const QString name = file_name(path);
    // An empty name (empty path or one ending in "/") comes back unchanged, with no suffix added.
    if (name.isEmpty()) return path;
    // Any other ending is part of the name ("Wohnzimmer 1.5", "Room.v2"):
    // a file without the program's own ending would not be listed where the
    // program looks for its files.
    if (name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)) return path;
    // "room." gets only the suffix; "room" gets "." plus the suffix, so both give "room.vyk3".
    return name.endsWith(QLatin1Char('.')) ? path + suffix : path + QLatin1Char('.') + suffix;
}

bool names_a_file(const QString& path, const QString& suffix) {
    const QString name = file_name(with_default_suffix(path, suffix));
    // Strips ".suffix", whose length is the same whatever its case. For example, "Room" becomes
    // "Room.vyk3" (9 characters), and left(9 - 4 - 1) gives "Room". ".." becomes "..vyk3", and
    // left(1) gives ".", which has only dots and is refused. An empty name gives a negative count;
    // QString::left then returns the whole, empty string, which is refused too.
    const QString stem = name.left(name.size() - suffix.size() - 1);
    return std::any_of(stem.begin(), stem.end(), [](QChar c) { return c != QLatin1Char('.') && !c.isSpace(); });
}

void confirm_save_destination(qprompt* prompt, const QUrl& chosen, const QString& suffix,
                              std::function<void(const QUrl& file)> write, std::function<void()> declined) {
    const QString given = chosen.toLocalFile();
    // Only local files are checked; other URLs pass straight on to write.
    if (chosen.isLocalFile() && !names_a_file(given, suffix)) {
        if (prompt == nullptr) {
            if (declined) declined();
            return;
        }
        prompt->show_ok(SaveDestinationTr::tr("Invalid File Name"),
                        SaveDestinationTr::tr("Please enter a name for the file: a name needs more than blanks and "
                                              "dots before \"%1\".")
                            .arg(QLatin1Char('.') + suffix),
                        [declined = std::move(declined)]() {
                            // declined may be empty, so it is tested before the call.
                            if (declined) declined();
                        });
        return;
    }
    const QString path = with_default_suffix(given, suffix);
    // An unchanged path is the file the dialog itself asked about, so no second question is
    // needed.
    if (!chosen.isLocalFile() || path == given) {
        write(chosen);
        return;
    }
    const QUrl file = QUrl::fromLocalFile(path);
    if (!QFileInfo::exists(path)) {
        write(file);
        return;
    }
    // Without a prompt there is no way to ask, so the existing file is left alone.
    if (prompt == nullptr) {
        if (declined) declined();
        return;
    }
    prompt->show(
        SaveDestinationTr::tr("Replace File"),
        SaveDestinationTr::tr("The file %1 already exists. Do you want to replace it?").arg(QDir::toNativeSeparators(path)),
        SaveDestinationTr::tr("Yes"),
        [prompt, file, write = std::move(write)]() {
            // Queued so that write runs after the click handler's close(). Otherwise a prompt
            // shown by write would be closed along with this one.
            QMetaObject::invokeMethod(prompt, [file, write]() { write(file); }, Qt::QueuedConnection);
        },
        SaveDestinationTr::tr("No"),
        [declined = std::move(declined)]() {
            if (declined) declined();
        },
        QString(), [] {});
}

}  // namespace vyk3_qml_cpp
