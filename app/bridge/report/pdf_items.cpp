#include "bridge/report/pdf_items.h"

#include <utility>

#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgRenderer>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {

namespace {

/// The word-wrapped height of `text` in `font` at `width`.
int wrapped_height(const QFont& font, const QString& text, int width) {
    const QFontMetrics metrics(font);
    const QRect start(0, 0, width, metrics.height());
    const QRect bounds = metrics.boundingRect(start, Qt::TextWordWrap, text);
    return bounds.bottom() - bounds.top();
}

}  // namespace

QFont report_font(int point_size, bool bold) {
    QFont font(QStringLiteral("Inter"), point_size);
    font.setBold(bold);
    font.setItalic(false);
    // The typeface's contextual alternates (a raised colon after a digit, a
    // raised hyphen between capitals) have no character of their own, so a
    // PDF reader would drop them when the text is copied or searched.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

pdf_text::pdf_text(QString text, int width) : text_(std::move(text)), font_(report_font(12, false)) {
    rect = QRectF(0, 0, width, wrapped_height(font_, text_, width) + 6);
}

void pdf_text::paint(QPainter& painter, int y) {
    painter.setFont(font_);
    painter.setPen(QColor(0, 0, 0, 255));
    painter.drawText(QRectF(rect.x(), y, rect.width(), rect.height()), Qt::TextWordWrap, text_);
}

pdf_title::pdf_title(QString text, int width, bool grey, bool centred, int point_size, int anchor_value)
    : text_(std::move(text)),
      font_(report_font(point_size, true)),
      colour_(grey ? QColor(127, 127, 127, 255) : QColor(0, 0, 0, 255)),
      centred_(centred) {
    anchor = anchor_value;
    rect = QRectF(0, 0, width, wrapped_height(font_, text_, width) + 9);
}

void pdf_title::paint(QPainter& painter, int y) {
    painter.setFont(font_);
    painter.setPen(colour_);
    rect.translate(0, y);
    const int flags = centred_ ? (int(Qt::TextWordWrap) | int(Qt::AlignHCenter) | int(Qt::AlignVCenter))
                               : (int(Qt::TextWordWrap) | int(Qt::AlignLeft));
    painter.drawText(rect, flags, text_);
}

pdf_img::pdf_img(const QString& path, int page_width, int target_width) {
    const QImage loaded(path);
    if (!loaded.isNull()) image_ = loaded.scaledToWidth(target_width, Qt::FastTransformation);
    rect = QRectF(static_cast<int>(page_width - image_.width()) * 0.5, 0, image_.width(), image_.height());
}

void pdf_img::paint(QPainter& painter, int y) {
    rect.translate(0, y);
    if (!image_.isNull()) painter.drawImage(rect, image_);
}

pdf_svg::pdf_svg(QString path, int page_width)
    : path_(std::move(path)), renderer_(std::make_unique<QSvgRenderer>(path_)) {
    const QSize size = renderer_->defaultSize();
    rect = QRectF(static_cast<int>(page_width - size.width()) * 0.5, 0, size.width(), size.height());
}

pdf_svg::~pdf_svg() = default;

void pdf_svg::paint(QPainter& painter, int y) {
    renderer_->render(&painter, QRectF(rect.x(), y, rect.width(), rect.height()));
}

pdf_graph::pdf_graph(context& gui, QtCharts::QChartView* view, int width) : gui_(gui), view_(view) {
    rect = QRectF(QPointF(0, 0), size_for(width));
}

pdf_graph::~pdf_graph() {
    if (view_ == nullptr) return;
    // A widget goes on the thread it was made on.
    QtCharts::QChartView* view = std::exchange(view_, nullptr);
    gui_.run_sync([view] { delete view; });
}

void pdf_graph::paint(QPainter& painter, int y) {
    if (view_ == nullptr) return;
    QtCharts::QChartView* view = std::exchange(view_, nullptr);
    const QRectF target(rect.x(), y, rect.width(), rect.height());
    // The painter belongs to the export thread, which waits here, so the GUI
    // thread has it to itself meanwhile. A GUI thread that no longer takes
    // work throws here, so a report missing its chart is never finished as if
    // whole (the view then goes with the process).
    gui_.run_sync_rt<void>([view, target, &painter] {
        QtCharts::QChart* chart = view->chart();
        const QRectF area(0, 0, target.width(), target.height());
        chart->resize(area.size());
        chart->setGeometry(area);
        if (chart->scene() != nullptr) chart->scene()->setSceneRect(area);
        view->setContentsMargins(0, 0, 0, 0);
        if (chart->scene() != nullptr) chart->scene()->render(&painter, target, QRectF(), Qt::KeepAspectRatio);
        delete view;
    });
}

}  // namespace vyk3_qml_cpp
