// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/profile_dsp_parameters.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/windows/qwindow_curve_viewer.h"

#include <utility>

#include <QDebug>

#include "bridge/graphs/qhelpers.h"
#include "bridge/models/qt_fallback_lists.h"

namespace vyk3_qml_cpp {
namespace {

// Handed to the calculator arguments built on each opening.
vyk::logger_handle curve_viewer_log{"CURVE_VIEWER"};

}  // namespace

// The Done button's press hides the viewer.
qwindow_curve_viewer::qwindow_curve_viewer(qprompt* prompt)
    : graph_(make_qgraph(QString())), prompt_(prompt), done_button_(this, tr("Done")) {
    connect(graph_.get(), &qgraph::valid_changed, this, &qwindow_curve_viewer::on_graph_valid_changed);
    connect(&done_button_, &qaction::invoked, this, &qwindow_curve_viewer::hide);
}

qwindow_curve_viewer::~qwindow_curve_viewer() {
    // The rows point into the settings.
    delete rows_;
    rows_ = nullptr;
}

QAbstractListModel* qwindow_curve_viewer::curve_viewer_settings_model() const {
    // With no rows, QML still gets a model: the empty fallback list.
    return rows_ != nullptr ? static_cast<QAbstractListModel*>(rows_)
                            : empty_settings_list(fallback_list::curve_viewer_settings);
}

void qwindow_curve_viewer::set_shown(bool shown) {
    // The signal is emitted only on a real change.
    if (shown_ == shown) return;
    shown_ = shown;
    emit shown_changed();
}

void qwindow_curve_viewer::on_graph_valid_changed(bool valid) {
    if (!valid || !pending_update_) return;
    auto update = std::move(pending_update_);
    // Cleared before the call, so a pending update runs at most once.
    pending_update_ = nullptr;
    update();
}

bool qwindow_curve_viewer::open(vyk::file* project, vyk::worker_threadpool& pool, context& gui) {
    // Every refusal returns false before anything is changed, so a window that is showing keeps
    // its state.
    if (project == nullptr || project->dsp_parameters == nullptr) {
        qWarning() << "qwindow_curve_viewer: no project with a device to show";
        return false;
    }
    const vyk::profile_dsp_parameters& device = *project->dsp_parameters;
    if (device.speaker_profiles.empty() || device.speakers.empty()) {
        // Both rows need a first entry to select.
        qWarning() << "qwindow_curve_viewer: not opened, the device offers"
                   << (device.speaker_profiles.empty() ? "no speaker profile" : "no speaker");
        return false;
    }
    const vyk::calculations::calculator_base_args args{&pool, &curve_viewer_log, project->dsp_parameters,
                                                       project->measurement_metadata.context.get()};
    // A new opening starts over: the previous rows point into these settings.
    qt_vector<QPropertyInterfaceBase>* old = rows_;
    rows_ = nullptr;
    delete old;
    // Reset so that each opening starts with the default switches, then the first profile and
    // speaker are selected.
    settings_ = curve_viewer_settings{};
    settings_.profiles = device.speaker_profiles;
    settings_.speakers = device.speakers;
    settings_.profile = settings_.profiles.front();
    settings_.speaker = settings_.speakers.front();
    settings_.project = project;
    gui_ = &gui;

    bind_curve_viewer_results bound = bind_curve_viewer(args, gui, this, graph_, settings_, legend_);
    rows_ = bound.rows;
    // A graph that is not yet valid keeps the update until on_graph_valid_changed reports it
    // valid.
    if (graph_->valid()) {
        pending_update_ = nullptr;
        bound.update();
    } else {
        pending_update_ = std::move(bound.update);
    }
    // Tells QML to read the model again, now that the rows have changed.
    emit curve_viewer_settings_changed();
    set_shown(true);
    return true;
}

void qwindow_curve_viewer::hide() {
    set_shown(false);
    // Dropped so that a later valid change does not replot a hidden viewer.
    pending_update_ = nullptr;
    graph_->reset_graph();
    graph_->remove_all();
    // Plots the last updates queued are still to come: clear again behind them.
    if (gui_) qhelpers::remove_all_plots(*gui_, graph_);
    legend_.removeAll();
    // The project becomes null, so any copy of the update still held returns early.
    settings_ = curve_viewer_settings{};
    qt_vector<QPropertyInterfaceBase>* old = rows_;
    rows_ = nullptr;
    // QML is pointed to the fallback model before the old rows are deleted.
    emit curve_viewer_settings_changed();
    delete old;
}

void qwindow_curve_viewer::show_help() {
    // Without a prompt, help shows nothing. The empty handler does nothing on OK.
    if (!prompt_) return;
    prompt_->show_ok(tr("Curve Viewer Help"),
                     tr("The Measurement and Correction Curve Viewer allows you to review the measurement curves, "
                        "target curves, and VYK correction curves for each speaker in your system. Here you can "
                        "overlay all of these curves on one graph or view each individually to toggling curves on "
                        "and off."),
                     {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qwindow_curve_viewer.cpp"
