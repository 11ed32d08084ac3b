#pragma once

#include <QByteArray>

namespace vyk3_qml_cpp {

/// `document`, a PDF as Qt's PDF writer writes it, with the text a reader
/// copies or searches holding the ideographs that were painted.
///
/// The writer tells a reader which character each glyph of an embedded font
/// stands for (the font's ToUnicode map) and takes for it the lowest character
/// the font draws with that glyph. The CJK fonts draw a radical and the
/// ideograph of the same form (U+2F49 and U+6708, 月) with one glyph, so every
/// such ideograph would be copied as its radical, though it prints right. Each
/// radical the writer gave a glyph becomes the lowest character outside the
/// radical blocks that the same font draws with it, which is what the writer
/// would have taken from a font without radicals. A document not as expected,
/// or whose font is not found among the system's fonts, comes back unchanged
/// (as do the glyphs concerned).
QByteArray with_ideographs_in_text_layer(const QByteArray& document);

}  // namespace vyk3_qml_cpp
