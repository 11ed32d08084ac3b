/*
 * Maps a curve's name to a colour in three steps. Names with a numbered prefix take the palette
 * entry of their number. Other names listed in a table built once at startup take that table's
 * fixed colour. Any remaining name takes the palette entry of its first word read as a number, so
 * an unlisted name without a leading number always gets entry 0.
 */
#include "bridge/graphs/curve_color.h"

#include <array>

#include <QDebug>
#include <QHash>
#include <QStringList>

namespace vyk3_qml_cpp {
namespace {

// Built while the program starts, before any thread can ask.
const QHash<QString, QColor> named_colors = [] {
    QHash<QString, QColor> table;
    // Every name in a group gets the same colour; a name added twice keeps the later colour, since
    // QHash::insert replaces the earlier value.
    const auto add = [&](std::initializer_list<const char*> names, const char* color) {
        for (const char* name : names) table.insert(QString::fromLatin1(name), QColor(QString::fromLatin1(color)));
    };
    add({"Target"}, "#111111");
    add({"Subwoofers Target", "Fronts Target", "Subwoofer 1 Target", "Subwoofer 2 Target"}, "#000000");
    add({"Result"}, "#BC8F8F");
    add({"EQ Curve"}, "#008000");
    add({"Combined Measurement"}, "#FF1111");
    add({"Measurement"}, "#FF2222");
    add({"Measurement 1"}, "#FF3333");
    add({"Measurement 2"}, "#FF4444");
    add({"Measurement 3"}, "#FF5555");
    add({"Bass Managed Measurement"}, "#800080");
    add({"Bass Managed Measurement 1"}, "#9932CC");
    add({"Bass Managed Measurement 2"}, "#9370DB");
    add({"Bass Managed Measurement 3"}, "#EE82EE");
    add({"Front Left", "Left", "Left Wide"}, "#0000FF");
    add({"Front Right", "Right", "Right Wide"}, "#FF0000");
    add({"Center"}, "#008000");
    add({"Surround Left"}, "#00FFFF");
    add({"Surround Right"}, "#CD5C5C");
    add({"Back Left"}, "#00008B");
    add({"Back Right"}, "#FFA500");
    add({"Height 1 Left"}, "#90EE90");
    add({"Height 1 Right"}, "#DC143C");
    add({"Height 2 Left", "Height 3 Left"}, "#87CEEB");
    add({"Height 2 Right", "Height 3 Right"}, "#FF69B4");
    add({"Subwoofer Left", "Subwoofer 1", "Subwoofer 3", "Left Woofer", "Subwoofer"}, "#A52A2A");
    add({"Subwoofer Right", "Subwoofer 2", "Subwoofer 4", "Right Woofer"}, "#DAA520");
    add({"Limit High"}, "#008000");
    add({"Limit Low"}, "#90EE90");
    add({"DUT"}, "#DC143C");
    add({"32 kHz"}, "#11FFFF");
    add({"44.1 kHz"}, "#22FFFF");
    add({"48 kHz"}, "#33FFFF");
    add({"64 kHz"}, "#44FFFF");
    add({"88.2 kHz"}, "#55FFFF");
    add({"96 kHz"}, "#66FFFF");
    add({"128 kHz"}, "#77FFFF");
    add({"176.4 kHz"}, "#88FFFF");
    add({"192 kHz"}, "#99FFFF");
    return table;
}();

// An unsigned decimal number, 0 when the text is not one.
unsigned number_or_zero(const QString& text) {
    bool ok = false;
    // Only an unsigned decimal is accepted; on failure ok is false and the caller gets 0 instead
    // of the parsed value.
    const unsigned n = text.toUInt(&ok, 10);
    return ok ? n : 0;
}

}  // namespace

QColor indexed_curve_color(unsigned n) {
    static const std::array<QColor, 11> palette{
        QColor(191, 83, 38), QColor(189, 38, 191), QColor(38, 56, 191),  QColor(38, 191, 161),
        QColor(104, 191, 38), QColor(191, 191, 38), QColor(191, 128, 38), QColor(191, 38, 38),
        QColor(105, 38, 191), QColor(38, 137, 191), QColor(38, 191, 38)};
    // The index wraps for any n: n = 14 gives index 3, the same colour as n = 3.
    return palette[n % palette.size()];
}

QColor curve_color(const QString& name) {
    // Numbered curves ("Position 3", "Result 14") take the palette entry of their number.
    for (const char* prefix : {"Curve", "Position", "Reference", "Result "}) {
        // The prefix test is case-sensitive and comes before the table lookup, so "Result 14"
        // takes palette entry 3 rather than the named "Result" colour, while plain "Result" lacks
        // the trailing space and falls through to the table.
        if (name.startsWith(QLatin1String(prefix), Qt::CaseSensitive)) {
            const QStringList parts = name.split(QLatin1Char(' '));
            // A prefixed name without a space, such as "Position" or "Curve3", splits into one
            // part and gets the fixed fallback colour.
            if (parts.size() < 2) {
                qDebug() << "Error: unable to get index for color";
                return QColor(4, 114, 232);
            }
            // The second space-separated word is the index; a word that is not a number, as in
            // "Reference Left", gives entry 0.
            return indexed_curve_color(number_or_zero(parts.at(1)));
        }
    }
    const auto hit = named_colors.constFind(name);
    if (hit != named_colors.constEnd()) return *hit;
    // Unlisted names use their first word as the number: "7 Foo" gives entry 7, while "Foo" gives
    // entry 0.
    return indexed_curve_color(number_or_zero(name.section(QLatin1Char(' '), 0, 0)));
}

}  // namespace vyk3_qml_cpp
