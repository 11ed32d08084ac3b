// What a reader copies or searches in a report: the program's own text, also
// where the CJK fonts draw an ideograph and a radical with one glyph.
#include "report_fixture.h"
#include "program_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include "bridge/report/pdf_controller.h"
#include "bridge/report/pdf_text_layer.h"
#include "bridge/shell/context.h"

using namespace vyk3_qml_cpp;
using namespace report_fixture;

namespace {

bool is_radical(QChar c) { return c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF; }

/// The radicals of `text` (Kangxi radicals and the CJK radicals supplement).
QString radicals_of(const QString& text) {
    QString found;
    for (const QChar c : text) {
        if (is_radical(c)) found += c;
    }
    return found;
}

QString without_blanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

QString text_layer(const QString& pdf) {
    return run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
}

/// A one-page document of `text` in `family`, as Qt's PDF writer writes it.
QByteArray painted(const QString& family, const QString& text) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.setFont(QFont(family, 12));
        painter.drawText(QPointF(100, 200), text);
    }
    return buffer.data();
}

QString saved(const QByteArray& document, const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(document);
    return path;
}

/// The ideographs of the Kangxi radicals `first` to `last` (each radical's
/// compatibility form): the CJK fonts draw each with its radical's glyph, and
/// the writer names a run of them as one range of consecutive radicals.
QString ideographs_of_radicals(uint first, uint last) {
    QString text;
    for (uint c = first; c <= last; ++c) text += QString(QChar(c)).normalized(QString::NormalizationForm_KC);
    return text;
}

/// A one-page document with a line in the Japanese and a line in the Chinese
/// font: two embedded fonts, each with a map of its own, in the order the
/// writer chooses.
QByteArray painted_in_two_fonts(const QString& japanese, const QString& chinese) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 8));
        painter.drawText(QPointF(100, 200), japanese);
        painter.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 8));
        painter.drawText(QPointF(100, 1000), chinese);
    }
    return buffer.data();
}

/// Where the map of the font `base_font` lies in `document`.
struct map_place {
    int length_at = -1;  // the digits of its /Length
    int length_end = -1;
    int content_at = -1;
    int length = 0;
};

map_place map_of(const QByteArray& document, const QString& base_font) {
    const QRegularExpression font(QStringLiteral("/Subtype /Type0\n/BaseFont /%1\n[^>]*/ToUnicode (\\d+) 0 R")
                                      .arg(QRegularExpression::escape(base_font)));
    // All of it: the QByteArray form would stop at the first zero byte.
    const QRegularExpressionMatch m = font.match(QString::fromLatin1(document.constData(), document.size()));
    if (!m.hasMatch()) return {};
    const QByteArray head = "\n" + m.captured(1).toLatin1() + " 0 obj\n<< /Length ";
    map_place place;
    place.length_at = document.indexOf(head) + head.size();
    place.length_end = document.indexOf(" >>\nstream\n", place.length_at);
    place.content_at = place.length_end + 11;
    place.length = document.mid(place.length_at, place.length_end - place.length_at).toInt();
    return place;
}

QByteArray map_content(const QByteArray& document, const QString& base_font) {
    const map_place place = map_of(document, base_font);
    return place.length_at < 0 ? QByteArray() : document.mid(place.content_at, place.length);
}

/// How the map of `base_font` differs between `before` and `after`.
std::string map_change(const QByteArray& before, const QByteArray& after, const QString& base_font) {
    const QByteArray was = map_content(before, base_font);
    const QByteArray is = map_content(after, base_font);
    if (was.isEmpty() || is.isEmpty()) return "missing";
    if (is.size() > was.size()) return "grows";
    if (is.size() < was.size()) return "shrinks";
    return is == was ? "none" : "same size";
}

/// `document` with its cross-reference table and startxref written anew from
/// where each object and the table now start.
QByteArray with_table_made_anew(QByteArray document) {
    const int xref = document.lastIndexOf("\nxref\n0 ") + 1;
    const int entries = document.indexOf('\n', xref + 5) + 1;
    const int count = document.mid(xref + 7, entries - 1 - xref - 7).trimmed().toInt();
    for (int i = 1; i < count; ++i) {
        const int entry = entries + 20 * i;
        if (document.at(entry + 17) != 'n') continue;
        const int at = document.indexOf("\n" + QByteArray::number(i) + " 0 obj\n") + 1;
        document.replace(entry, 10, QByteArray::number(at).rightJustified(10, '0'));
    }
    const int number_at = document.lastIndexOf("startxref\n") + 10;
    const int number_end = document.indexOf('\n', number_at);
    return document.replace(number_at, number_end - number_at, QByteArray::number(xref));
}

/// `document` with `blanks` more blanks between the codes of the lists in the
/// map of `base_font` (which a writer may put there; the correction writes
/// one), a /Length to match and its table made anew.
QByteArray with_wider_lists(QByteArray document, const QString& base_font, int blanks) {
    if (blanks == 0) return document;
    const map_place place = map_of(document, base_font);
    if (place.length_at < 0) return document;
    QList<QByteArray> lines = document.mid(place.content_at, place.length).split('\n');
    for (QByteArray& line : lines) {
        const int list = line.indexOf('[');
        if (list >= 0) line = line.left(list) + line.mid(list).replace("> ", ">" + QByteArray(1 + blanks, ' '));
    }
    const QByteArray content = lines.join('\n');
    document.replace(place.content_at, place.length, content);
    document.replace(place.length_at, place.length_end - place.length_at, QByteArray::number(content.size()));
    return with_table_made_anew(document);
}

/// Which objects of `document`'s cross-reference table do not start where
/// the table says (a reader rebuilds a wrong table in silence).
std::string misplaced_objects(const QByteArray& document) {
    const int startxref = document.lastIndexOf("startxref\n");
    const int xref = document.mid(startxref + 10).split('\n').value(0).trimmed().toInt();
    const QList<QByteArray> lines = document.mid(xref).split('\n');
    if (lines.value(0) != "xref") return "no table at " + std::to_string(xref);
    const int count = lines.value(1).split(' ').value(1).toInt();
    std::string misplaced;
    for (int i = 0; i < count; ++i) {
        const QByteArray entry = lines.value(2 + i);
        if (!entry.contains(" n")) continue;
        if (!document.mid(entry.left(10).toInt()).startsWith(QByteArray::number(i) + " 0 obj\n")) {
            misplaced += " " + std::to_string(i);
        }
    }
    return misplaced;
}

}  // namespace

// Qt's writer names each glyph by the lowest character the font draws with
// it: here the radicals. The corrected document names the characters painted,
// in each font's own choice of ideograph (戸, U+6238, shares its glyph with a
// radical in the Japanese font), also for a run of glyphs written as one
// range of consecutive characters.
TEST(text_layer, holds_the_ideographs_painted_where_the_writer_named_radicals) {
    QTemporaryDir dir;
    const struct {
        const char* family;
        const char* text;
    } cases[] = {
        {"Noto Sans CJK JP", "2026年12月16日水曜日 用 一 大 小 心 音 戸"},
        {"Noto Sans CJK SC", "2026年12月16日星期三 车 马 鱼 页 长 见 西"},
        {"Noto Sans CJK SC", "一丨丶丿乙亅二亠人儿入八冂冖冫几 Inter"},
        {"Inter", "月 日 水 用 一 大 小 心 音"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QByteArray written = painted(QString::fromLatin1(c.family), text);
        ASSERT_FALSE(radicals_of(text_layer(saved(written, dir.filePath(QStringLiteral("as_written.pdf"))))).isEmpty())
            << "the writer names radicals for these glyphs";
        const QByteArray corrected = with_ideographs_in_text_layer(written);
        EXPECT_EQ(misplaced_objects(corrected), "");
        const QString layer = text_layer(saved(corrected, dir.filePath(QStringLiteral("corrected.pdf"))));
        EXPECT_EQ(layer.trimmed().toStdString(), text.toStdString());
    }
}

TEST(text_layer, leaves_a_document_without_radicals_as_it_is) {
    for (const char* text : {"Living Room 2026", "2026年 星期三 曜"}) {
        SCOPED_TRACE(text);
        const QByteArray written = painted(QStringLiteral("Inter"), QString::fromUtf8(text));
        EXPECT_EQ(with_ideographs_in_text_layer(written), written);
    }
}

// A corrected map may be longer or shorter than the writer's (a range of
// radicals becomes a longer list, a list with wide gaps a shorter one): each
// object after it moves by the change of every map before it, and only of
// those, also the objects between two maps and those shortly before the
// second. In every shape, in whichever order the writer put the two fonts,
// qpdf finds the corrected document sound, each entry of its table finds its
// object and its text layer holds the text painted.
TEST(text_layer, keeps_the_document_sound_whichever_maps_grow_or_shrink) {
    QTemporaryDir dir;
    const QString japanese = QStringLiteral("NotoSansCJKjp-Regular");
    const QString chinese = QStringLiteral("NotoSansCJKsc-Regular");
    const QString in_a_range = ideographs_of_radicals(0x2F00, 0x2F2C);  // rewritten longer
    const QString in_a_list = QString::fromUtf8("12\u670816\u65e5");    // rewritten at its size
    const QString without = QString::fromUtf8("\u5e74\u671f");           // left as it is
    const struct {
        const char* shape;
        QString japanese_text;
        int japanese_blanks;
        QString chinese_text;
        int chinese_blanks;
        const char* japanese_map;
        const char* chinese_map;
    } cases[] = {
        {"both maps grow", in_a_range, 0, in_a_range, 0, "grows", "grows"},
        {"both shrink, the Japanese more", in_a_list, 200, in_a_list, 10, "shrinks", "shrinks"},
        {"both shrink, the Chinese more", in_a_list, 10, in_a_list, 200, "shrinks", "shrinks"},
        {"the Japanese grows, the Chinese shrinks", in_a_range, 0, in_a_list, 200, "grows", "shrinks"},
        {"the Japanese shrinks, the Chinese grows", in_a_list, 200, in_a_range, 0, "shrinks", "grows"},
        {"one grows, one keeps its size", in_a_range, 0, in_a_list, 0, "grows", "same size"},
        {"one keeps its size, one grows", in_a_list, 0, in_a_range, 0, "same size", "grows"},
        {"only one grows", without, 0, in_a_range, 0, "none", "grows"},
        {"only one shrinks", in_a_list, 200, without, 0, "shrinks", "none"},
        {"both keep their sizes", in_a_list, 0, in_a_list, 0, "same size", "same size"},
        {"none changes", without, 0, without, 0, "none", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const QByteArray written =
            with_wider_lists(with_wider_lists(painted_in_two_fonts(c.japanese_text, c.chinese_text), japanese,
                                              c.japanese_blanks),
                             chinese, c.chinese_blanks);
        ASSERT_EQ(misplaced_objects(written), "");
        const QByteArray corrected = with_ideographs_in_text_layer(written);
        EXPECT_EQ(map_change(written, corrected, japanese), c.japanese_map);
        EXPECT_EQ(map_change(written, corrected, chinese), c.chinese_map);
        EXPECT_EQ(misplaced_objects(corrected), "");
        const QString path = saved(corrected, dir.filePath(QStringLiteral("corrected.pdf")));
        EXPECT_EQ(qpdf_findings(path), "");
        EXPECT_EQ(without_blanks(text_layer(path)).toStdString(),
                  without_blanks(c.japanese_text + c.chinese_text).toStdString());
    }
}

// What the correction cannot read whole comes back as it was, not worse.
TEST(text_layer, leaves_a_document_it_cannot_read_whole_as_it_is) {
    const QByteArray written =
        painted(QStringLiteral("Noto Sans CJK JP"), QString::fromUtf8("2026\u5e7412\u670816\u65e5"));
    ASSERT_FALSE(with_ideographs_in_text_layer(written) == written) << "the writer names radicals here";
    // The table's last entry in a section of its own, which the correction
    // would not move.
    const int xref = written.lastIndexOf("\nxref\n0 ") + 1;
    const int entries = written.indexOf('\n', xref) + 1;
    const int next = written.indexOf('\n', entries) + 1;
    const int count = written.mid(xref + 7, next - 1 - xref - 7).toInt();
    QByteArray two_sections = written;
    two_sections.insert(next + 20 * (count - 1), QByteArray::number(count - 1) + " 1\n");
    two_sections.replace(entries, next - entries, "0 " + QByteArray::number(count - 1) + "\n");
    // The table's last entry one byte past its object.
    QByteArray entry_off = written;
    const int last_entry = next + 20 * (count - 1);
    entry_off.replace(last_entry, 10,
                      QByteArray::number(written.mid(last_entry, 10).toInt() + 1).rightJustified(10, '0'));
    const struct {
        const char* what;
        QByteArray document;
    } cases[] = {
        {"its end cut after the table's place",
         written.left(written.indexOf('\n', written.lastIndexOf("startxref\n") + 10))},
        {"a table of two sections", two_sections},
        {"an entry that misses its object", entry_off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(with_ideographs_in_text_layer(c.document) == c.document);
    }
}

// Two fonts that name one map: the map is corrected once, every object is
// written once, and the table still finds each.
TEST(text_layer, corrects_a_map_two_fonts_share_once) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 12));
        painter.drawText(QPointF(100, 200), QString::fromUtf8("12\u670816\u65e5"));
        painter.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 12));
        painter.drawText(QPointF(100, 300), QString::fromUtf8("12\u670816\u65e5"));
    }
    QByteArray shared = buffer.data();
    QList<QByteArray> maps;
    for (int at = shared.indexOf("/ToUnicode "); at >= 0; at = shared.indexOf("/ToUnicode ", at + 1)) {
        maps << shared.mid(at + 11, shared.indexOf(' ', at + 11) - at - 11);
    }
    ASSERT_EQ(maps.size(), 2);
    ASSERT_EQ(maps[0].size(), maps[1].size()) << "the same length keeps the table right";
    shared.replace("/ToUnicode " + maps[1] + " 0 R", "/ToUnicode " + maps[0] + " 0 R");
    const QByteArray corrected = with_ideographs_in_text_layer(shared);
    EXPECT_EQ(corrected.count("endobj"), shared.count("endobj")) << "each object written once";
    EXPECT_EQ(misplaced_objects(corrected), "");
}

// A whole report in each language written in ideographs, made as the export
// window makes it: every text of its items and charts is in its text layer,
// and no radical.
TEST(report_text_layer, holds_the_programs_own_text_in_japanese_and_chinese) {
    QTemporaryDir dir;
    environment env;
    const vyk::file project = calculated_project(env);
    const auto dated = [] { return QDate(2026, 12, 16); };
    for (const vyk::language language : {vyk::language::japanese, vyk::language::chinese}) {
        SCOPED_TRACE(vyk::language_code_to_string(language));
        const program_language installed(language);
        context gui;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        {
            ExportToPDFThread thread(gui, project, &env.pool);
            thread.set_start_delay(std::chrono::milliseconds(0));
            thread.set_today(dated);
            thread.set_destination(QUrl::fromLocalFile(pdf));
            ASSERT_TRUE(run_to_end(thread));
            ASSERT_TRUE(thread.result().ok) << thread.result().error.toStdString();
        }
        pdf_controller writer(gui);
        writer.set_today(dated);
        QStringList texts;
        for (const auto& item : writer.make_report_items(project, {}, env.args(project), 680, 1009)) {
            if (const auto* text = dynamic_cast<const pdf_text*>(item.get())) texts << text->text();
            if (const auto* title = dynamic_cast<const pdf_title*>(item.get())) texts << title->text();
            if (const auto* graph = dynamic_cast<const pdf_graph*>(item.get())) {
                const QtCharts::QChart* chart = graph->view()->chart();
                texts << chart->title();
                for (const auto* series : chart->series()) texts << series->name();
                for (const auto* axis : chart->axes()) texts << axis->titleText();
            }
        }
        // The report's texts in this language do have ideographs that share
        // a glyph with a radical.
        ASSERT_TRUE(texts.join(QString()).contains(QStringLiteral("12\u670816\u65e5")))
            << texts.join('\n').toStdString();

        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(misplaced_objects(written.readAll()), "");
        const QString layer = text_layer(pdf);
        EXPECT_EQ(radicals_of(layer).toStdString(), "") << layer.toStdString();
        const QString searched = without_blanks(layer);
        for (const QString& text : texts) {
            EXPECT_TRUE(searched.contains(without_blanks(text))) << text.toStdString();
        }
    }
}

// A Japanese report whose names hold radicals, so that both CJK fonts' maps
// change size (the device named by the 45 radicals U+2F00-U+2F2C, the
// second profile by U+2FB3-U+2FBC), made as the export window makes it: qpdf
// finds it sound, each entry of its table finds its object and poppler reads
// it without a complaint.
TEST(report_text_layer, a_japanese_report_named_in_radicals_is_a_sound_document) {
    QTemporaryDir dir;
    environment env;
    vyk::file project = calculated_project(env);
    const auto radicals = [](uint first, uint last) {
        QString text;
        for (uint c = first; c <= last; ++c) text += QChar(c);
        return text;
    };
    project.info.friendly_name = radicals(0x2F00, 0x2F2C).toStdString();
    project.speaker_mapping.profile_names.insert_or_assign(p2(), radicals(0x2FB3, 0x2FBC).toStdString());
    const program_language installed(vyk::language::japanese);
    context gui;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    {
        ExportToPDFThread thread(gui, project, &env.pool);
        thread.set_start_delay(std::chrono::milliseconds(0));
        thread.set_today([] { return QDate(2026, 12, 16); });
        thread.set_destination(QUrl::fromLocalFile(pdf));
        ASSERT_TRUE(run_to_end(thread));
        ASSERT_TRUE(thread.result().ok) << thread.result().error.toStdString();
    }
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(misplaced_objects(written.readAll()), "");
    EXPECT_EQ(qpdf_findings(pdf), "");
    // Its text layer holds the ideographs the fonts draw the names' radicals as.
    const QString layer = without_blanks(text_layer(pdf));
    EXPECT_EQ(radicals_of(layer).toStdString(), "") << layer.toStdString();
    EXPECT_TRUE(layer.contains(ideographs_of_radicals(0x2FB3, 0x2FBC))) << layer.toStdString();
}
