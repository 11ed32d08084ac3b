// A real report of a small calculated project, read back with the poppler
// tools: page count, text in order, embedded typeface and a painted chart.
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include "bridge/report/pdf_controller.h"
#include "bridge/shell/context.h"

using namespace vyk3_qml_cpp;
using namespace report_fixture;

namespace {

QString run_tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString g6(double value) { return QString::number(value, 'g', 6); }

class real_report : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir();
        env = new environment();
        project = new vyk::file(calculated_project(*env));
        // Values whose 'g' format differs from a fixed one.
        project->levels.at(p1()).reference_level.db_offset = 1.5;
        project->levels.at(p1()).speaker_level.at(s::front_left()).db_offset = -2.25;
        context gui;
        ExportToPDFThread thread(gui, *project, &env->pool);
        thread.set_start_delay(std::chrono::milliseconds(0));
        thread.set_destination(QUrl::fromLocalFile(pdf()));
        ASSERT_TRUE(run_to_end(thread));
        result = new pdf_export_result(thread.result());
    }
    static void TearDownTestSuite() {
        delete result;
        delete project;
        delete env;
        delete dir;
    }
    static QString pdf() { return dir->filePath(QStringLiteral("report.pdf")); }

    static QTemporaryDir* dir;
    static environment* env;
    static vyk::file* project;
    static pdf_export_result* result;
};

QTemporaryDir* real_report::dir = nullptr;
environment* real_report::env = nullptr;
vyk::file* real_report::project = nullptr;
pdf_export_result* real_report::result = nullptr;

}  // namespace

TEST_F(real_report, is_written_and_reported_as_such) {
    EXPECT_TRUE(result->ok) << result->error.toStdString();
    EXPECT_TRUE(result->error.isEmpty());
}

TEST_F(real_report, has_the_title_page_the_chart_pages_of_each_profile_and_the_settings) {
    const QString info = run_tool(QStringLiteral("pdfinfo"), {pdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595\\.\\d* x 841\\.\\d* pts \\(A4\\)"))))
        << info.toStdString();
    // Title page; logo and the three charts of profile 1 (two fit on a page);
    // profile 2's two charts on a page of their own; the settings.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n")))) << info.toStdString();
}

TEST_F(real_report, shows_the_sections_in_order_with_their_exact_lines) {
    const QString text = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf(), QStringLiteral("-")});
    const QStringList in_order{
        QStringLiteral("Living Room"),
        QStringLiteral("TVP-E7"),
        QStringLiteral("Velqor"),
        QStringLiteral("SN 0042"),
        QStringLiteral("Speaker Profile Settings"),
        QStringLiteral("Movies uses"),
        QStringLiteral("List of Speakers Enabled"),
        QStringLiteral("Level Settings"),
        QStringLiteral("Profile Wide Level: 1.5 dB"),
        QStringLiteral("Front Left: -2.25 dB, "),
        QStringLiteral("Movies:"),
        QStringLiteral("Target Settings"),
        QStringLiteral("Room Gain: ") + g6(project->target_customizations_map.at(p1()).room_curve.room_gain_level) +
            QStringLiteral(" dB"),
        QStringLiteral("Minimum  Correction Frequency: "),
    };
    int from = 0;
    for (const QString& line : in_order) {
        const int at = text.indexOf(line, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << line.toStdString();
        if (at >= 0) from = at + line.size();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Profile 1 uses "))) << text.toStdString();
    const auto& sub = project->target_customizations_map.at(p1()).subwoofer_combination_infos;
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_TRUE(text.contains(QStringLiteral("Minimum  Correction Frequency: %1 Hz")
                                  .arg(static_cast<double>(sub.begin()->second.min_eq_freq))));
}

TEST_F(real_report, embeds_the_bundled_typeface) {
    const QString fonts = run_tool(QStringLiteral("pdffonts"), {pdf()});
    bool embedded = false;
    for (const QString& line : fonts.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("Inter")) && line.contains(QStringLiteral(" yes "))) embedded = true;
    }
    EXPECT_TRUE(embedded) << fonts.toStdString();
}

TEST_F(real_report, paints_the_charts_with_their_curves) {
    const QString prefix = dir->filePath(QStringLiteral("page"));
    run_tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                          QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("2"), pdf(), prefix});
    const QImage title(prefix + QStringLiteral("-1.png"));
    const QImage charts(prefix + QStringLiteral("-2.png"));
    ASSERT_FALSE(charts.isNull());
    ASSERT_FALSE(title.isNull());
    // Below the logo: the first chart's area holds drawing, and the green of
    // the corrected curve.
    int drawn = 0;
    int green = 0;
    for (int y = charts.height() / 6; y < charts.height() / 2; ++y) {
        for (int x = 0; x < charts.width(); ++x) {
            const QColor c = charts.pixelColor(x, y);
            if (c.lightness() < 230) ++drawn;
            if (c.green() > 90 && c.red() < 80 && c.blue() < 80) ++green;
        }
    }
    EXPECT_GT(drawn, 2000);
    EXPECT_GT(green, 50);
#ifdef VYK_SCREENSHOT_DIR
    QDir().mkpath(QStringLiteral(VYK_SCREENSHOT_DIR));
    title.save(QStringLiteral(VYK_SCREENSHOT_DIR "/28_report_first_page.png"));
#endif
}
