#pragma once

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "file_management/project_record.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QUrl>

#include "bridge/report/pdf_items.h"

class QDate;
class QPaintDevice;
class QPainter;
namespace QtCharts {
class QChartView;
}

namespace vyk3_qml_cpp {

class context;

/// Which parts of the report are wanted, in the order the export window's
/// record lists them.
struct pdf_export_settings {
    bool show_graphs = true;
    bool show_title_page = true;
    bool show_speaker_profile_settings = true;
    bool show_level_settings = true;
    bool show_speakers_enabled = true;
    bool show_target_settings = true;
};

/// How an export ended; `error` says why it failed, for the user.
struct pdf_export_result {
    bool ok = false;
    QString error;
};

using pdf_item_list = std::vector<std::shared_ptr<pdf_item>>;

/// Writes a project's results as an A4 PDF report. Runs on the export thread;
/// only the charts are built and painted on the GUI thread, through `gui`,
/// while the export thread waits.
class pdf_controller : public QObject {
    Q_OBJECT

public:
    pdf_controller(context& gui, QObject* parent = nullptr);
    ~pdf_controller() override;

    /// Writes the whole report to the local file of `destination`, which it
    /// replaces in one step once the report is made. Never throws: incomplete
    /// project data, a file that can not be written (with the reason) or a
    /// stop request come back as a failed result, and leave the file as it was.
    pdf_export_result export_to_pdf(const QUrl& destination, const vyk::file& project,
                                     const pdf_export_settings& settings,
                                     const vyk::calculations::calculator_base_args& args);

    /// Asks a running export, from any thread, to end as soon as it can:
    /// before the next chart or the next item painted. It then fails.
    void request_stop() noexcept { stop_requested_ = true; }

    /// The day the title page is dated by: today, unless `today` says otherwise.
    void set_today(std::function<QDate()> today);

    /// The report's items for a page of the given size, as export_to_pdf
    /// makes them (throws std::out_of_range on incomplete project data and
    /// std::invalid_argument without the device profile or measurement
    /// context a wanted section needs).
    pdf_item_list make_report_items(const vyk::file& project, const pdf_export_settings& settings,
                                    const vyk::calculations::calculator_base_args& args, int page_width,
                                    int page_height);

    /// Lays `items` out down the pages of `page_height`: an item that would
    /// overflow opens a new page (`new_page`), bottom-anchored items stack up
    /// from the bottom of the first page. Once `stop` is set, throws before
    /// painting the next item.
    static void paint_items(const pdf_item_list& items, QPainter& painter, int page_height,
                            const std::function<void()>& new_page, const std::atomic<bool>* stop = nullptr);

    /// The title page's date: the long date form of the language the program
    /// runs in (its default locale), for example "Mittwoch, 16. Dezember 2026".
    static QString title_date(const QDate& date);
    /// Paints `items` on `device` as paint_items lays them out. Pages that
    /// cannot be begun or ended give the user's words for a report that was
    /// not made; otherwise the result is empty.
    static QString paint_pages(const pdf_item_list& items, QPaintDevice& device, int page_height,
                               const std::function<void()>& new_page, const std::atomic<bool>* stop = nullptr);

private:
    pdf_export_result write(const QString& path, const vyk::file& project, const pdf_export_settings& settings,
                            const vyk::calculations::calculator_base_args& args);
    void throw_if_stop_requested() const;
    void add_title_page_items(pdf_item_list& items, const vyk::file& project);
    std::shared_ptr<pdf_item> make_logo_item() const;
    /// The report's review charts of every profile. They are not the review step's
    /// graphs: under the same legend names they show the level-balanced
    /// measurement and the corrected result ("EQ Curve"), where the step
    /// shows the bass-managed measurement and the correction itself.
    void add_review_graph_items(pdf_item_list& items, const vyk::file& project,
                                const vyk::calculations::calculator_base_args& args);
    /// One speaker's review chart: "Target", "Measurement" (balanced) and
    /// "EQ Curve" (the corrected result), laid out at `size` (the size it is
    /// painted at). GUI thread.
    static QtCharts::QChartView* make_review_graph(const QString& title, const vyk::CCurve& target,
                                                   const vyk::CCurve& measurement, const vyk::CCurve& result,
                                                   const vyk::levels_t& levels, const QSizeF& size);
    std::shared_ptr<pdf_item> make_heading_item(const QString& text) const;
    void add_speaker_profile_items(pdf_item_list& items, const vyk::file& project,
                                   const vyk::calculations::calculator_base_args& args);
    void add_speakers_enabled_items(pdf_item_list& items, const vyk::file& project);
    void add_level_items(pdf_item_list& items, const vyk::file& project,
                         const vyk::calculations::calculator_base_args& args);
    void add_target_items(pdf_item_list& items, const vyk::file& project,
                          const vyk::calculations::calculator_base_args& args);
    QString profile_name(const vyk::file& project, const vyk::speaker_profile* profile) const;

    context& gui_;
    pdf_export_settings settings_;
    std::shared_ptr<pdf_item> page_break_;
    std::shared_ptr<pdf_item> new_line_;
    int page_width_ = 0;
    int page_height_ = 0;
    std::atomic<bool> stop_requested_{false};
    std::function<QDate()> today_;
};

}  // namespace vyk3_qml_cpp
