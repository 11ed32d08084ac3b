#include "bridge/report/pdf_text_layer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

// Qt's PDF writer embeds each font as a Type0 font with a ToUnicode stream,
// written uncompressed with a direct /Length, and one cross-reference table
// of fixed-width entries. The map is read and corrected in that form; the
// objects after a corrected map move, and their table entries with them.

namespace vyk3_qml_cpp {
namespace {

/// The Kangxi radicals (U+2F00-U+2FDF) and the CJK radicals supplement
/// (U+2E80-U+2EFF) that precedes them.
constexpr uint first_radical = 0x2E80;
constexpr uint last_radical = 0x2FDF;

bool is_radical(uint c) { return c >= first_radical && c <= last_radical; }

/// The font's PostScript name (its 'name' table's entry 6), which the PDF
/// writer names the embedded font by.
QByteArray postscript_name(const QRawFont& font) {
    const QByteArray table = font.fontTable("name");
    const auto u16 = [&table](int at) {
        return at >= 0 && at + 2 <= table.size() ? (uchar(table[at]) << 8) | uchar(table[at + 1]) : -1;
    };
    const int count = u16(2);
    const int strings = u16(4);
    for (int i = 0; i < count; ++i) {
        const int record = 6 + 12 * i;
        const int platform = u16(record);
        const int length = u16(record + 8);
        const int offset = u16(record + 10);
        if (u16(record + 6) != 6 || length < 0 || offset < 0) continue;
        const QByteArray bytes = table.mid(strings + offset, length);
        if (bytes.size() != length) continue;
        if (platform == 1) return bytes;  // Macintosh: single bytes
        QByteArray ascii;                 // Unicode and Windows: UTF-16BE
        for (int k = 1; k < bytes.size(); k += 2) ascii += bytes[k];
        return ascii;
    }
    return {};
}

/// The installed CJK font of that PostScript name.
std::optional<QRawFont> font_named(const QByteArray& name) {
    const QFontDatabase database;
    QStringList families;
    for (const auto system : {QFontDatabase::SimplifiedChinese, QFontDatabase::TraditionalChinese,
                              QFontDatabase::Japanese, QFontDatabase::Korean}) {
        for (const QString& family : database.families(system)) {
            if (!families.contains(family)) families << family;
        }
    }
    for (const QString& family : families) {
        for (const QString& style : database.styles(family)) {
            const QRawFont font = QRawFont::fromFont(database.font(family, style, 12));
            if (font.isValid() && postscript_name(font) == name) return font;
        }
    }
    return std::nullopt;
}

/// For each radical that `font` draws with the glyph of another character,
/// the lowest such character outside the radical blocks.
std::map<uint, uint> ideographs_of_radicals(const QRawFont& font) {
    QString radicals;
    for (uint c = first_radical; c <= last_radical; ++c) radicals += QChar(c);
    QString others;
    for (uint c = 1; c < 0x10000; ++c) {
        if (!is_radical(c) && !QChar::isSurrogate(c)) others += QChar(c);
    }
    const QVector<quint32> radical_glyphs = font.glyphIndexesForString(radicals);
    const QVector<quint32> other_glyphs = font.glyphIndexesForString(others);
    std::map<uint, uint> ideographs;
    if (radical_glyphs.size() != radicals.size() || other_glyphs.size() != others.size()) return ideographs;
    std::map<quint32, uint> lowest;
    for (const quint32 glyph : radical_glyphs) {
        if (glyph != 0) lowest.emplace(glyph, 0);
    }
    for (int i = 0; i < others.size(); ++i) {
        const auto it = lowest.find(other_glyphs[i]);
        if (it != lowest.end() && it->second == 0) it->second = others[i].unicode();
    }
    for (int i = 0; i < radicals.size(); ++i) {
        const auto it = lowest.find(radical_glyphs[i]);
        if (it != lowest.end() && it->second != 0) ideographs.emplace(radicals[i].unicode(), it->second);
    }
    return ideographs;
}

QByteArray hex4(uint code) { return QByteArray::number(code, 16).toUpper().rightJustified(4, '0'); }

/// `cmap` with each radical it maps a glyph to replaced by `ideograph`'s
/// answer (0: keep it); empty when nothing changes. The writer maps glyphs in
/// ranges, `<first> <last> <code of first>` or `<first> <last> [<code> ...]`;
/// a changed range is written as a list.
QByteArray corrected_cmap(const QByteArray& cmap, const std::function<uint(uint)>& ideograph) {
    static const QRegularExpression range(QStringLiteral(
        R"(^<([0-9A-Fa-f]{4})> <([0-9A-Fa-f]{4})> (?:<([0-9A-Fa-f]{4})>|\[((?:\s*<[0-9A-Fa-f]{4}>)*)\s*\])$)"));
    static const QRegularExpression code(QStringLiteral("<([0-9A-Fa-f]{4})>"));
    QList<QByteArray> lines = cmap.split('\n');
    bool in_ranges = false;
    bool changed = false;
    for (QByteArray& line : lines) {
        if (line.endsWith("beginbfrange")) in_ranges = true;
        if (line == "endbfrange") in_ranges = false;
        if (!in_ranges) continue;
        const QRegularExpressionMatch m = range.match(QString::fromLatin1(line));
        if (!m.hasMatch()) continue;
        const uint first = m.captured(1).toUInt(nullptr, 16);
        const uint last = m.captured(2).toUInt(nullptr, 16);
        if (last < first) continue;
        std::vector<uint> codes;
        if (!m.captured(3).isEmpty()) {
            const uint base = m.captured(3).toUInt(nullptr, 16);
            for (uint glyph = first; glyph <= last; ++glyph) codes.push_back(base + (glyph - first));
        } else {
            for (auto it = code.globalMatch(m.captured(4)); it.hasNext();) {
                codes.push_back(it.next().captured(1).toUInt(nullptr, 16));
            }
        }
        bool line_changed = false;
        for (uint& c : codes) {
            const uint replacement = is_radical(c) ? ideograph(c) : 0;
            if (replacement == 0 || replacement > 0xFFFF) continue;
            c = replacement;
            line_changed = true;
        }
        if (!line_changed) continue;
        QByteArray written = line.left(14) + "[";
        for (const uint c : codes) written += "<" + hex4(c) + "> ";
        line = written + "]";
        changed = true;
    }
    return changed ? lines.join('\n') : QByteArray();
}

struct edit {
    int at;
    int length;
    QByteArray text;
};

}  // namespace

QByteArray with_ideographs_in_text_layer(const QByteArray& document) {
    // The cross-reference table: "xref", "0 <count>", then one entry of 20
    // bytes per object, "<offset, 10 digits> <generation> n".
    const int startxref = document.lastIndexOf("startxref\n");
    if (startxref < 0) return document;
    const int number_at = startxref + int(sizeof("startxref\n")) - 1;
    const int number_end = document.indexOf('\n', number_at);
    if (number_end < 0) return document;
    bool ok = false;
    const int xref = document.mid(number_at, number_end - number_at).trimmed().toInt(&ok);
    if (!ok || !document.mid(xref).startsWith("xref\n0 ")) return document;
    const int count_at = xref + 7;
    const int entries_at = document.indexOf('\n', count_at) + 1;
    const int count = document.mid(count_at, entries_at - 1 - count_at).trimmed().toInt(&ok);
    // One section of entries, then the trailer: a table of more sections
    // would hold objects this one does not move.
    if (!ok || entries_at <= 0 || count < 0 || count > (document.size() - entries_at) / 20 ||
        document.mid(entries_at + 20 * count, 8) != "trailer\n") return document;
    // Each entry in use must find its object: the objects are moved by
    // where the table says they start.
    std::map<int, int> offsets;
    for (int i = 0; i < count; ++i) {
        const QByteArray entry = document.mid(entries_at + 20 * i, 20);
        if (entry.at(17) != 'n') continue;
        const int offset = entry.left(10).toInt(&ok);
        const QByteArray object_head = QByteArray::number(i) + " 0 obj\n";
        if (!ok || offset < 0 || offset >= xref || document.mid(offset, object_head.size()) != object_head) {
            return document;
        }
        offsets.emplace(i, offset);
    }

    static const QRegularExpression type0(
        QStringLiteral(R"(/Subtype /Type0\n/BaseFont /(\S+)\n[\s\S]*/ToUnicode (\d+) 0 R)"));
    static const QRegularExpression stream_head(QStringLiteral(R"(^(\d+) 0 obj\n<< /Length (\d+) >>\nstream\n)"));
    std::vector<edit> edits;
    std::map<QByteArray, std::map<uint, uint>> fonts;
    for (const auto& [number, offset] : offsets) {
        // A font's dictionary, not a stream: read up to its end.
        const QByteArray font_head = QByteArray::number(number) + " 0 obj\n<< /Type /Font\n";
        if (document.mid(offset, font_head.size()) != font_head) continue;
        const int end = document.indexOf("endobj", offset);
        if (end < 0) continue;
        const QByteArray dictionary = document.mid(offset, end - offset);
        const QRegularExpressionMatch font = type0.match(QString::fromLatin1(dictionary));
        if (!font.hasMatch()) continue;
        const int map_number = font.captured(2).toInt();
        const auto map_offset = offsets.find(map_number);
        // A map two fonts share is corrected once.
        if (map_offset == offsets.end() ||
            std::any_of(edits.begin(), edits.end(), [&](const edit& e) { return e.at == map_offset->second; })) {
            continue;
        }
        const QRegularExpressionMatch head =
            stream_head.match(QString::fromLatin1(document.mid(map_offset->second, 64)));
        if (!head.hasMatch() || head.captured(1).toInt() != map_number) continue;
        const int content_at = map_offset->second + head.capturedLength();
        const int length = head.captured(2).toInt();
        if (document.mid(content_at + length, 10) != "\nendstream") continue;
        const QByteArray cmap = document.mid(content_at, length);

        const QByteArray name = font.captured(1).toLatin1();
        const auto ideograph = [&](uint radical) -> uint {
            auto known = fonts.find(name);
            if (known == fonts.end()) {
                const std::optional<QRawFont> raw = font_named(name);
                known = fonts.emplace(name, raw ? ideographs_of_radicals(*raw) : std::map<uint, uint>()).first;
            }
            const auto it = known->second.find(radical);
            return it == known->second.end() ? 0 : it->second;
        };
        const QByteArray corrected = corrected_cmap(cmap, ideograph);
        if (corrected.isEmpty()) continue;
        edits.push_back({map_offset->second, head.capturedLength() + length,
                         QByteArray::number(map_number) + " 0 obj\n<< /Length " +
                             QByteArray::number(corrected.size()) + " >>\nstream\n" + corrected});
    }
    if (edits.empty()) return document;

    std::sort(edits.begin(), edits.end(), [](const edit& a, const edit& b) { return a.at < b.at; });
    // An object or the table inside a corrected map would be written over.
    const auto inside_a_map = [&edits](int offset) {
        return std::any_of(edits.begin(), edits.end(),
                           [offset](const edit& e) { return offset > e.at && offset < e.at + e.length; });
    };
    if (inside_a_map(xref)) return document;
    for (const auto& object : offsets) {
        if (inside_a_map(object.second)) return document;
    }
    // An object moves by the change of every map before it in the document
    // as written, each counted at its own place there.
    const auto moved = [&edits](int offset) {
        int shift = 0;
        for (const edit& e : edits) {
            if (e.at < offset) shift += e.text.size() - e.length;
        }
        return offset + shift;
    };
    const auto ten_digits = [](int offset) { return QByteArray::number(offset).rightJustified(10, '0'); };
    std::vector<edit> table;
    for (const auto& [number, offset] : offsets) {
        table.push_back({entries_at + 20 * number, 10, ten_digits(moved(offset))});
    }
    table.push_back({number_at, number_end - number_at, QByteArray::number(moved(xref))});
    edits.insert(edits.end(), table.begin(), table.end());
    // The edits are written in order, each after the end of the one before.
    for (std::size_t i = 1; i < edits.size(); ++i) {
        if (edits[i].at < edits[i - 1].at + edits[i - 1].length) return document;
    }

    QByteArray written;
    written.reserve(document.size() + 1024);
    int from = 0;
    for (const edit& e : edits) {
        written += document.mid(from, e.at - from);
        written += e.text;
        from = e.at + e.length;
    }
    written += document.mid(from);
    return written;
}

}  // namespace vyk3_qml_cpp
