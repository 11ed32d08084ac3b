#pragma once

#include <memory>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;
class QSvgRenderer;
namespace QtCharts {
class QChartView;
}

namespace vyk3_qml_cpp {

class context;

/// One piece of the report. It measures itself when it is made; the writer
/// only decides on which page and at which height it goes. Sizes are in
/// pixels of the report's 96-dpi writer, x from the left edge of the
/// printable area, y from the top of the printable area of the current page.
class pdf_item {
public:
    /// Flows down from the top of the page.
    static constexpr int anchor_top = 0;
    /// Stacked upward from the bottom of the first page.
    static constexpr int anchor_bottom = 2;

    virtual ~pdf_item() = default;
    /// Draws the item with its top at `y`.
    virtual void paint(QPainter& painter, int y) = 0;

    /// The height the writer fills pages with.
    int height() const { return static_cast<int>(rect.height()); }

    QRectF rect;
    bool is_page_break = false;
    int anchor = anchor_top;
};

/// The report's text face, asked for by name (registered before an export).
QFont report_font(int point_size, bool bold);

/// Word-wrapped body text, 12 points.
class pdf_text : public pdf_item {
public:
    pdf_text(QString text, int width);
    void paint(QPainter& painter, int y) override;

    const QString& text() const noexcept { return text_; }

private:
    QString text_;
    QFont font_;
};

/// Bold heading text, black or grey, left-aligned or centred.
class pdf_title : public pdf_item {
public:
    pdf_title(QString text, int width, bool grey, bool centred, int point_size, int anchor_value);
    void paint(QPainter& painter, int y) override;

    const QString& text() const noexcept { return text_; }

private:
    QString text_;
    QFont font_;
    QColor colour_;
    bool centred_;
};

/// A picture from the resources, scaled to a width and centred. A missing
/// picture makes an empty item that takes no room.
class pdf_img : public pdf_item {
public:
    pdf_img(const QString& path, int page_width, int target_width);
    void paint(QPainter& painter, int y) override;

private:
    QImage image_;
};

/// A vector drawing from the resources, at its own size, centred.
class pdf_svg : public pdf_item {
public:
    pdf_svg(QString path, int page_width);
    ~pdf_svg() override;
    void paint(QPainter& painter, int y) override;

private:
    QString path_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

/// A chart, two thirds as high as it is wide. The chart view is a widget:
/// it is laid out, painted and deleted on the GUI thread through `gui`.
class pdf_graph : public pdf_item {
public:
    /// Takes ownership of `view` (may be null).
    pdf_graph(context& gui, QtCharts::QChartView* view, int width);
    ~pdf_graph() override;
    /// The size a chart of `width` is painted at: two thirds as high as wide.
    static QSizeF size_for(int width) { return {static_cast<qreal>(width), width * 0.6666666666666666}; }
    void paint(QPainter& painter, int y) override;

    bool holds_view() const noexcept { return view_ != nullptr; }
    /// Null once painted.
    const QtCharts::QChartView* view() const noexcept { return view_; }

private:
    context& gui_;
    QtCharts::QChartView* view_;
};

/// A gap of 10 pixels; one instance serves a whole report.
class pdf_new_line : public pdf_item {
public:
    pdf_new_line() { rect = QRectF(0, 0, 0, 10.0); }
    void paint(QPainter&, int) override {}
};

/// Fills the rest of the page, so that the next item opens a new one; one
/// instance serves a whole report.
class pdf_page_break : public pdf_item {
public:
    explicit pdf_page_break(int page_height) {
        rect = QRectF(0, 0, 0, page_height);
        is_page_break = true;
    }
    void paint(QPainter&, int) override {}
};

}  // namespace vyk3_qml_cpp
