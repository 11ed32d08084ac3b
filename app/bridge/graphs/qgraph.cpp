/*
 * Drives a QML chart view from C++. setup binds the view and three category axes; after that,
 * curves are added, replaced and removed by name through meta-calls to the view. Zoom and pan
 * requests are forwarded to the view, and the axis labels are then rebuilt from three fixed label
 * tables. Frequencies sit on a log10 x axis, and each label's level sets the zoom level from which
 * it appears. plot_count_ and secondary_plot_count_ count the curves on the main and EQ axes, and
 * the public calls check is_setup first, so they do nothing before a complete setup.
 */
#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/crowded_labels.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QDebug>
#include <QPen>
#include <QRectF>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QXYSeries>

// The view's invokables are declared with the bare class names; the argument
// macros below must spell them the same way.
using namespace QtCharts;

namespace vyk3_qml_cpp {
namespace {

// Axis values are log10 of frequency: the home view shows 15 Hz to 20 kHz, and horizontal drags
// stop once the view's edge passes 10 Hz or 30 kHz.
constexpr double home_x_min = 1.1760912590556813;  // log10(15)
constexpr double home_x_max = 4.301029995663981;   // log10(20000)
constexpr double drag_x_floor = 1.0;               // log10(10)
constexpr double drag_x_ceiling = 4.477121254719663;  // log10(30000)
// Vertical drags stop once the y axis reaches +150 dB or -150 dB.
constexpr double drag_y_limit = 150;
// reset_graph puts the EQ axis back to -10 to 40 dB; its only labels are -10, 0 and +10.
constexpr double eq_axis_min = -10;
constexpr double eq_axis_max = 40;
constexpr int line_series = 0;

// Gives the shortest text that reads back exactly: 2.5 prints as "2.5" and -10 as "-10".
QString db_text(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

std::vector<axis_label> build_frequency_labels() {
    struct entry {
        double hz;
        const char* label;
        // level is the lowest zoom level at which the label is shown: 0 from the start, 2 from two
        // zoom steps in, 4 from four.
        int level;
    };
    // Ascending: an axis takes a label only above the one before it.
    static const entry entries[] = {
        {15, "15", 0},       {20, "20", 0},       {25, "25", 4},       {30, "30", 2},       {35, "35", 4},
        {40, "40", 2},       {45, "45", 4},       {50, "50", 0},       {55, "55", 4},       {60, "60", 2},
        {65, "65", 4},       {70, "70", 2},       {75, "75", 4},       {80, "80", 2},       {85, "85", 4},
        {90, "90", 2},       {95, "95", 4},       {100, "100", 0},     {125, "125", 4},     {150, "150", 2},
        {175, "175", 4},     {200, "200", 0},     {250, "250", 4},     {300, "300", 2},     {350, "350", 4},
        {400, "400", 2},     {450, "450", 4},     {500, "500", 0},     {550, "550", 4},     {600, "600", 2},
        {650, "650", 4},     {700, "700", 2},     {750, "750", 4},     {800, "800", 2},     {850, "850", 4},
        {900, "900", 2},     {950, "950", 4},     {1000, "1k", 0},     {1500, "1.5k", 4},   {2000, "2k", 0},
        {2500, "2.5k", 4},   {3000, "3k", 2},     {3500, "3.5k", 4},   {4000, "4k", 2},     {4500, "4.5k", 4},
        {5000, "5k", 0},     {5500, "5.5k", 4},   {6000, "6k", 2},     {6500, "6.5k", 4},   {7000, "7k", 2},
        {8000, "8k", 2},     {8500, "8.5k", 4},   {9000, "9k", 2},     {9500, "9.5k", 4},   {10000, "10k", 0},
        {12500, "12.5k", 4}, {15000, "15k", 2},   {17500, "17.5k", 4}, {20000, "20k", 0},
    };
    std::vector<axis_label> labels;
    for (const entry& e : entries) labels.push_back({e.hz, QString::fromLatin1(e.label), e.level});
    return labels;
}

std::vector<axis_label> build_coarse_db_labels() {
    std::vector<axis_label> labels;
    // Gives a label every 2.5 dB from -200 to 207.5: whole tens at level 0, fives at level 1, and
    // the 2.5 and 7.5 steps at level 2. For v = 10 that is 10, 12.5, 15 and 17.5.
    for (int v = -200; v <= 200; v += 10) {
        for (const auto& [offset, level] : {std::pair{0.0, 0}, {2.5, 2}, {5.0, 1}, {7.5, 2}}) {
            labels.push_back({v + offset, db_text(v + offset), level});
        }
    }
    return labels;
}

std::vector<axis_label> build_fine_db_labels() {
    std::vector<axis_label> labels;
    // Gives one label per whole dB from -200 to 209, all at level 4; from zoom level 4 on this
    // table replaces the coarse one.
    for (int v = -200; v <= 200; v += 10) {
        for (int k = 0; k <= 9; ++k) labels.push_back({double(v + k), db_text(v + k), 4});
    }
    return labels;
}

void set_points(QAbstractSeries* series, const QVector<QPointF>& points) {
    if (auto* xy = qobject_cast<QXYSeries*>(series)) xy->replace(points);
}

}  // namespace

const std::vector<axis_label>& frequency_labels() {
    // Built once, on the first call, as a function-local static; later calls return the same
    // table.
    static const std::vector<axis_label> labels = build_frequency_labels();
    return labels;
}

const std::vector<axis_label>& coarse_db_labels() {
    static const std::vector<axis_label> labels = build_coarse_db_labels();
    return labels;
}

const std::vector<axis_label>& fine_db_labels() {
    static const std::vector<axis_label> labels = build_fine_db_labels();
    return labels;
}

// The EQ axis labels are fixed here but are only appended to the axis when the first secondary
// curve is created.
qgraph::qgraph(QString title, QObject* parent)
    : QObject(parent),
      title_(std::move(title)),
      x_axis_title_(QCoreApplication::translate("qgraph", "Frequency (Hz)")),
      y_axis_title_(QCoreApplication::translate("qgraph", "dB")),
      eq_axis_labels_{{-10, QStringLiteral("-10"), 0}, {0, QStringLiteral("0"), 0}, {10, QStringLiteral("+10"), 0}} {}

qgraph::~qgraph() { qDebug() << "~qgraph(): " << static_cast<void*>(this); }

// The pointer is logged so that this construction can be matched with the destructor's log line.
std::shared_ptr<qgraph> make_qgraph(const QString& title) {
    auto graph = std::make_shared<qgraph>(title);
    qDebug() << "qgraph(): " << static_cast<void*>(graph.get());
    return graph;
}

void qgraph::write_title(const QString& title) {
    title_ = title;
    emit title_changed();
}

void qgraph::set_valid(bool valid) {
    // valid_changed is emitted only on a real change, so repeated setups with the same outcome
    // stay silent.
    if (valid_ == valid) return;
    valid_ = valid;
    emit valid_changed(valid_);
}

bool qgraph::is_setup() const { return chart_view_ && x_axis_ && y_axis_ && eq_axis_; }

void qgraph::setup(QObject* chartView, QCategoryAxis* axisX, QCategoryAxis* axisY, QCategoryAxis* yAxisEQCurve) {
    // A repeated setup first drops the plotAreaChanged connection to the previous view, so only
    // the current view triggers relabelling.
    disconnect(plot_area_connection_);
    chart_view_ = chartView;
    x_axis_ = axisX;
    y_axis_ = axisY;
    eq_axis_ = yAxisEQCurve;
    // If the view or any of the three axes is null, the graph stays invalid and every later call
    // returns early through is_setup.
    if (!is_setup()) {
        set_valid(false);
        return;
    }
    set_valid(true);
    // A narrower view has room for fewer frequency labels.
    if (chart_view_->metaObject()->indexOfSignal("plotAreaChanged(QRectF)") >= 0) {
        plot_area_connection_ =
            connect(chart_view_, SIGNAL(plotAreaChanged(QRectF)), this, SLOT(plot_area_changed()));
    }
    eq_axis_->setVisible(false);
    // Zoom level and curve counts restart at 0, and the x axis returns to its home range with
    // labels rebuilt for it.
    zoom_level_ = 0;
    plot_count_ = 0;
    secondary_plot_count_ = 0;
    home_x_min_ = home_x_min;
    home_x_max_ = home_x_max;
    x_axis_->setRange(home_x_min_, home_x_max_);
    update_labels();
}

QAbstractSeries* qgraph::find_series(const QString& name) const {
    QAbstractSeries* series = nullptr;
    // When the call fails or the view knows no such name, series stays null and callers treat the
    // name as absent.
    if (!QMetaObject::invokeMethod(chart_view_, "series", Q_RETURN_ARG(QAbstractSeries*, series),
                                   Q_ARG(QString, name))) {
        qDebug() << "Error: qgraph chart view has no series(name)";
    }
    return series;
}

QAbstractSeries* qgraph::create_series(const QString& name, QCategoryAxis* y_axis, const QColor& color) const {
    QAbstractSeries* series = nullptr;
    QAbstractAxis* x = x_axis_.data();
    QAbstractAxis* y = y_axis;
    // The view creates the series on the shared x axis and the given y axis; a failed call also
    // leaves series null.
    QMetaObject::invokeMethod(chart_view_, "createSeries", Q_RETURN_ARG(QAbstractSeries*, series),
                              Q_ARG(int, line_series), Q_ARG(QString, name), Q_ARG(QAbstractAxis*, x),
                              Q_ARG(QAbstractAxis*, y));
    if (!series) {
        qDebug() << "Error: createSeries null series";
        return nullptr;
    }
    if (auto* xy = qobject_cast<QXYSeries*>(series)) {
        xy->setPen(QPen(QBrush(color), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    }
    return series;
}

void qgraph::call_view(const char* method) const {
    if (!QMetaObject::invokeMethod(chart_view_, method)) qDebug() << "Error: qgraph chart view call failed:" << method;
}

void qgraph::call_view(const char* method, double argument) const {
    if (!QMetaObject::invokeMethod(chart_view_, method, Q_ARG(qreal, argument))) {
        qDebug() << "Error: qgraph chart view call failed:" << method;
    }
}

void qgraph::add_or_replace_plot(const QString& plot_name, const QVector<QPointF>& plot_points, const QColor& color) {
    if (!is_setup()) {
        qDebug() << "Error: qgraph::add_or_replace_plot graph not setup";
        return;
    }
    // A name that is already present keeps its series and plot_count_ stays the same; only the
    // points are replaced.
    if (auto* existing = qobject_cast<QXYSeries*>(find_series(plot_name))) {
        existing->replace(plot_points);  // a curve keeps its first colour
        return;
    }
    QAbstractSeries* series = create_series(plot_name, y_axis_, color);
    if (!series) return;
    set_points(series, plot_points);
    // The count rises only when a new series is made; zoom_in and dragging need it to be above 0.
    ++plot_count_;
}

void qgraph::replace_plot_secondary(const QString& plot_name, const QVector<QPointF>& plot_points,
                                    const QColor& color) {
    if (!is_setup()) {
        qDebug() << "Error: qgraph::replace_plot_secondary graph not setup";
        return;
    }
    if (auto* existing = qobject_cast<QXYSeries*>(find_series(plot_name))) {
        existing->replace(plot_points);
        return;
    }
    // A new secondary curve first resets zoom and ranges, then appends the three EQ labels and
    // shows the EQ axis.
    reset_graph();
    QAbstractSeries* series = create_series(plot_name, eq_axis_, color);
    if (!series) return;
    for (const axis_label& l : eq_axis_labels_) eq_axis_->append(l.label, l.value);
    ++plot_count_;
    ++secondary_plot_count_;
    eq_axis_->setVisible(true);
    set_points(series, plot_points);
}

bool qgraph::remove_plot(const QString& plot_name) {
    if (!is_setup()) {
        qDebug() << "Error: qgraph::remove_plot graph not setup";
        return false;
    }
    QAbstractSeries* series = find_series(plot_name);
    // An unknown name returns false and leaves both counts untouched.
    if (!series) return false;
    QMetaObject::invokeMethod(chart_view_, "removeSeries", Q_ARG(QAbstractSeries*, series));
    // The view hands a removed series back to its caller rather than deleting it.
    delete series;
    --plot_count_;
    return true;
}

void qgraph::remove_plot_secondary(const QString& plot_name) {
    if (!remove_plot(plot_name)) return;
    // The EQ axis hides once the count reaches 0; the clamp keeps the count from going negative
    // when a main curve is removed through this call.
    if (--secondary_plot_count_ <= 0) {
        secondary_plot_count_ = 0;
        eq_axis_->setVisible(false);
    }
}

void qgraph::remove_all() {
    if (!is_setup()) return;
    // Clears every series in the view; the axis ranges and labels are left as they were.
    call_view("removeAllSeries");
    plot_count_ = 0;
    secondary_plot_count_ = 0;
    eq_axis_->setVisible(false);
}

void qgraph::set_max(double max) {
    if (!is_setup()) {
        qDebug() << "Error: qgraph::set_max graph not setup";
        return;
    }
    // The y home range is always 50 dB tall: set_max(90) gives 40 to 90 dB.
    home_y_min_ = max - 50;
    home_y_max_ = max;
    y_axis_->setRange(home_y_min_, home_y_max_);
    update_y_labels();
}

void qgraph::reset_graph() {
    if (!is_setup()) return;
    // The view is asked to reset its zoom only when zoomed, and the home ranges are restored only
    // while curves are shown; labels are rebuilt in every case.
    if (zoom_level_ != 0) {
        zoom_level_ = 0;
        call_view("zoomReset");
    }
    if (plot_count_ > 0) {
        x_axis_->setRange(home_x_min_, home_x_max_);
        y_axis_->setRange(home_y_min_, home_y_max_);
        eq_axis_->setRange(eq_axis_min, eq_axis_max);
    }
    update_labels();
}

void qgraph::zoom_in() {
    // Zoom in stops at max_zoom_level and needs at least one curve; each step raises zoom_level_,
    // which lets labels of higher level through.
    if (!is_setup() || zoom_level_ >= max_zoom_level || plot_count_ == 0) return;
    call_view("zoom", zoom_step);
    ++zoom_level_;
    update_labels();
}

void qgraph::zoom_out() {
    if (!is_setup() || zoom_level_ <= min_zoom_level) return;
    // From level 1, zooming out goes through reset_graph, which restores the stored home ranges
    // instead of scaling by 1/zoom_step.
    if (zoom_level_ == 1) {
        reset_graph();
        return;
    }
    call_view("zoom", 1 / zoom_step);
    --zoom_level_;
    update_labels();
}

void qgraph::setMousePoint(int x, int y) {
    // The stored x is offset by 5 pixels, so the first drag delta after a press is measured from
    // that point.
    last_mouse_x_ = x + 5;
    last_mouse_y_ = y;
}

void qgraph::onMouseXChanged(double mouseX) {
    if (!is_setup() || plot_count_ == 0) return;
    // The drag moves by the pixel difference since the last event. The last position is updated
    // even when the move is blocked, so a blocked drag loses that distance and leaves the labels
    // as they were.
    const double d = mouseX - last_mouse_x_;
    last_mouse_x_ = mouseX;
    // Moving right scrolls left only while the x minimum is above 10 Hz; moving left scrolls right
    // only while the maximum is below 30 kHz.
    if (d > 0 && x_axis_->min() > drag_x_floor) {
        call_view("scrollLeft", d);
    } else if (d < 0 && x_axis_->max() < drag_x_ceiling) {
        call_view("scrollRight", -d);
    } else {
        return;
    }
    update_x_labels();
}

void qgraph::onMouseYChanged(double mouseY) {
    if (!is_setup() || plot_count_ == 0) return;
    const double d = mouseY - last_mouse_y_;
    last_mouse_y_ = mouseY;
    // Moving down scrolls up while the y maximum is under 150 dB; moving up scrolls down while the
    // minimum is above -150 dB.
    if (d > 0 && y_axis_->max() < drag_y_limit) {
        call_view("scrollUp", d);
    } else if (d < 0 && y_axis_->min() > -drag_y_limit) {
        call_view("scrollDown", -d);
    } else {
        return;
    }
    update_y_labels();
}

// Unlike the drags, the pan calls have no range limit and no check for curves.
void qgraph::panUp(double pixels) {
    if (!is_setup()) return;
    call_view("scrollUp", pixels);
    update_y_labels();
}

void qgraph::panDown(double pixels) {
    if (!is_setup()) return;
    call_view("scrollDown", pixels);
    update_y_labels();
}

void qgraph::panLeft(double pixels) {
    if (!is_setup()) return;
    call_view("scrollLeft", pixels);
    update_x_labels();
}

void qgraph::panRight(double pixels) {
    if (!is_setup()) return;
    call_view("scrollRight", pixels);
    update_x_labels();
}

void qgraph::update_x_labels() {
    // Every frequency label is removed first, so none from an earlier range or zoom level
    // survives.
    for (const axis_label& l : frequency_labels()) x_axis_->remove(l.label);
    x_axis_->setStartValue(0);
    const double lo = x_axis_->min();
    const double hi = x_axis_->max();
    for (const axis_label& l : frequency_labels()) {
        // For example, 1 kHz sits at x = 3; at zoom level 2 it shows together with 3k and 4k,
        // while 1.5k waits for level 4.
        const double at = std::log10(l.value);
        if (at >= lo && at <= hi && l.level <= zoom_level_) x_axis_->append(l.label, at);
    }
    const QRectF plot = chart_view_->property("plotArea").toRectF();
    // The width is remembered so that plot_area_changed relabels only when the plot width really
    // changes.
    labelled_width_ = plot.width();
    leave_out_crowded_labels(*x_axis_, plot);
}

void qgraph::plot_area_changed() {
    if (!is_setup()) return;
    if (chart_view_->property("plotArea").toRectF().width() != labelled_width_) update_x_labels();
}

void qgraph::update_y_labels() {
    for (const axis_label& l : coarse_db_labels()) y_axis_->remove(l.label);
    for (const axis_label& l : fine_db_labels()) y_axis_->remove(l.label);
    y_axis_->setStartValue(-210);
    const double lo = y_axis_->min();
    const double hi = y_axis_->max();
    // Below zoom level 4, the coarse 2.5 dB labels are filtered by level; from level 4 on, every
    // whole dB in range is labelled.
    for (const axis_label& l : zoom_level_ < 4 ? coarse_db_labels() : fine_db_labels()) {
        if (l.value >= lo && l.value <= hi && l.level <= zoom_level_) y_axis_->append(l.label, l.value);
    }
}

}  // namespace vyk3_qml_cpp

#include "moc_qgraph.cpp"
