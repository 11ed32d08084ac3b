#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointF>
#include <QString>
#include <QVector>

#include "bridge/graphs/qgraph.h"
#include "bridge/shell/context.h"
#include "model/curve.h"

// The one way code outside a graph changes it, from any thread: each change is
// packed (points converted, names copied) on the calling thread into a task
// that holds a weak reference to the graph, and posted to the GUI-thread
// context; a task whose graph is gone by then does nothing.
namespace vyk3_qml_cpp::qhelpers {

/// The points of a frequency-domain curve whose values are already in dB:
/// (log10 f, level) from the first frequency of at least 15 Hz up to the last
/// frequency of a leading run at or below 20 kHz.
QVector<QPointF> to_plot_points(const vyk::CCurve& curve);
/// The highest level among those points; minus infinity when there are none.
double highest_plotted_level(const vyk::CCurve& curve);

void set_title(context& gui, std::weak_ptr<qgraph> graph, QString title);
void add_plot(context& gui, std::weak_ptr<qgraph> graph, QString name, const vyk::CCurve& curve);
void add_plot_secondary(context& gui, std::weak_ptr<qgraph> graph, QString name, const vyk::CCurve& curve);
/// The task of add_plot, unposted, for a batch.
std::function<void()> add_plot_fn(std::weak_ptr<qgraph> graph, QString name, const vyk::CCurve& curve);
/// As above, under the curve's own name.
std::function<void()> add_plot_fn(std::weak_ptr<qgraph> graph, const vyk::CCurve& curve);
void remove_plot(context& gui, std::weak_ptr<qgraph> graph, QString name);
void remove_plot(context& gui, std::weak_ptr<qgraph> graph, const std::string& name);
void remove_plot_secondary(context& gui, std::weak_ptr<qgraph> graph, const std::string& name);
void remove_all_plots(context& gui, std::weak_ptr<qgraph> graph);
void set_max(context& gui, std::weak_ptr<qgraph> graph, double max);

/// Posts the tasks as one, run in order in one turn of the event loop, so the
/// graph is redrawn once. An empty task throws std::bad_function_call here,
/// before anything is posted, rather than on the GUI thread.
void post_batch(context& gui, std::vector<std::function<void()>> tasks);

}  // namespace vyk3_qml_cpp::qhelpers
