/*
 * Implements the fake chart view. Each invokable appends a text record of its call to calls, and
 * series are kept as QLineSeries children of the fake so they can be found by name and deleted
 * along with it. graph_on_fake_view sets the starting ranges of three category axes and then wires
 * a qgraph to the fake and those axes.
 */
#include "fake_chart_view.h"

using namespace QtCharts;

QAbstractSeries* fake_chart_view::series(QString name) {
    calls.append(QStringLiteral("series(%1)").arg(name));
    return line(name);
}

QAbstractSeries* fake_chart_view::createSeries(int type, QString name, QAbstractAxis* axisX, QAbstractAxis* axisY) {
    // The record names the target axis "eq" or "y" by comparing it with eq_axis, so tests can see
    // which axis a curve went to; the call is recorded even when it then fails.
    calls.append(QStringLiteral("createSeries(%1,%2,%3)").arg(type).arg(name, axisY == eq_axis ? "eq" : "y"));
    // A missing x axis also gives null, just as refuse_series does.
    if (refuse_series || !axisX) return nullptr;
    auto* s = new QLineSeries(this);
    s->setName(name);
    return s;
}

void fake_chart_view::removeSeries(QAbstractSeries* series) {
    calls.append(QStringLiteral("removeSeries(%1)").arg(series->name()));
    series->setParent(nullptr);  // as the real view: the caller owns it again
}

void fake_chart_view::removeAllSeries() {
    calls.append(QStringLiteral("removeAllSeries()"));
    // Only series still parented to the fake are deleted; series already passed back through
    // removeSeries are left to their owner.
    qDeleteAll(findChildren<QLineSeries*>());
}

void fake_chart_view::zoom(qreal factor) { calls.append(QStringLiteral("zoom(%1)").arg(factor)); }
void fake_chart_view::zoomReset() { calls.append(QStringLiteral("zoomReset()")); }
void fake_chart_view::scrollUp(qreal pixels) { calls.append(QStringLiteral("scrollUp(%1)").arg(pixels)); }
void fake_chart_view::scrollDown(qreal pixels) { calls.append(QStringLiteral("scrollDown(%1)").arg(pixels)); }
void fake_chart_view::scrollLeft(qreal pixels) { calls.append(QStringLiteral("scrollLeft(%1)").arg(pixels)); }
void fake_chart_view::scrollRight(qreal pixels) { calls.append(QStringLiteral("scrollRight(%1)").arg(pixels)); }

QLineSeries* fake_chart_view::line(const QString& name) const {
    // Searches live children, so a removed or deleted series is no longer found.
    for (QLineSeries* s : findChildren<QLineSeries*>()) {
        if (s->name() == name) return s;
    }
    return nullptr;
}

graph_on_fake_view::graph_on_fake_view() {
    // Set before setup so that createSeries can tell the eq axis apart from y from the first curve
    // on.
    view.eq_axis = &eq;
    y.setRange(40, 90);
    eq.setRange(-10, 40);
    eq.setStartValue(-10);
    // setup comes last so the graph starts with axes that are already ranged.
    graph.setup(&view, &x, &y, &eq);
}

#include "moc_fake_chart_view.cpp"
