#pragma once

#include <functional>
#include <memory>

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>

#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/shell/context.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/widgets/qprompt.h"
#include "bridge/windows/curve_viewer_bindings.h"

namespace vyk {
class worker_threadpool;
struct file;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// The curve viewer: any measured, combined, target, corrected or correction
/// curve of the open project, per speaker profile and speaker, each kind
/// switched by its own row. Every opening starts from the default switches.
/// GUI thread only.
class qwindow_curve_viewer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* curve_viewer_settings READ curve_viewer_settings_model NOTIFY
                   curve_viewer_settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::qgraph* graph READ graph CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* done_button READ done_button CONSTANT)
    Q_PROPERTY(bool shown READ shown WRITE set_shown NOTIFY shown_changed)
    Q_PROPERTY(vyk3_qml_cpp::qprompt* prompt READ prompt CONSTANT)

public:
    explicit qwindow_curve_viewer(qprompt* prompt);
    ~qwindow_curve_viewer() override;

    QAbstractListModel* curve_viewer_settings_model() const;
    qgraph* graph() const { return graph_.get(); }
    qgraph_legend* legend() { return &legend_; }
    qbutton* done_button() { return &done_button_; }
    bool shown() const { return shown_; }
    void set_shown(bool shown);
    qprompt* prompt() const { return prompt_; }

    /// Fills the viewer with `project`'s curves and shows it. The project's
    /// curves are turned into dB form in place. A device without speaker
    /// profiles or without speakers offers nothing to select: the viewer
    /// then stays closed, says why in the log and returns false.
    bool open(vyk::file* project, vyk::worker_threadpool& pool, context& gui);

    const curve_viewer_settings& settings() const { return settings_; }
    /// The rows of this opening, or null while closed.
    qt_vector<QPropertyInterfaceBase>* rows() const { return rows_; }

public slots:
    void hide();
    void show_help();

signals:
    void curve_viewer_settings_changed();
    void shown_changed();

private:
    void on_graph_valid_changed(bool valid);

    curve_viewer_settings settings_;
    qt_vector<QPropertyInterfaceBase>* rows_ = nullptr;
    std::shared_ptr<qgraph> graph_;
    qgraph_legend legend_;
    qprompt* prompt_;
    std::function<void()> pending_update_;
    // Where the graph changes of the last opening were queued.
    QPointer<context> gui_;
    qbutton done_button_;
    bool shown_ = false;
};

}  // namespace vyk3_qml_cpp
