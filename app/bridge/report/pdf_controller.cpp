// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "bridge/report/pdf_controller.h"
#include "device/measurement_context.h"
#include "device/profile_dsp_parameters.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "pals/file_functions.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QValueAxis>

#include "bridge/graphs/crowded_labels.h"
#include "bridge/graphs/curve_color.h"
#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/report/pdf_text_layer.h"
#include "bridge/resources/resources.h"
#include "bridge/shell/context.h"
#include "bridge/shell/file_failure.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {

namespace {

// Converts library strings, which the conversion reads as UTF-8, so names with accents or
// ideographs reach the report intact.
QString utf8(const std::string& text) { return QString::fromStdString(text); }

/// A value in 'g' format with six significant digits, as QString::arg(double) gives it.
QString g(double value) { return QString::number(value, 'g', 6); }

/// Why the wanted sections can not be made from `args`, or empty. A copied
/// project may have lost its device profile or its measurement context.
QString missing_input(const pdf_export_settings& settings, const vyk::calculations::calculator_base_args& args) {
    // Graphs, level settings and target settings all read the device profile from args, and the
    // speaker profile section reads the measurement context, so only the sections actually wanted
    // decide whether a missing pointer matters.
    const bool device_needed = settings.show_graphs || settings.show_level_settings || settings.show_target_settings;
    // The device check runs first, so when both parts are needed and missing, only the device
    // message is given.
    if (device_needed && args.dsp_parameters == nullptr) return pdf_controller::tr("The project has no device profile.");
    if (settings.show_speaker_profile_settings && args.context == nullptr) {
        return pdf_controller::tr("The project has no measurement context.");
    }
    return {};
}

/// A part of the project that a section of the report needs and that the
/// project does not hold, said in the program's words: the container's own
/// message names no speaker and no profile.
class missing_part : public std::runtime_error {
public:
    // The text is kept as a QString as well as in the base class, so a translated message keeps
    // its characters exactly when it is caught and shown.
    explicit missing_part(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const noexcept { return text_; }

private:
    QString text_;
};

// The dictionary's find must return a pointer to the value or null. The reference returned points
// into the dictionary, so it stays valid only while the dictionary does; here that is the project
// the caller holds.
template <class Dictionary, class Key>
const auto& required(const Dictionary& dictionary, const Key& key, const QString& missing) {
    if (const auto* value = dictionary.find(key)) return *value;
    throw missing_part(missing);
}

}  // namespace

// The date source defaults to the system's current date. set_today replaces it, and it is read
// only when the title page is built, so it must be set before an export starts.
pdf_controller::pdf_controller(context& gui, QObject* parent)
    : QObject(parent), gui_(gui), today_(&QDate::currentDate) {}

void pdf_controller::set_today(std::function<QDate()> today) { today_ = std::move(today); }

pdf_controller::~pdf_controller() = default;

// Checks run before any work. An empty local path (QUrl gives one for any URL that is not a file
// URL, such as an http address) and missing inputs each give an error with ok left false, and
// nothing is written.
pdf_export_result pdf_controller::export_to_pdf(const QUrl& destination, const vyk::file& project,
                                                const pdf_export_settings& settings,
                                                const vyk::calculations::calculator_base_args& args) {
    qDebug().noquote() << "export_to_pdf: dest url" << destination.toString();
    const QString path = destination.toLocalFile();
    pdf_export_result result;
    if (path.isEmpty()) {
        result.error = tr("The destination is not a local file: %1").arg(destination.toString());
    } else if (const QString missing = missing_input(settings, args); !missing.isEmpty()) {
        result.error = missing;
    } else {
        // Only this branch can change the file on disk.
        result = write(path, project, settings, args);
    }
    qDebug().noquote() << "export_to_pdf: finished";
    return result;
}

pdf_export_result pdf_controller::write(const QString& path, const vyk::file& project,
                                        const pdf_export_settings& settings,
                                        const vyk::calculations::calculator_base_args& args) {
    // result starts with ok false and only a complete write below sets it, so every early return
    // or exception leaves a failure with a message.
    pdf_export_result result;
    try {
        // Without the typeface registered the system substitutes another one,
        // and every measured height changes. Fonts are added on the GUI thread;
        // a GUI thread that no longer takes work ends the export here.
        gui_.run_sync_rt<void>([] { load_application_fonts(); });
        // A stop requested while the fonts were loading ends the export before any page is laid
        // out.
        throw_if_stop_requested();

        // The report is made in memory and replaces the file in one step: a
        // report that fails or is stopped midway leaves no unfinished file, and
        // a file that cannot be written says why.
        QBuffer document;
        // The buffer writes to its own byte array. That array is read back only after the painter
        // has ended, when the PDF writer has finished the document.
        document.open(QIODevice::WriteOnly);
        QPdfWriter writer(&document);
        // With A4 paper, 15 mm margins on every side and 96 dots per inch, the paintable area is
        // about 180 by 267 mm. That makes width and height roughly 680 by 1009 device pixels, and
        // every item is laid out in those units.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(96);
        qDebug().noquote() << "saving file to" << path;
        settings_ = settings;
        qDebug().noquote() << "settings" << int(settings.show_graphs) << int(settings.show_title_page)
                           << int(settings.show_speaker_profile_settings) << int(settings.show_speakers_enabled)
                           << int(settings.show_level_settings) << int(settings.show_target_settings);
        // Chart views are created here on the GUI thread, one per speaker with a result, before
        // any page is painted.
        pdf_item_list items = make_report_items(project, settings, args, writer.width(), writer.height());

        // Each page after the first is opened through the callback, and the stop flag is checked
        // before every item.
        const QString unpainted =
            paint_pages(items, writer, page_height_, [&writer] { writer.newPage(); }, &stop_requested_);
        items.clear();
        // A report that could not be painted stops here, before the file is touched, so an
        // existing file keeps its content.
        if (!unpainted.isEmpty()) {
            result.error = unpainted;
            return result;
        }
        // What a reader copies or searches holds the ideographs painted, not
        // the radicals that the CJK fonts draw alike.
        const QByteArray bytes = with_ideographs_in_text_layer(document.data());
        const vyk::mini_pals::write_outcome written = vyk::mini_pals::write_whole_file(
            path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // The outcome converts to true on success. On failure its error becomes a reason appended
        // to the message, which names the path with the system's own separators.
        if (!written) {
            result.error = with_reason(tr("The file %1 could not be created.").arg(QDir::toNativeSeparators(path)),
                                       file_error_reason(written.error));
        } else {
            result.ok = true;
        }
    } catch (const missing_part& e) {
        result.error = e.text();
    } catch (const std::exception& e) {
        result.error = tr("The report could not be made: %1").arg(QString::fromUtf8(e.what()));
    } catch (...) {
        result.error = tr("The report could not be made.");
    }
    return result;
}

// Called after the fonts load and before each speaker's chart is built, so a stop takes effect at
// those points while items are made; paint_items has its own check during painting.
void pdf_controller::throw_if_stop_requested() const {
    if (stop_requested_) throw std::runtime_error("the export was stopped");
}

// Sections always come in this order: title page, logo, graphs, speaker profiles, enabled
// speakers, levels, targets, each only when its setting is on. The page sizes are stored in
// members first because every add_ helper and make_logo_item reads them.
pdf_item_list pdf_controller::make_report_items(const vyk::file& project, const pdf_export_settings& settings,
                                                const vyk::calculations::calculator_base_args& args,
                                                int page_width, int page_height) {
    // Checked again because this can be reached without going through export_to_pdf; here the
    // message arrives through the generic handler in write.
    if (const QString missing = missing_input(settings, args); !missing.isEmpty()) {
        throw std::invalid_argument(missing.toStdString());
    }
    settings_ = settings;
    page_width_ = page_width;
    page_height_ = page_height;
    // One page break and one blank-line object are made per report and pushed at many positions by
    // pointer, so paint_items paints the same object wherever it appears.
    page_break_ = std::make_shared<pdf_page_break>(page_height);
    new_line_ = std::make_shared<pdf_new_line>();

    pdf_item_list items;
    if (settings_.show_title_page) add_title_page_items(items, project);
    // With a title page the logo shows there and again on the next page.
    items.push_back(make_logo_item());
    items.push_back(new_line_);
    items.push_back(new_line_);
    if (settings_.show_graphs) add_review_graph_items(items, project, args);
    if (settings_.show_speaker_profile_settings) add_speaker_profile_items(items, project, args);
    if (settings_.show_speakers_enabled) add_speakers_enabled_items(items, project);
    if (settings_.show_level_settings) add_level_items(items, project, args);
    if (settings_.show_target_settings) add_target_items(items, project, args);
    return items;
}

// Returns an empty string when every page was painted, and a message otherwise. The device and the
// new_page callback are separate, so the layout code never needs to know what kind of device it
// paints on. stop may be null, which turns the check off.
QString pdf_controller::paint_pages(const pdf_item_list& items, QPaintDevice& device, int page_height,
                                    const std::function<void()>& new_page, const std::atomic<bool>* stop) {
    // Pages that cannot be begun or ended have no reason the user could act
    // on: the user learns that the report was not made, in the program's
    // language.
    QPainter painter;
    if (!painter.begin(&device)) return tr("The report could not be made.");
    paint_items(items, painter, page_height, new_page, stop);
    if (!painter.end()) return tr("The report could not be made.");
    return {};
}

void pdf_controller::paint_items(const pdf_item_list& items, QPainter& painter, int page_height,
                                 const std::function<void()>& new_page, const std::atomic<bool>* stop) {
    // y is where the next top-anchored item starts on the current page. bottom is where the lowest
    // bottom-anchored item so far begins, counting up from the page height.
    int y = 0;
    int bottom = page_height;
    for (const auto& item : items) {
        // Throwing here unwinds through paint_pages into the handlers in write.
        if (stop != nullptr && *stop) throw std::runtime_error("the export was stopped");
        const int h = item->height();
        // A page break at the very top of a page fills that page, so the next
        // item opens another one and the page stays blank.
        if (y + h > page_height && item->anchor == pdf_item::anchor_top) {
            if (!item->is_page_break) new_page();
            y = 0;
        }
        // Bottom-anchored items take no part in the flow. With a page height of 1009, an item 40
        // high is painted at 969, and the next top-anchored item still starts at y.
        if (item->anchor == pdf_item::anchor_bottom) {
            bottom -= h;
            item->paint(painter, bottom);
        } else {
            item->paint(painter, y);
            y += h;
        }
    }
}

// The logo is the resource picture scaled to the full page width.
std::shared_ptr<pdf_item> pdf_controller::make_logo_item() const {
    return std::make_shared<pdf_svg>(QStringLiteral(":/imgs/vyk_solvane.svg"), page_width_);
}

// Section headings are 12 points, top-anchored and have both flags false, the same style the
// review graphs use for profile names.
std::shared_ptr<pdf_item> pdf_controller::make_heading_item(const QString& text) const {
    return std::make_shared<pdf_title>(text, page_width_, false, false, 12, pdf_item::anchor_top);
}

// When the profile has no user-given name, its own name is read through it, so profile must not be
// null then.
QString pdf_controller::profile_name(const vyk::file& project, const vyk::speaker_profile* profile) const {
    // A profile the user never named is shown by its own name.
    if (const auto* name = project.speaker_mapping.profile_names.find(profile)) return utf8(*name);
    return utf8(std::string(profile->name()));
}

QString pdf_controller::title_date(const QDate& date) {
    // The language's own order and words: a fixed pattern would put German
    // names in English order ("Mi. Dezember 16 2026").
    return QLocale().toString(date, QLocale::LongFormat);
}

void pdf_controller::add_title_page_items(pdf_item_list& items, const vyk::file& project) {
    const auto& info = project.info;
    // Each line of the title page is centred, top-anchored, at the given point size, with the
    // second flag true.
    auto centred = [this](const std::string& text, int points) {
        return std::make_shared<pdf_title>(utf8(text), page_width_, false, true, points, pdf_item::anchor_top);
    };
    items.push_back(make_logo_item());
    for (int i = 0; i < 10; ++i) items.push_back(new_line_);
    items.push_back(centred(info.friendly_name, 24));
    items.push_back(centred(info.model_name, 18));
    items.push_back(centred(info.brand_name, 18));
    items.push_back(centred(info.serial_number, 12));
    for (int i = 0; i < 8; ++i) items.push_back(new_line_);
    // The picture is chosen by model name, lower-cased with spaces made underscores: "Alpha Two"
    // looks up ":/imgs/devices/device_alpha_two.png".
    const QString picture = utf8(info.model_name).toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    items.push_back(std::make_shared<pdf_img>(QStringLiteral(":/imgs/devices/device_") + picture + QStringLiteral(".png"),
                                              page_width_, 500));
    // Anchored at the bottom, the date sits at the foot of the title page whatever height the
    // lines above take.
    items.push_back(std::make_shared<pdf_title>(title_date(today_()), page_width_, true, true, 18,
                                                pdf_item::anchor_bottom));
    // The break closes the title page, so the logo pushed next in make_report_items opens the
    // following page.
    items.push_back(page_break_);
}

// All of a profile's lookups happen before any of its charts. A profile that lacks levels,
// results, targets or measurements fails the report with a message naming it.
void pdf_controller::add_review_graph_items(pdf_item_list& items, const vyk::file& project,
                                            const vyk::calculations::calculator_base_args& args) {
    const auto& speakers = args.dsp_parameters->speakers;
    // With a single profile, no profile heading is shown. With two or more, each profile gets its
    // name as a heading, and every profile after the first starts on a new page.
    const bool headed = project.profile_progress.size() >= 2;
    std::size_t index = 0;
    for (const auto& [profile, progress] : project.profile_progress) {
        const QString shown = profile_name(project, profile);
        const vyk::levels_t& levels =
            required(project.levels, profile, tr("The project has no levels for the speaker profile %1.").arg(shown));
        const auto& results = required(project.result_curves, profile,
                                       tr("The project has no calculated correction for the speaker profile %1. "
                                          "Calculate it before exporting.")
                                           .arg(shown));
        const auto& targets = required(project.target_curves, profile,
                                       tr("The project has no target curves for the speaker profile %1.").arg(shown));
        const auto& measurements = required(
            project.balanced_curves, profile, tr("The project has no measurements for the speaker profile %1.").arg(shown));
        if (headed) {
            if (index > 0) items.push_back(page_break_);
            items.push_back(std::make_shared<pdf_title>(profile_name(project, profile), page_width_, false, false, 12,
                                                        pdf_item::anchor_top));
            items.push_back(new_line_);
        }
        // Charts follow the device's speaker order, not the order of the results. A speaker
        // without a result curve is left out silently, while one with a result must also have a
        // target curve and a measurement.
        for (const auto* spkr : speakers) {
            if (!results.contains(spkr)) continue;
            throw_if_stop_requested();
            const QString speaker = string_helper::speaker_name(*spkr);
            const vyk::CCurve& result = results.at(spkr);
            const vyk::CCurve& target = required(
                targets, spkr,
                tr("The project has no target curve for %1 in the speaker profile %2.").arg(speaker, shown));
            const vyk::CCurve& measurement = required(
                measurements, spkr,
                tr("The project has no measurement of %1 in the speaker profile %2.").arg(speaker, shown));
            // The chart is built on the GUI thread and its view is handed back. The lambda
            // captures the curves by reference, which holds because the call returns the view, so
            // it has finished with them by then.
            auto* view = gui_.run_sync_rt<QtCharts::QChartView*>([&] {
                return make_review_graph(string_helper::speaker_name(*spkr), target, measurement, result, levels,
                                         pdf_graph::size_for(page_width_));
            });
            items.push_back(std::make_shared<pdf_graph>(gui_, view, page_width_));
            items.push_back(new_line_);
        }
        ++index;
    }
    // This break makes the sections after the graphs start on a new page.
    items.push_back(page_break_);
}

// Runs on the GUI thread through run_sync_rt. Under Qt's ownership rules, the chart, its series
// and its axes belong to the returned view, so the caller owns only the view.
QtCharts::QChartView* pdf_controller::make_review_graph(const QString& title, const vyk::CCurve& target,
                                                        const vyk::CCurve& measurement, const vyk::CCurve& result,
                                                        const vyk::levels_t& levels, const QSizeF& size) {
    using namespace QtCharts;
    auto* chart = new QChart();
    chart->setTitle(title);
    chart->setTitleFont(report_font(14, true));
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeCircle);
    chart->legend()->setFont(report_font(14, false));

    // The colour key stays untranslated, so each curve keeps its colour in every language while
    // its legend name follows the user's language.
    const struct {
        QString name;
        const char* colour_key;
        const vyk::CCurve& curve;
    } curves[] = {{tr("Target"), "Target", target},
                  {tr("Measurement"), "Measurement", measurement},
                  {tr("EQ Curve"), "EQ Curve", result}};
    std::vector<QLineSeries*> series;
    for (const auto& c : curves) {
        auto* line = new QLineSeries();
        line->setName(c.name);
        line->setColor(curve_color(QString::fromLatin1(c.colour_key)));
        // The x axis places its ticks at log10 of the frequency, so the points must use the same
        // scale to line up with the labels.
        line->replace(qhelpers::to_plot_points(c.curve));
        chart->addSeries(line);
        series.push_back(line);
    }

    auto* x_axis = new QCategoryAxis();
    const struct {
        const char* label;
        double hz;
    } ticks[] = {{"15", 15},     {"20", 20},     {"50", 50},     {"100", 100},   {"200", 200},    {"500", 500},
                 {"1k", 1000},   {"2k", 2000},   {"5k", 5000},   {"10k", 10000}, {"20k", 20000}};
    // 1000 Hz sits at 3 and 20 Hz at about 1.301, so each decade takes the same width.
    for (const auto& t : ticks) x_axis->append(QString::fromLatin1(t.label), std::log10(t.hz));
    x_axis->setRange(1.1760912590556813, 4.301029995663981);
    x_axis->setLineVisible(false);
    x_axis->setGridLineVisible(true);
    // Labels are centred on their tick value rather than placed between ticks.
    x_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x_axis->setTitleText(tr("Frequency (Hz)"));
    x_axis->setTitleFont(report_font(14, false));
    x_axis->setLabelsFont(report_font(14, false));
    chart->addAxis(x_axis, Qt::AlignBottom);

    auto* y_axis = new QValueAxis();
    // The top follows the profile's reference level, and the range spans 50 dB below it with six
    // ticks. A top of 90 gives ticks at 40, 50, 60, 70, 80 and 90.
    const double top = level_axis_top(levels.reference_level.total_db());
    y_axis->setRange(top - 50.0, top);
    y_axis->setVisible(true);
    y_axis->setTickCount(6);
    y_axis->setLineVisible(false);
    y_axis->setGridLineVisible(true);
    y_axis->setTitleText(tr("Level (dB)"));
    y_axis->setLabelFormat(QStringLiteral("%.0f"));
    y_axis->setTitleFont(report_font(14, false));
    y_axis->setLabelsFont(report_font(14, false));
    chart->addAxis(y_axis, Qt::AlignLeft);

    // Series can attach to axes only after both have been added to the chart, which is why this
    // loop comes last.
    for (auto* line : series) {
        line->attachAxis(x_axis);
        line->attachAxis(y_axis);
    }
    auto* view = new QChartView(chart);
    // Laid out at the size it is painted at, the chart shows where its
    // frequency labels fall; those that would run into a neighbour go.
    chart->resize(size);
    // This needs the resize above, because plotArea is only meaningful once the chart has its
    // final size.
    leave_out_crowded_labels(*x_axis, chart->plotArea());
    view->setRenderHint(QPainter::Antialiasing, true);
    return view;
}

// One line per profile, in profile order, names the measurement set the profile uses; a profile
// without that record fails the report.
void pdf_controller::add_speaker_profile_items(pdf_item_list& items, const vyk::file& project,
                                               const vyk::calculations::calculator_base_args& args) {
    items.push_back(make_heading_item(tr("Speaker Profile Settings")));
    items.push_back(new_line_);
    for (const auto& [profile, progress] : project.profile_progress) {
        const auto* source = required(project.speaker_mapping.source_measurements, profile,
                                      tr("The project does not say which measurements the speaker profile %1 uses.")
                                          .arg(profile_name(project, profile)));
        const QString measurement = string_helper::measurement_name(args.context->profile_name(source));
        // arg fills the lowest-numbered markers first, so %2 takes the profile name and %3 the
        // measurement name.
        items.push_back(std::make_shared<pdf_text>(
            tr("%2 uses %3").arg(profile_name(project, profile), measurement), page_width_));
    }
    items.push_back(new_line_);
}

// Only enabled combinations are listed, in the order the selection holds them. A profile with none
// enabled shows its name and nothing under it.
void pdf_controller::add_speakers_enabled_items(pdf_item_list& items, const vyk::file& project) {
    items.push_back(make_heading_item(tr("List of Speakers Enabled")));
    for (const auto& [profile, progress] : project.profile_progress) {
        items.push_back(new_line_);
        items.push_back(std::make_shared<pdf_title>(profile_name(project, profile) + QStringLiteral(":"), page_width_,
                                                    true, false, 12, pdf_item::anchor_top));
        const auto& enables = required(project.speaker_mapping.spkr_enables, profile,
                                       tr("The project has no speaker selection for the speaker profile %1.")
                                           .arg(profile_name(project, profile)));
        for (const auto& [combination, enabled] : enables) {
            if (!enabled) continue;
            items.push_back(std::make_shared<pdf_text>(
                QStringLiteral("· ") + string_helper::speaker_combination_name(*combination), page_width_));
        }
    }
    items.push_back(new_line_);
}

// Each profile shows its profile-wide offset, then one line per speaker in the order the levels
// hold them. A speaker gets its distance only when the project has distances for that profile and
// that speaker; otherwise its line has just the offset, as in "Left: -2.5 dB".
void pdf_controller::add_level_items(pdf_item_list& items, const vyk::file& project,
                                     const vyk::calculations::calculator_base_args& args) {
    items.push_back(make_heading_item(tr("Level Settings")));
    items.push_back(new_line_);
    const auto& units = args.dsp_parameters->distance_units;
    for (const auto& [profile, progress] : project.profile_progress) {
        const vyk::levels_t& levels =
            required(project.levels, profile,
                     tr("The project has no levels for the speaker profile %1.").arg(profile_name(project, profile)));
        items.push_back(new_line_);
        items.push_back(std::make_shared<pdf_title>(profile_name(project, profile) + QStringLiteral(":"), page_width_,
                                                    true, false, 12, pdf_item::anchor_top));
        items.push_back(std::make_shared<pdf_text>(
            tr("Profile Wide Level: %1 dB").arg(g(levels.reference_level.db_offset)), page_width_));
        const vyk::speaker_delays* distances = project.speaker_distances.find(profile);
        for (const auto& [spkr, level] : levels.speaker_level) {
            const QString name = string_helper::speaker_name(*spkr);
            const QString offset = g(level.db_offset);
            if (distances != nullptr && distances->contains(spkr)) {
                const std::string distance =
                    units.format(distances->at(spkr), static_cast<int>(project.distance_units));
                items.push_back(std::make_shared<pdf_text>(
                    tr("%1: %2 dB, %3").arg(name, offset, utf8(distance)), page_width_));
            } else {
                items.push_back(std::make_shared<pdf_text>(tr("%1: %2 dB").arg(name, offset), page_width_));
            }
        }
    }
    items.push_back(new_line_);
}

void pdf_controller::add_target_items(pdf_item_list& items, const vyk::file& project,
                                      const vyk::calculations::calculator_base_args& args) {
    const vyk::profile_dsp_parameters& device = *args.dsp_parameters;
    auto text = [&](const QString& line) { items.push_back(std::make_shared<pdf_text>(line, page_width_)); };
    items.push_back(make_heading_item(tr("Target Settings")));
    items.push_back(new_line_);
    // Profiles come from the target customizations rather than the profile list, so a profile
    // without a customization has no entry here.
    for (const auto& [profile, customization] : project.target_customizations_map) {
        items.push_back(std::make_shared<pdf_title>(profile_name(project, profile) + QStringLiteral(":"), page_width_,
                                                    true, false, 12, pdf_item::anchor_top));
        items.push_back(new_line_);
        const auto& room = customization.room_curve;
        text(tr("Room Gain: %1 dB").arg(room.room_gain_level));
        // Frequencies are cast to unsigned and shown as whole hertz.
        text(tr("Room Gain Center Frequency: %1 Hz").arg(static_cast<unsigned>(room.room_gain_f_mid)));
        text(tr("Bass Boost: %1 dB").arg(room.deep_bass_boost_level));
        text(tr("Bass Boost Center Frequency: %1 Hz").arg(static_cast<unsigned>(room.deep_bass_boost_fmid)));
        text(tr("Tilt Level: %1 dB").arg(room.high_freq_tilt_level));
        text(tr("Tilt Start Frequency: %1 Hz").arg(static_cast<unsigned>(room.high_freq_tilt_freq)));
        items.push_back(new_line_);

        const auto* phase_filters = project.phase_filters.find(profile);
        // Combinations follow the device's order. One with neither a subwoofer nor a speaker entry
        // in this customization is left out, name and all.
        for (const auto* combination : device.speaker_combinations) {
            const vyk::subwoofer_info_t* sub = customization.subwoofer_combination_infos.find(combination);
            const vyk::speaker_info_t* spk = customization.speaker_combination_infos.find(combination);
            if (sub == nullptr && spk == nullptr) continue;
            text(string_helper::speaker_combination_name(*combination).toUpper());
            // Which block applies depends on the combination itself, not on which entry exists. A
            // non-subwoofer combination with only a subwoofer entry prints just its name and a
            // blank line.
            if (combination->is_subwoofer()) {
                // A subwoofer combination is described by its subwoofer entry;
                // without one there is nothing of its own to show.
                if (sub != nullptr) {
                    const vyk::subwoofer_info_t& info = *sub;
                    // The cast to double makes arg print these the way g does, so 80 shows as
                    // "80".
                    text(tr("Crossover Frequency: %1 Hz").arg(static_cast<double>(info.fx)));
                    text(tr("High-Pass Frequency: %1 Hz").arg(static_cast<double>(info.high_pass_freq)));
                    text(tr("High-Pass Slope: %1")
                             .arg(string_helper::smoothing_name(static_cast<unsigned>(info.high_pass_order_ordinal))));
                    text(tr("Minimum  Correction Frequency: %1 Hz").arg(static_cast<double>(info.min_eq_freq)));
                }
                // A phase filter appears only when the device supports one and the project holds a
                // filter for this profile and this combination.
                if (device.supports_phase_filter && phase_filters != nullptr && phase_filters->contains(combination)) {
                    const vyk::basic_phase_filter& filter = phase_filters->at(combination);
                    // The frequency is shown only on devices whose phase filters have one.
                    if (device.phase_filter_frequency) {
                        text(tr("Phase Filter: %1 degrees @ %2 Hz")
                                 .arg(QString::number(filter.phase, 'g', 6), QString::number(filter.freq)));
                    } else {
                        text(tr("Phase Filter: %1 degrees").arg(QString::number(filter.phase, 'g', 6)));
                    }
                }
            } else if (spk != nullptr) {
                const vyk::speaker_info_t& info = *spk;
                text(tr("Crossover Frequency: %1 Hz").arg(static_cast<double>(info.fx)));
                text(tr("Crossover Slope: %1")
                         .arg(string_helper::small_or_flat_name(static_cast<unsigned>(info.high_pass_order_ordinal))));
                text(tr("Low-Pass Q Factor: %1").arg(info.low_pass_q));
                text(tr("Maximum  Correction Frequency: %1 Hz").arg(static_cast<double>(info.max_eq_fs)));
            }
            items.push_back(new_line_);
        }
    }
}

}  // namespace vyk3_qml_cpp

#include "moc_pdf_controller.cpp"
