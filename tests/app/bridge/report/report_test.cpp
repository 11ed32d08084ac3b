// A real report of a small calculated project, read back with the poppler
// tools: page count, text in order, embedded typeface and a painted chart.
#include "report_fixture.h"
#include "program_language.h"
#include "device/profile_catalog.h"
#include "file_management/processor_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDir>
#include <QLineSeries>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include "bridge/graphs/qhelpers.h"
#include "bridge/report/pdf_controller.h"
#include "bridge/shell/context.h"
#include "bridge/strings/string_helper.h"

using namespace vyk3_qml_cpp;
using namespace report_fixture;

namespace {

QString g6(double value) { return QString::number(value, 'g', 6); }

/// Whether `pdffonts` lists Inter and every Inter font is embedded, read in
/// the "emb" column (the "sub" and "uni" columns say yes or no as well).
bool inter_embedded(const QString& pdffonts) {
    // pdffonts prints a header line, a rule of dashes, then one line per font.
    const QStringList lines = pdffonts.split(QLatin1Char('\n'));
    // The rule is the first line made only of dash runs with single blanks between them. A result
    // below 1 means there is no rule (-1) or no header above it (0).
    const int rule = lines.indexOf(QRegularExpression(QStringLiteral("^-+( -+)+$")));
    if (rule < 1) return false;
    // The columns are the runs of dashes under the header.
    QList<QPair<int, int>> columns;
    // Each dash run becomes a column as (start, length). In the unit test's header, the name
    // column starts at 0 and is 36 wide.
    for (auto it = QRegularExpression(QStringLiteral("-+")).globalMatch(lines[rule]); it.hasNext();) {
        const auto m = it.next();
        columns.append({m.capturedStart(), m.capturedLength()});
    }
    // Word boundaries keep "emb" from matching inside a longer heading. The column is the one
    // whose dashes lie under the heading's first letter. If "emb" is missing, no column can hold
    // offset -1, so both checks below fail together.
    const int emb = lines[rule - 1].indexOf(QRegularExpression(QStringLiteral("\\bemb\\b")));
    const auto column = std::find_if(columns.begin(), columns.end(),
                                     [emb](const auto& c) { return c.first <= emb && emb < c.first + c.second; });
    if (emb < 0 || column == columns.end()) return false;
    int inter = 0;
    for (int i = rule + 1; i < lines.size(); ++i) {
        // "Inter" is looked for only within the width of the name column, so a row that says
        // "Inter" in another column is not counted. Rows for other fonts are skipped and cannot
        // fail the check.
        if (!lines[i].left(columns[0].second).contains(QStringLiteral("Inter"))) continue;
        ++inter;
        // One Inter row whose emb cell is not "yes" (for example "no" after trimming) is enough to
        // fail.
        if (lines[i].mid(column->first, column->second).trimmed() != QStringLiteral("yes")) return false;
    }
    // Output that lists no Inter font gives false, even if every other font is embedded.
    return inter > 0;
}

/// The debug lines of the program, from any thread.
struct debug_lines {
    // The list is static and shared, so it is cleared here. Only messages from the latest
    // construction onward are kept, and two live instances would share one list.
    debug_lines() {
        lines().clear();
        // The handler in place before is kept, so the destructor can put it back.
        previous = qInstallMessageHandler(&debug_lines::take);
    }
    ~debug_lines() { qInstallMessageHandler(previous); }
    // The message type and context are ignored. The lock is needed because the export can log from
    // a thread other than the test's.
    static void take(QtMsgType, const QMessageLogContext&, const QString& message) {
        const std::lock_guard lock(mutex());
        lines().append(message);
    }
    // Returns a copy made under the lock, so the caller never reads the list while a logging
    // thread appends to it.
    static QStringList taken() {
        const std::lock_guard lock(mutex());
        return lines();
    }
    // Function-local statics are built on first use, and C++ makes that start-up thread-safe.
    static QStringList& lines() {
        static QStringList all;
        return all;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    QtMessageHandler previous;
};

// One report is written for the whole suite. Tests that read pdf() or result depend on
// SetUpTestSuite having finished it.
class real_report : public ::testing::Test {
protected:
    // The objects are created with new and live until TearDownTestSuite. The project is calculated
    // once, then exported to report.pdf through the real export thread.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir();
        env = new environment();
        project = new vyk::file(calculated_project(*env));
        // Values whose 'g' format differs from a fixed one.
        project->levels.at(p1()).reference_level.db_offset = 1.5;
        // These two values reappear in the expected texts as "Profile Wide Level: 1.5 dB" and
        // "Front Left: -2.25 dB".
        project->levels.at(p1()).speaker_level.at(s::front_left()).db_offset = -2.25;
        context gui;
        // The thread works on the suite's project and the environment's pool, and gui is where
        // run_to_end lets its charts be painted.
        ExportToPDFThread thread(gui, *project, &env->pool);
        // With no start delay, the thread begins its work as soon as it is started.
        thread.set_start_delay(std::chrono::milliseconds(0));
        thread.set_destination(QUrl::fromLocalFile(pdf()));
        // If the thread does not signal its end within 60 seconds, gtest records a fatal failure
        // and the setup returns before result is set.
        ASSERT_TRUE(run_to_end(thread));
        // The result is copied out before the thread object goes out of scope.
        result = new pdf_export_result(thread.result());
    }
    // Objects are deleted in the reverse order of creation. The project was calculated from env,
    // and the report lies in dir.
    static void TearDownTestSuite() {
        delete result;
        delete project;
        delete env;
        delete dir;
    }
    // The one document the suite's tests read with the poppler tools.
    static QString pdf() { return dir->filePath(QStringLiteral("report.pdf")); }

    static QTemporaryDir* dir;
    static environment* env;
    static vyk::file* project;
    static pdf_export_result* result;
};

// The statics stay null until SetUpTestSuite fills them.
QTemporaryDir* real_report::dir = nullptr;
environment* real_report::env = nullptr;
vyk::file* real_report::project = nullptr;
pdf_export_result* real_report::result = nullptr;

}  // namespace

TEST_F(real_report, is_written_and_reported_as_such) {
    // A report that says ok must also carry no error text. The next line checks the second half.
    EXPECT_TRUE(result->ok) << result->error.toStdString();
    EXPECT_TRUE(result->error.isEmpty());
}

TEST_F(real_report, has_the_title_page_the_chart_pages_of_each_profile_and_the_settings) {
    // pdfinfo gives the size in points. The pattern accepts 595 x 841 or 842, with or without
    // decimals, as long as pdfinfo names it A4.
    const QString info = run_tool(QStringLiteral("pdfinfo"), {pdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    // The title page; the logo, profile 1's heading and first chart, then its
    // other two charts; profile 2's heading and two charts; two pages of settings.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n")))) << info.toStdString();
}

TEST_F(real_report, shows_the_sections_in_order_with_their_exact_lines) {
    // -raw keeps the text in the order it was drawn, and "-" sends it to standard output.
    const QString text = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf(), QStringLiteral("-")});
    const QStringList in_order{
        QStringLiteral("Living Room"),
        QStringLiteral("TVP-E7"),
        QStringLiteral("Velqor"),
        QStringLiteral("SN 0042"),
        QStringLiteral("Speaker Profile Settings"),
        QStringLiteral("Profile1 uses Profile 1"),
        QStringLiteral("Movies uses Profile 2"),
        QStringLiteral("List of Speakers Enabled"),
        QStringLiteral("Level Settings"),
        QStringLiteral("Profile Wide Level: 1.5 dB"),
        QStringLiteral("Front Left: -2.25 dB, "),
        QStringLiteral("Movies:"),
        QStringLiteral("Target Settings"),
        QStringLiteral("Room Gain: ") + g6(project->target_customizations_map.at(p1()).room_curve.room_gain_level) +
            QStringLiteral(" dB"),
        // The extractor merges blanks: the exact lines are checked on the items.
        QStringLiteral("Minimum Correction Frequency: "),
    };
    // Each match moves from past itself, so each fragment must come after the one before it. For
    // example, "Living Room" found at 0 sets from to 11. A missing fragment leaves from where it
    // was, so the fragments after it are still checked.
    int from = 0;
    for (const QString& line : in_order) {
        const int at = text.indexOf(line, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << line.toStdString();
        if (at >= 0) from = at + line.size();
    }
}

// The report items are read directly, not the extracted text, so doubled blanks such as "Minimum
// Correction Frequency" survive the check.
TEST_F(real_report, writes_the_settings_lines_as_given) {
    context gui;
    pdf_controller writer(gui);
    // Judging by the other tests, the first flag selects the charts, the second the title page,
    // the fourth the levels, the fifth the speaker selection and the sixth the target settings.
    const pdf_export_settings settings_only{false, false, true, true, true, true};
    const vyk::calculations::calculator_base_args args = env->args(*project);
    QStringList lines;
    // Only text and title items are collected. Charts and other item kinds are ignored.
    for (const auto& item : writer.make_report_items(*project, settings_only, args, 680, 1009)) {
        if (const auto* text = dynamic_cast<const pdf_text*>(item.get())) lines << text->text();
        if (const auto* title = dynamic_cast<const pdf_title*>(item.get())) lines << title->text();
    }
    const auto& customization = project->target_customizations_map.at(p1());
    const vyk::subwoofer_info_t& sub = customization.subwoofer_combination_infos.at(vyk::speaker_combinations::subwoofers());
    const vyk::speaker_info_t& fronts = customization.speaker_combination_infos.at(vyk::speaker_combinations::fronts());
    const auto& distances = project->speaker_distances.at(p1());
    // The distance goes through the device's unit formatter with the project's unit, so the
    // expectation follows whatever unit the project is in.
    const QString fl_distance = QString::fromStdString(
        env->parameters.distance_units.format(distances.at(s::front_left()), static_cast<int>(project->distance_units)));
    for (const QString& expected : {
             QStringLiteral("Profile Wide Level: 1.5 dB"),
             QStringLiteral("Front Left: -2.25 dB, ") + fl_distance,
             QStringLiteral("Profile1 uses Profile 1"),
             QStringLiteral("Movies uses Profile 2"),
             QStringLiteral("Movies:"),
             QStringLiteral("· Subwoofers"),
             QStringLiteral("Minimum  Correction Frequency: %1 Hz").arg(g6(sub.min_eq_freq)),
             QStringLiteral("Maximum  Correction Frequency: %1 Hz").arg(g6(fronts.max_eq_fs)),
             QStringLiteral("Low-Pass Q Factor: ") + g6(fronts.low_pass_q),
             QStringLiteral("SUBWOOFERS"),
         }) {
        // QStringList::contains needs a whole-line match, not a substring. On failure, every
        // collected line is printed.
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n"
                                              << lines.join(QLatin1Char('\n')).toStdString();
    }
    // The sections in their order.
    const QStringList headings{QStringLiteral("Speaker Profile Settings"), QStringLiteral("List of Speakers Enabled"),
                               QStringLiteral("Level Settings"), QStringLiteral("Target Settings")};
    // previous starts at -1, so the first heading may sit at index 0. A missing heading gives -1
    // and fails the comparison.
    int previous = -1;
    for (const QString& heading : headings) {
        const int at = lines.indexOf(heading);
        EXPECT_GT(at, previous) << heading.toStdString();
        previous = at;
    }
}

// The title page's date as the page shows it, in the language the program
// runs in: its own words and order, under the locale the program sets.
TEST_F(real_report, dates_the_title_page_in_the_language_of_the_program) {
    // Each row gives the title-page date for 16 December 2026 in one language, as UTF-8 text
    // compared byte for byte.
    const struct {
        vyk::language language;
        const char* date;
    } table[] = {
        {vyk::language::english, "Wednesday, December 16, 2026"},
        {vyk::language::chinese, "2026\u5e7412\u670816\u65e5\u661f\u671f\u4e09"},
        {vyk::language::spanish, "mi\u00e9rcoles, 16 de diciembre de 2026"},
        {vyk::language::german, "Mittwoch, 16. Dezember 2026"},
        {vyk::language::french, "mercredi 16 d\u00e9cembre 2026"},
        {vyk::language::italian, "mercoled\u00ec 16 dicembre 2026"},
        {vyk::language::japanese, "2026\u5e7412\u670816\u65e5\u6c34\u66dc\u65e5"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(vyk::language_code_to_string(row.language));
        // The language is installed only for this row. At the end of the iteration, English and
        // the earlier locale come back, so no row affects the next row or a later test.
        const program_language installed(row.language);
        context gui;
        pdf_controller writer(gui);
        // Fixing today makes the printed date independent of the day the test runs.
        writer.set_today([] { return QDate(2026, 12, 16); });
        // Every row writes over the same file.
        const QString destination = dir->filePath(QStringLiteral("dated.pdf"));
        const pdf_export_result result = writer.export_to_pdf(
            QUrl::fromLocalFile(destination), *project, {false, true, false, false, false, false}, env->args(*project));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        // The title page ends with the date, at the bottom of the page.
        const QStringList lines =
            run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"), QStringLiteral("1"),
                                                   QStringLiteral("-l"), QStringLiteral("1"), destination,
                                                   QStringLiteral("-")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                .filter(QRegularExpression(QStringLiteral("\\S")));
        // The filter drops lines with no visible character, so back() is the last line the page
        // shows.
        ASSERT_FALSE(lines.isEmpty());
        // simplified() folds runs of blanks, which the extractor may widen or merge.
        EXPECT_EQ(lines.back().simplified().toStdString(), std::string(row.date));
    }
}

TEST_F(real_report, charts_each_speakers_target_measurement_and_corrected_curve) {
    context gui;
    pdf_controller writer(gui);
    const pdf_export_settings graphs_only{true, false, false, false, false, false};
    // Only the charts are asked for. The resulting items are filtered down to charts below.
    const pdf_item_list items = writer.make_report_items(*project, graphs_only, env->args(*project), 680, 1009);
    std::vector<const pdf_graph*> charts;
    for (const auto& item : items) {
        if (const auto* chart = dynamic_cast<const pdf_graph*>(item.get())) charts.push_back(chart);
    }
    // calculated_project maps three speakers to profile 1 and two to profile 2, which gives one
    // chart per speaker.
    ASSERT_EQ(charts.size(), 5u) << "three speakers of profile 1, two of profile 2";
    // The first chart belongs to profile 1's front left, the first speaker of its mapping.
    const QtCharts::QChart* chart = charts.front()->view()->chart();
    EXPECT_EQ(chart->title(), QStringLiteral("Front Left"));
    const QList<QtCharts::QAbstractSeries*> series = chart->series();
    ASSERT_EQ(series.size(), 3);
    const struct {
        QString name;
        const vyk::CCurve& curve;
    } expected[] = {{QStringLiteral("Target"), project->target_curves.at(p1()).at(s::front_left())},
                    {QStringLiteral("Measurement"), project->balanced_curves.at(p1()).at(s::front_left())},
                    {QStringLiteral("EQ Curve"), project->result_curves.at(p1()).at(s::front_left())}};
    // The series must come in this order. Their points must equal exactly the conversion of the
    // project's curves, not an approximation of them.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name.toStdString());
        const auto* line = qobject_cast<const QtCharts::QLineSeries*>(series[i]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->name(), expected[i].name);
        EXPECT_EQ(line->pointsVector(), qhelpers::to_plot_points(expected[i].curve));
    }
}

// Every number of the settings differs from every other one, so a value
// printed under another label (two fields swapped, say) shows as a line that
// should not be there: the whole text is read back and compared line by line.
TEST_F(real_report, writes_each_value_under_its_own_label) {
    using order = vyk::speaker_info_t::order_t;
    using sub_order = vyk::subwoofer_info_t::order_t;
    // A copy, so these changes never reach the suite's shared project.
    vyk::file f = *project;
    vyk::profile_dsp_parameters device = env->parameters;
    // The phase filter is supported and its frequency shown, so each subwoofer's Phase Filter line
    // carries its "@ ... Hz" part.
    device.supports_phase_filter = true;
    device.phase_filter_frequency = true;
    vyk::calculations::calculator_base_args args = env->args(f);
    // args points at the local device copy, not at the environment's parameters.
    args.dsp_parameters = &device;
    unsigned n = 0;
    // next() hands out 1, 2, 3 and so on. Each value below is therefore unique: the first
    // reference level is 1.5, and the next speaker level is -2.25.
    const auto next = [&n] { return ++n; };
    // The pre-increment gives the first combination ordinal 2, the next 3, and so on. No two
    // combinations share a slope.
    unsigned slope = 1;  // each combination a slope of its own
    // The second profile has no subwoofer: its combination is listed, but not enabled.
    f.speaker_mapping.spkr_enables.at(p2()).insert_or_assign(vyk::speaker_combinations::subwoofers(), false);
    for (auto& [profile, levels] : f.levels) {
        levels.reference_level.db_offset = next() + 0.5;
        for (auto& [spkr, level] : levels.speaker_level) level.db_offset = -(next() + 0.25);
    }
    for (auto& [profile, distances] : f.speaker_distances) {
        // Distances become 301, 302 ... cm, each different from every other.
        for (auto& [spkr, distance] : distances) distance = 300.0 + next();  // centimetres
    }
    for (auto& [profile, customization] : f.target_customizations_map) {
        auto& room = customization.room_curve;
        room.room_gain_level = next() + 0.5;
        room.room_gain_f_mid = 100 + next();
        room.deep_bass_boost_level = next() + 0.5;
        room.deep_bass_boost_fmid = 100 + next();
        room.high_freq_tilt_level = -(next() + 0.5);
        room.high_freq_tilt_freq = 1000 + next();
        for (auto& [combination, info] : customization.speaker_combination_infos) {
            info.fx = 100 + next();
            info.high_pass_order_ordinal = order(++slope);
            info.low_pass_q = next() + 0.75;
            info.max_eq_fs = 1000 + next();
        }
        for (auto& [combination, info] : customization.subwoofer_combination_infos) {
            info.fx = 100 + next();
            info.high_pass_freq = 100 + next();
            info.high_pass_order_ordinal = sub_order(++slope);
            info.min_eq_freq = 100 + next();
            // The filter is {frequency, phase}, each taken from next(). It is read back below as
            // filter.freq and filter.phase.
            f.phase_filters.find_or_insert(profile).insert_or_assign(combination,
                                                                     vyk::basic_phase_filter{100 + next(), next() + 0.5});
        }
    }

    // The profile's name in the report is the user's name if one was given (profile 2 is
    // "Movies"), else the profile's own name.
    const auto name = [&f](const vyk::speaker_profile* profile) {
        const std::string* given = f.speaker_mapping.profile_names.find(profile);
        return QString::fromStdString(given ? *given : std::string(profile->name()));
    };
    // Frequencies are whole numbers, printed as plain integers rather than through g6.
    const auto hz = [](unsigned value) { return QString::number(value); };
    QStringList expected{QStringLiteral("Speaker Profile Settings"), QStringLiteral("Profile1 uses Profile 1"),
                         QStringLiteral("Movies uses Profile 2"), QStringLiteral("List of Speakers Enabled")};
    // The expectation follows the order of profile_progress, and the check at the end requires the
    // report to use that same order.
    for (const auto& [profile, progress] : f.profile_progress) {
        expected << name(profile) + QStringLiteral(":");
        for (const auto& [combination, enabled] : f.speaker_mapping.spkr_enables.at(profile)) {
            // Each enabled combination gives one bulleted line under its profile's name.
            if (enabled) expected << QStringLiteral("· ") + string_helper::speaker_combination_name(*combination);
        }
    }
    expected << QStringLiteral("Level Settings");
    for (const auto& [profile, progress] : f.profile_progress) {
        const vyk::levels_t& levels = f.levels.at(profile);
        expected << name(profile) + QStringLiteral(":")
                 << QStringLiteral("Profile Wide Level: %1 dB").arg(g6(levels.reference_level.db_offset));
        for (const auto& [spkr, level] : levels.speaker_level) {
            // Formatted with the local device copy's units, the same parameters the export
            // receives through args.
            const std::string distance =
                device.distance_units.format(f.speaker_distances.at(profile).at(spkr), static_cast<int>(f.distance_units));
            expected << QStringLiteral("%1: %2 dB, %3")
                            .arg(string_helper::speaker_name(*spkr), g6(level.db_offset), QString::fromStdString(distance));
        }
    }
    expected << QStringLiteral("Target Settings");
    for (const auto& [profile, customization] : f.target_customizations_map) {
        const auto& room = customization.room_curve;
        expected << name(profile) + QStringLiteral(":") << QStringLiteral("Room Gain: %1 dB").arg(g6(room.room_gain_level))
                 << QStringLiteral("Room Gain Center Frequency: %1 Hz").arg(hz(room.room_gain_f_mid))
                 << QStringLiteral("Bass Boost: %1 dB").arg(g6(room.deep_bass_boost_level))
                 << QStringLiteral("Bass Boost Center Frequency: %1 Hz").arg(hz(room.deep_bass_boost_fmid))
                 << QStringLiteral("Tilt Level: %1 dB").arg(g6(room.high_freq_tilt_level))
                 << QStringLiteral("Tilt Start Frequency: %1 Hz").arg(hz(room.high_freq_tilt_freq));
        // Combinations are walked in the device's order. Subwoofer settings take precedence over
        // speaker settings, and a combination with neither adds no lines.
        for (const auto* combination : device.speaker_combinations) {
            const QString heading = string_helper::speaker_combination_name(*combination).toUpper();
            if (const auto* sub = customization.subwoofer_combination_infos.find(combination)) {
                const vyk::basic_phase_filter& filter = f.phase_filters.at(profile).at(combination);
                expected << heading << QStringLiteral("Crossover Frequency: %1 Hz").arg(hz(sub->fx))
                         << QStringLiteral("High-Pass Frequency: %1 Hz").arg(hz(sub->high_pass_freq))
                         << QStringLiteral("High-Pass Slope: %1")
                                .arg(string_helper::smoothing_name(static_cast<unsigned>(sub->high_pass_order_ordinal)))
                         << QStringLiteral("Minimum Correction Frequency: %1 Hz").arg(hz(sub->min_eq_freq))
                         << QStringLiteral("Phase Filter: %1 degrees @ %2 Hz").arg(g6(filter.phase), hz(filter.freq));
            } else if (const auto* spk = customization.speaker_combination_infos.find(combination)) {
                expected << heading << QStringLiteral("Crossover Frequency: %1 Hz").arg(hz(spk->fx))
                         << QStringLiteral("Crossover Slope: %1")
                                .arg(string_helper::small_or_flat_name(static_cast<unsigned>(spk->high_pass_order_ordinal)))
                         << QStringLiteral("Low-Pass Q Factor: %1").arg(g6(spk->low_pass_q))
                         << QStringLiteral("Maximum Correction Frequency: %1 Hz").arg(hz(spk->max_eq_fs));
            }
        }
    }
    // n counts the values handed out. At least 30 shows that the loops above reached enough
    // settings for the comparison to mean something.
    ASSERT_GE(n, 30u) << "the project has settings to show";

    context gui;
    pdf_controller writer(gui);
    const QString destination = dir->filePath(QStringLiteral("distinct.pdf"));
    const pdf_export_result result =
        writer.export_to_pdf(QUrl::fromLocalFile(destination), f, {false, false, true, true, true, true}, args);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The text is exactly these lines, in this order (the extractor merges blanks).
    const auto simplified = [](const QStringList& in) {
        QStringList out;
        for (const QString& line : in) {
            if (!line.simplified().isEmpty()) out << line.simplified();
        }
        return out;
    };
    const QStringList lines = simplified(
        run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), destination, QStringLiteral("-")})
            .split(QLatin1Char('\n')));
    // Comparing the joined texts makes a failure print both documents in full.
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), simplified(expected).join(QLatin1Char('\n')).toStdString());
}

// The frequency axis starts at 15 Hz, a hair left of 20 Hz: at the page's
// width the two labels would run together and read (and extract) as "1520".
TEST_F(real_report, prints_the_frequency_labels_of_its_charts_apart) {
    // -layout keeps positions and -raw keeps drawing order. The labels must stay apart in both.
    for (const QString& mode : {QStringLiteral("-raw"), QStringLiteral("-layout")}) {
        SCOPED_TRACE(mode.toStdString());
        // The charts' pages: after the title page, before the settings.
        const QString text = run_tool(QStringLiteral("pdftotext"),
                                      {mode, QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                       QStringLiteral("4"), pdf(), QStringLiteral("-")});
        // Without an axis title, the count below would compare zero with zero and prove nothing.
        ASSERT_TRUE(text.contains(QStringLiteral("Frequency (Hz)"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("1520"))) << text.toStdString();
        // Every chart keeps its "20", on its own.
        const int charts = text.count(QStringLiteral("Frequency (Hz)"));
        // The pattern needs a blank or a line edge on both sides, so "120", "200" or "1520" do not
        // count. There must be exactly one standalone "20" per axis title.
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("(^|\\s)20(\\s|$)"))), charts) << text.toStdString();
    }
}

TEST_F(real_report, embeds_the_bundled_typeface) {
    // pdffonts lists each font of the document with its type, encoding and embedding flags.
    const QString fonts = run_tool(QStringLiteral("pdffonts"), {pdf()});
    EXPECT_TRUE(inter_embedded(fonts)) << fonts.toStdString();
}

// Checks inter_embedded on a made-up pdffonts listing. An embedded subset of Inter passes. An
// Inter marked "no" under emb fails even though sub and uni say yes. A listing with only another
// font fails.
TEST(pdffonts_reading, takes_embedding_from_the_emb_column_only) {
    const QString header = QStringLiteral(
        "name                                 type              encoding         emb sub uni object ID\n"
        "------------------------------------ ----------------- ---------------- --- --- --- ---------\n");
    const struct {
        const char* row;
        bool embedded;
    } cases[] = {
        {"ABCDEF+Inter-Regular                 CID TrueType      Identity-H       yes yes yes      5  0", true},
        {"Inter-Regular                        CID TrueType      Identity-H       no  yes yes      5  0", false},
        {"ABCDEF+DejaVuSans                    CID TrueType      Identity-H       yes yes yes      5  0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(inter_embedded(header + QString::fromLatin1(c.row) + QStringLiteral("\n")), c.embedded);
    }
}

TEST_F(real_report, writes_the_phase_filter_line_as_the_device_shows_it) {
    // A copy with a phase filter for profile 1's subwoofers: 80 Hz and 112.5 degrees.
    vyk::file phased = *project;
    const vyk::speaker_combination* subs = vyk::speaker_combinations::subwoofers();
    auto& filters = phased.phase_filters.find_or_insert(p1());
    filters.insert_or_assign(subs, vyk::basic_phase_filter{80, 112.5});
    const struct {
        bool supported;
        bool frequency_shown;
        QString line;  // empty: no phase-filter line
    } cases[] = {
        {true, true, QStringLiteral("Phase Filter: 112.5 degrees @ 80 Hz")},
        {true, false, QStringLiteral("Phase Filter: 112.5 degrees")},
        {false, true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        vyk::profile_dsp_parameters device = env->parameters;
        // Three devices: one supports the filter and shows its frequency, one supports it without
        // the frequency, and one does not support it, which must yield no line at all.
        device.supports_phase_filter = c.supported;
        device.phase_filter_frequency = c.frequency_shown;
        vyk::calculations::calculator_base_args args = env->args(phased);
        args.dsp_parameters = &device;
        context gui;
        pdf_controller writer(gui);
        QStringList lines;
        // Only the sixth section, the target settings, is built, and only its text items are read.
        for (const auto& item : writer.make_report_items(phased, {false, false, false, false, false, true}, args, 680,
                                                         1009)) {
            if (const auto* text = dynamic_cast<const pdf_text*>(item.get())) lines << text->text();
        }
        const QStringList phase_lines = lines.filter(QStringLiteral("Phase Filter"));
        // Exactly one matching line, or none when it must be absent.
        EXPECT_EQ(phase_lines, c.line.isEmpty() ? QStringList() : QStringList{c.line}) << lines.join('\n').toStdString();
        // It follows the subwoofers' own lines.
        if (!c.line.isEmpty()) {
            // The line must come right after the subwoofers' minimum-frequency line, which is
            // written with two blanks.
            EXPECT_TRUE(lines.indexOf(c.line) > 0 &&
                        lines[lines.indexOf(c.line) - 1].startsWith(QStringLiteral("Minimum  Correction Frequency")));
        }
    }
}

TEST_F(real_report, ends_every_export_with_the_same_debug_line) {
    // Not used below: every case exports the suite's project.
    vyk::file without_device = *project;
    const struct {
        const char* name;
        QString destination;
        bool with_device;
        bool ok;
    } cases[] = {
        {"written", dir->filePath(QStringLiteral("debug.pdf")), true, true},
        {"not creatable", dir->filePath(QStringLiteral("no/such/folder/debug.pdf")), true, false},
        {"without a device profile", dir->filePath(QStringLiteral("debug2.pdf")), false, false},
    };
    // The cases are a successful write, a destination whose folder does not exist, and args with
    // no device parameters. Both failures must still log the same ending line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        context gui;
        pdf_controller writer(gui);
        vyk::calculations::calculator_base_args args = env->args(*project);
        // A null dsp_parameters is how this case stands for a project with no device profile.
        if (!c.with_device) args.dsp_parameters = nullptr;
        // Built inside the loop: its constructor clears lines left by the previous case, and its
        // destructor restores the handler at the end of each iteration.
        const debug_lines captured;
        const pdf_export_result result = writer.export_to_pdf(QUrl::fromLocalFile(c.destination), *project,
                                                              {false, false, true, true, false, false}, args);
        EXPECT_EQ(result.ok, c.ok) << result.error.toStdString();
        // The filter matches "finished" anywhere in a message. Comparing with a one-line list then
        // requires exactly one such message per export.
        const QStringList finished = debug_lines::taken().filter(QStringLiteral("finished"));
        EXPECT_EQ(finished, QStringList{QStringLiteral("export_to_pdf: finished")});
    }
}

// A project that lacks what a section shows (a file saved before the
// calculation, say) is refused with the part named as the user knows it.
TEST_F(real_report, a_missing_part_of_the_project_is_named_by_its_speaker_and_profile) {
    // Fills %2 in the one reason that names a speaker.
    const QString front_left = string_helper::speaker_name(*s::front_left());
    const struct {
        const char* name;
        std::function<void(vyk::file&)> remove;
        pdf_export_settings sections;
        QString reason;
    } cases[] = {
        {"calculated correction", [](vyk::file& f) { f.result_curves.erase_if([](const auto& e) { return e.first == p1(); }); },
         {true, false, false, false, false, false},
         QStringLiteral("The project has no calculated correction for the speaker profile %1. Calculate it before "
                        "exporting.")},
        {"one target curve",
         [](vyk::file& f) {
             // Profile 2 loses only its front left target. Profile 1 also loses its correction and
             // progress, and the expected reason names profile 2 and the front left.
             f.target_curves.at(p2()).erase_if([](const auto& e) { return e.first == s::front_left(); });
             f.result_curves.erase_if([](const auto& e) { return e.first == p1(); });
             f.profile_progress.erase_if([](const auto& e) { return e.first == p1(); });
         },
         {true, false, false, false, false, false},
         QStringLiteral("The project has no target curve for %2 in the speaker profile %1.")},
        {"speaker selection",
         [](vyk::file& f) { f.speaker_mapping.spkr_enables.erase_if([](const auto& e) { return e.first == p2(); }); },
         {false, false, false, false, true, false},
         QStringLiteral("The project has no speaker selection for the speaker profile %1.")},
        {"levels", [](vyk::file& f) { f.levels.erase_if([](const auto& e) { return e.first == p2(); }); },
         {false, false, false, true, false, false},
         QStringLiteral("The project has no levels for the speaker profile %1.")},
    };
    // Each case removes one part from a fresh copy and exports only the sections that need it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vyk::file broken = *project;
        c.remove(broken);
        context gui;
        pdf_controller writer(gui);
        const QString destination = dir->filePath(QStringLiteral("missing.pdf"));
        const pdf_export_result result =
            writer.export_to_pdf(QUrl::fromLocalFile(destination), broken, c.sections, env->args(broken));
        EXPECT_FALSE(result.ok);
        // Only the first case names profile 1. The other three remove parts of profile 2.
        const vyk::speaker_profile* named = std::string_view(c.name) == "calculated correction" ? p1() : p2();
        // The name the user gave the profile, or else its own.
        const std::string* given = project->speaker_mapping.profile_names.find(named);
        // Profile 2 resolves to "Movies", the name calculated_project gives it.
        const QString profile = QString::fromStdString(given ? *given : std::string(named->name()));
        // Filled by hand: most reasons name no speaker, which arg() would warn about.
        const QString expected =
            QString(c.reason).replace(QStringLiteral("%1"), profile).replace(QStringLiteral("%2"), front_left);
        EXPECT_EQ(result.error.toStdString(), expected.toStdString());
        // A refused export must not leave a file at the destination.
        EXPECT_FALSE(QFile::exists(destination)) << "no unfinished document is left";
    }
}

TEST_F(real_report, paints_the_charts_with_their_curves) {
    const QString prefix = dir->filePath(QStringLiteral("page"));
    // Renders pages 1 and 2 at 72 dpi as PNG files named after the prefix with the page number
    // appended.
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
    // The rows from one sixth to one half of the page hold the first chart, below the logo.
    for (int y = charts.height() / 6; y < charts.height() / 2; ++y) {
        for (int x = 0; x < charts.width(); ++x) {
            const QColor c = charts.pixelColor(x, y);
            // Anything darker than near-white counts as drawn.
            if (c.lightness() < 230) ++drawn;
            // Green means a strong green channel with low red and blue, the colour the test
            // expects of the corrected curve.
            if (c.green() > 90 && c.red() < 80 && c.blue() < 80) ++green;
        }
    }
    // Thresholds for a band 595 points wide at 72 dpi, where an empty chart area would stay near
    // zero.
    EXPECT_GT(drawn, 2000);
    EXPECT_GT(green, 50);
#ifdef VYK_SCREENSHOT_DIR
    // Only when the build defines the macro: both rendered pages are kept as screenshots.
    QDir().mkpath(QStringLiteral(VYK_SCREENSHOT_DIR));
    title.save(QStringLiteral(VYK_SCREENSHOT_DIR "/28_report_first_page.png"));
    charts.save(QStringLiteral(VYK_SCREENSHOT_DIR "/28b_report_charts_page.png"));
#endif
}

// A project measured in metres, saved and opened again as the program does
// both: its report lists the distances in metres, line for line as the
// report made before the save.
TEST(report_after_opening, lists_the_distances_in_the_unit_the_project_had_before_the_save) {
    // The installed catalog holds only the processor project's profile.
    static const vyk::profile_catalog catalog{{&processor_project::processor()}, {}, {}};
    vyk::install_profile_catalog(catalog);
    processor_project::projects projects;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A project at progress done, prepared as an opened file before it is saved and opened again.
    vyk::file before = projects.saved_project(vyk::progress_t::done);
    ASSERT_TRUE(before.prepare_opened_file(projects.pool, projects.log));
    // Saves to the folder and reads the file back. An empty optional fails the test.
    std::optional<vyk::file> opened = projects.saved_and_opened(before, folder.path().toStdString());
    ASSERT_TRUE(opened.has_value());

    QStringList texts;
    // Both projects get a levels-only report. The texts count gives distinct names, levels0.pdf
    // and levels1.pdf.
    for (const vyk::file* project : {&before, &*opened}) {
        const QString pdf = folder.filePath(QStringLiteral("levels%1.pdf").arg(texts.size()));
        context gui;
        pdf_controller writer(gui);
        const pdf_export_settings levels_only{false, false, false, true, false, false};
        const pdf_export_result result =
            writer.export_to_pdf(QUrl::fromLocalFile(pdf), *project, levels_only, projects.args(*project));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        texts << run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    }
    const QString& text = texts.back();
    // A distance in metres prints as digits, a point, two decimals and "m". The fronts and the
    // subwoofer give three such lines.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral(" dB, \\d+\\.\\d\\d m\\n"))), 3)
        << "the fronts and the subwoofer:\n"
        << text.toStdString();
    // An apostrophe would mark a distance in feet.
    EXPECT_FALSE(text.contains(QLatin1Char('\''))) << "no feet";
    // Identical text shows that the save and reopen changed nothing the levels section prints.
    EXPECT_EQ(texts.front().toStdString(), texts.back().toStdString()) << "as before the save";
}
