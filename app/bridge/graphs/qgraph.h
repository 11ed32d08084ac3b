#pragma once

#include <memory>
#include <vector>

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QCategoryAxis>

namespace vyk3_qml_cpp {

/// One label of a graph axis: shown when the graph's zoom level is at least `level`.
struct axis_label {
    double value;
    QString label;
    int level;
};

/// The frequency labels (values in Hz, ascending), shared by every graph.
const std::vector<axis_label>& frequency_labels();
/// The dB labels of zoom levels 0 to 3 and of levels 4 and 5 (ascending).
const std::vector<axis_label>& coarse_db_labels();
const std::vector<axis_label>& fine_db_labels();

/// A frequency-response graph: drives the QML ChartView of a `Graph` document
/// through the view's invokables (series by name, axes, grid labels, zoom and
/// drag). The x axis is log10 of the frequency in Hz, the y axis dB; a
/// right-hand axis serves the secondary (EQ) curves. GUI thread only; other
/// threads reach it through the tasks of qhelpers.
class qgraph : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE write_title NOTIFY title_changed)
    Q_PROPERTY(QString x_axis_title READ x_axis_title CONSTANT)
    Q_PROPERTY(QString y_axis_title READ y_axis_title CONSTANT)
    Q_PROPERTY(bool valid READ valid WRITE set_valid NOTIFY valid_changed)

public:
    static constexpr int min_zoom_level = 0;
    static constexpr int max_zoom_level = 5;
    static constexpr double zoom_step = 1.5;

    explicit qgraph(QString title = {}, QObject* parent = nullptr);
    ~qgraph() override;

    QString title() const { return title_; }
    /// Stores the title and always tells QML.
    void write_title(const QString& title);
    QString x_axis_title() const { return x_axis_title_; }
    QString y_axis_title() const { return y_axis_title_; }
    bool valid() const { return valid_; }
    void set_valid(bool valid);

    int zoom_level() const { return zoom_level_; }
    int plot_count() const { return plot_count_; }
    int secondary_plot_count() const { return secondary_plot_count_; }

public slots:
    void setup(QObject* chartView, QtCharts::QCategoryAxis* axisX, QtCharts::QCategoryAxis* axisY,
               QtCharts::QCategoryAxis* yAxisEQCurve);
    void add_or_replace_plot(const QString& plot_name, const QVector<QPointF>& plot_points, const QColor& color);
    void replace_plot_secondary(const QString& plot_name, const QVector<QPointF>& plot_points, const QColor& color);
    bool remove_plot(const QString& plot_name);
    void remove_plot_secondary(const QString& plot_name);
    void remove_all();
    void set_max(double max);
    void reset_graph();
    void zoom_in();
    void zoom_out();
    void setMousePoint(int x, int y);
    void onMouseXChanged(double mouseX);
    void onMouseYChanged(double mouseY);
    void panUp(double pixels);
    void panDown(double pixels);
    void panLeft(double pixels);
    void panRight(double pixels);

signals:
    void title_changed();
    void valid_changed(bool new_valid);

private:
    bool is_setup() const;
    QtCharts::QAbstractSeries* find_series(const QString& name) const;
    QtCharts::QAbstractSeries* create_series(const QString& name, QtCharts::QCategoryAxis* y_axis,
                                             const QColor& color) const;
    void call_view(const char* method) const;
    void call_view(const char* method, double argument) const;
    void update_labels() {
        update_x_labels();
        update_y_labels();
    }

    // The labels of the visible range, less those that would run into their
    // neighbour at the view's present plot width.
    void update_x_labels();
    void update_y_labels();

private slots:
    // The frequency labels again when the plot's width has changed.
    void plot_area_changed();

private:
    // Guarded: a view destroyed without saying so leaves the graph unset, not dangling.
    QPointer<QObject> chart_view_;
    QMetaObject::Connection plot_area_connection_;
    QPointer<QtCharts::QCategoryAxis> x_axis_;
    QPointer<QtCharts::QCategoryAxis> y_axis_;
    QPointer<QtCharts::QCategoryAxis> eq_axis_;
    QString title_;
    QString x_axis_title_;
    QString y_axis_title_;
    bool valid_ = false;
    double last_mouse_x_ = 0;
    double last_mouse_y_ = 0;
    double home_x_min_ = 0;
    double home_x_max_ = 0;
    // Before any set_max the graph keeps the range its view starts with.
    double home_y_min_ = 40;
    double home_y_max_ = 90;
    // The plot width the frequency labels were last chosen for.
    double labelled_width_ = 0;
    int zoom_level_ = 0;
    int plot_count_ = 0;
    int secondary_plot_count_ = 0;
    std::vector<axis_label> eq_axis_labels_;
};

/// A graph owned by the returned pointer. It has no QObject parent: a parent
/// would delete it a second time.
std::shared_ptr<qgraph> make_qgraph(const QString& title);

}  // namespace vyk3_qml_cpp
