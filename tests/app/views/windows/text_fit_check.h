#pragma once

#include <QStringList>

class QQuickItem;

namespace vyk::testing::quick {

/// The shown texts under `root` that a user cannot read whole: a text item
/// (a Text or Label, or a TextEdit) that is elided or cut at its last line, that
/// runs past its own box, past an edge of an ancestor that clips it (below its
/// bottom or above its top only where no view from the text up to that
/// ancestor scrolls on there), or under a scroll bar of a view it lies in. A text item named in
/// `may_shorten` (its objectName) may be cut when a tool tip on it or on an
/// item around it carries its whole text. Each finding reads
/// "`where`: <item path> "<text>" <what>", the text on one line and a long
/// one by its start.
QStringList cut_texts(QQuickItem* root, const QString& where, const QStringList& may_shorten);

}  // namespace vyk::testing::quick
