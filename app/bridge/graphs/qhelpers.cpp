/*
 * Turns model curves into chart points and wraps each graph slot call into a task for the GUI
 * context, so callers on any thread reach the graph only through posted closures. The points and
 * names are copied when the task is built, and add_plot_fn hands the task back unposted so
 * post_batch can join several.
 */
#include "bridge/graphs/qhelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "bridge/graphs/curve_color.h"

namespace vyk3_qml_cpp::qhelpers {
namespace {

// Wraps a call of a graph slot into a task that skips it once the graph is gone.
template <class F>
std::function<void()> graph_task(std::weak_ptr<qgraph> graph, F call) {
    // The lock keeps the graph alive for the whole call; once the last owner has released it, the
    // task does nothing.
    return [graph = std::move(graph), call = std::move(call)]() mutable {
        if (const std::shared_ptr<qgraph> alive = graph.lock()) call(*alive);
    };
}

}  // namespace

QVector<QPointF> to_plot_points(const vyk::CCurve& curve) {
    const std::vector<double>& f = curve.m_ivIndex.values;
    const std::vector<double>& level = curve.m_cvData.RealVect;
    // A value block shorter than its frequencies must not be read past its end.
    const std::size_t n = std::min(f.size(), level.size());
    // Example: f = {10, 12, 20, 100, 25000, 30} with six levels gives end = 4, because the run
    // stops at 25000 and the later 30 is never reached, and begin = 2, because 10 and 12 are
    // skipped; the points come from indices 2 and 3 only.
    std::size_t end = 0;
    while (end < n && f[end] <= 20000) ++end;
    std::size_t begin = 0;
    while (begin < end && f[begin] < 15) ++begin;
    QVector<QPointF> points;
    points.reserve(static_cast<int>(end - begin));
    // Every frequency read here is at least 15 Hz, so log10 is finite.
    for (std::size_t k = begin; k < end; ++k) points.append(QPointF(std::log10(f[k]), level[k]));
    return points;
}

double highest_plotted_level(const vyk::CCurve& curve) {
    double highest = -std::numeric_limits<double>::infinity();
    // The points are rebuilt on each call, with the same cut as a plotted curve, so the maximum
    // matches what is drawn.
    for (const QPointF& point : to_plot_points(curve)) highest = std::max(highest, point.y());
    return highest;
}

void set_title(context& gui, std::weak_ptr<qgraph> graph, QString title) {
    gui.run_async(graph_task(std::move(graph), [title = std::move(title)](qgraph& g) { g.write_title(title); }));
}

std::function<void()> add_plot_fn(std::weak_ptr<qgraph> graph, QString name, const vyk::CCurve& curve) {
    // The curve is read here, on the calling thread, so the caller may change or free it before
    // the task runs.
    return graph_task(std::move(graph), [name = std::move(name), points = to_plot_points(curve)](qgraph& g) {
        // The colour is chosen by plot name, so a replaced plot keeps its colour.
        g.add_or_replace_plot(name, points, curve_color(name));
    });
}

std::function<void()> add_plot_fn(std::weak_ptr<qgraph> graph, const vyk::CCurve& curve) {
    return add_plot_fn(std::move(graph), QString::fromStdString(curve.m_Text), curve);
}

void add_plot(context& gui, std::weak_ptr<qgraph> graph, QString name, const vyk::CCurve& curve) {
    gui.run_async(add_plot_fn(std::move(graph), std::move(name), curve));
}

void add_plot_secondary(context& gui, std::weak_ptr<qgraph> graph, QString name, const vyk::CCurve& curve) {
    gui.run_async(graph_task(std::move(graph), [name = std::move(name), points = to_plot_points(curve)](qgraph& g) {
        g.replace_plot_secondary(name, points, curve_color(name));
    }));
}

void remove_plot(context& gui, std::weak_ptr<qgraph> graph, QString name) {
    gui.run_async(graph_task(std::move(graph), [name = std::move(name)](qgraph& g) { g.remove_plot(name); }));
}

void remove_plot(context& gui, std::weak_ptr<qgraph> graph, const std::string& name) {
    remove_plot(gui, std::move(graph), QString::fromStdString(name));
}

void remove_plot_secondary(context& gui, std::weak_ptr<qgraph> graph, const std::string& name) {
    gui.run_async(graph_task(std::move(graph), [name = QString::fromStdString(name)](qgraph& g) {
        g.remove_plot_secondary(name);
    }));
}

void remove_all_plots(context& gui, std::weak_ptr<qgraph> graph) {
    gui.run_async(graph_task(std::move(graph), [](qgraph& g) { g.remove_all(); }));
}

void set_max(context& gui, std::weak_ptr<qgraph> graph, double max) {
    gui.run_async(graph_task(std::move(graph), [max](qgraph& g) { g.set_max(max); }));
}

void post_batch(context& gui, std::vector<std::function<void()>> tasks) {
    // Checked before posting: one empty task would otherwise throw on the GUI thread and stop the
    // rest of the batch.
    if (std::any_of(tasks.begin(), tasks.end(), [](const auto& t) { return !t; })) throw std::bad_function_call();
    // A single closure, so every task of the batch runs in one turn, in the given order.
    gui.run_async([tasks = std::move(tasks)]() {
        for (const auto& task : tasks) task();
    });
}

}  // namespace vyk3_qml_cpp::qhelpers
