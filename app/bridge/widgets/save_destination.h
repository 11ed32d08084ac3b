#pragma once

#include <functional>

#include <QCoreApplication>
#include <QString>
#include <QUrl>

namespace vyk3_qml_cpp {

class qprompt;

/// Translation context of the question before a save replaces a file.
class SaveDestinationTr {
    Q_DECLARE_TR_FUNCTIONS(vyk3_qml_cpp::SaveDestinationTr)
};

/// `path` without blanks at its end, with "." and `suffix` added unless its
/// file name ends with them already (in any case): "Wohnzimmer Müller"
/// becomes "Wohnzimmer Müller.vyk3", "Wohnzimmer 1.5" becomes "Wohnzimmer
/// 1.5.vyk3", "room.VYK3" stays, "room." becomes "room.vyk3" and "room.vyk3 "
/// becomes "room.vyk3".
QString with_default_suffix(const QString& path, const QString& suffix);

/// Whether the file name of `path` (as with_default_suffix makes it) has
/// something besides blanks and dots before its ".suffix": ".vyk3", ".." or a
/// name of blanks would be a hidden file listed without a name, or no file.
bool names_a_file(const QString& path, const QString& suffix);

/// Hands the local file a save dialog accepted to `write`, with the default
/// suffix added (with_default_suffix); anything but a local file goes as it
/// is. A name that names no file (names_a_file) is refused: `prompt` says why
/// and its "OK" runs `declined`. The dialog asked before replacing the file
/// it was given, not the one the suffix names: when that one exists, `prompt`
/// asks first. "Yes" runs `write` once the question has gone (so that a
/// message `write` shows stays), "No" runs `declined`. Without a prompt such
/// a file is never replaced.
void confirm_save_destination(qprompt* prompt, const QUrl& chosen, const QString& suffix,
                              std::function<void(const QUrl& file)> write, std::function<void()> declined);

}  // namespace vyk3_qml_cpp
