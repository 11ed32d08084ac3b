#pragma once

#include <QObject>
#include <QStringList>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>

#include "bridge/graphs/qgraph.h"

// The view declares its invokables with the bare class names; so does the fake,
// for the graph finds them by those names.
using QtCharts::QAbstractAxis;
using QtCharts::QAbstractSeries;

// Stands in for the QML ChartView: offers the invokables a graph calls, with
// the view's own signatures, and records each call.
class fake_chart_view : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QStringList calls;
    bool refuse_series = false;  // createSeries answers null
    QAbstractAxis* eq_axis = nullptr;

    Q_INVOKABLE QAbstractSeries* series(QString name);
    Q_INVOKABLE QAbstractSeries* createSeries(int type, QString name, QAbstractAxis* axisX, QAbstractAxis* axisY);
    Q_INVOKABLE void removeSeries(QAbstractSeries* series);
    Q_INVOKABLE void removeAllSeries();
    Q_INVOKABLE void zoom(qreal factor);
    Q_INVOKABLE void zoomReset();
    Q_INVOKABLE void scrollUp(qreal pixels);
    Q_INVOKABLE void scrollDown(qreal pixels);
    Q_INVOKABLE void scrollLeft(qreal pixels);
    Q_INVOKABLE void scrollRight(qreal pixels);

    QtCharts::QLineSeries* line(const QString& name) const;
};

// A graph set up on a fake view and free-standing axes, ranged as the Graph
// document starts them.
struct graph_on_fake_view {
    graph_on_fake_view();

    QStringList x_labels() { return x.categoriesLabels(); }
    QStringList y_labels() { return y.categoriesLabels(); }
    QStringList eq_labels() { return eq.categoriesLabels(); }

    fake_chart_view view;
    QtCharts::QCategoryAxis x;
    QtCharts::QCategoryAxis y;
    QtCharts::QCategoryAxis eq;
    vyk3_qml_cpp::qgraph graph;
};
