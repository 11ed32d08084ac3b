// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "device/measurement_context.h"
#include "device/profile_dsp_parameters.h"
#include "file_management/app_settings_controller.h"
#include "file_management/project_record.h"
#include "model/speaker_combination.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qreview_screen.h"

#include <exception>
#include <utility>

#include <QDebug>
#include <QPointer>

#include "bridge/bindings/review_bindings.h"
#include "bridge/report/export_to_pdf_thread.h"
#include "bridge/shell/context.h"
#include "bridge/windows/window_controller.h"

namespace vyk3_qml_cpp {
namespace {

// Logger for the calculations bound in prepare.
vyk::logger_handle review_log{"REVIEW"};

}  // namespace

qreview_screen::qreview_screen(back_end_base& back_end, qprompt* prompt)
    // Continue names its step: the wizard's own way forward from here would
    // stay on the review, where the profiles' progress points.
    : qsub_screen(back_end, RUN_VYK_STATE::REVIEW, RUN_VYK_STATE::TARGETS, RUN_VYK_STATE::UPLOAD,
                  sub_screen_options{0, 0, 0}),
      prompt_(prompt),
      curve_viewer_button_(this, tr("Curve Viewer")),
      export_button_(this, tr("Create a PDF of VYK results")),
      phase_adjust_button_(this, tr("Automatic Phase Adjust")) {
    // The three buttons are members, so they are wired once here and stay connected across visits.
    connect(&curve_viewer_button_, &qaction::invoked, this, &qreview_screen::on_curve_viewer);
    connect(&export_button_, &qaction::invoked, this, &qreview_screen::on_export);
    connect(&phase_adjust_button_, &qaction::invoked, this, &qreview_screen::on_phase_adjust);
}

qreview_screen::~qreview_screen() {
    // The plot callback is dropped first. The rows go next, and the shared binding state is
    // released last, after the rows that were bound with it.
    pending_plot_ = nullptr;
    delete settings_;
    settings_ = nullptr;
    binding_state_.reset();
}

// Phase adjust needs DSP parameters that support the phase filter. It also needs at least one
// enabled subwoofer combination in any profile that has a progress entry. A project with only
// full-range speakers enabled returns false.
bool qreview_screen::phase_adjust_available(const vyk::file& project) {
    if (project.dsp_parameters == nullptr || !project.dsp_parameters->supports_phase_filter) return false;
    for (const auto& entry : project.profile_progress) {
        for (const auto& [combination, enabled] : project.speaker_mapping.spkr_enables.at(entry.first)) {
            if (enabled && combination != nullptr && combination->is_subwoofer()) return true;
        }
    }
    return false;
}

void qreview_screen::prepare() {
    valid_graphs_ = 0;
    // The Continue text is set on every visit.
    continue_button()->set_text(tr("Upload to Your Device"));
    back_end_base& b = back_end();
    const vyk::file& project = *b.open_file;

    // The model is created before the try. On failure it is installed empty, with no validity
    // connections and no upload prompt.
    auto* model = new qt_vector<QSettingsGraph>(this);
    pending_plot_ = nullptr;
    try {
        const bool phase = phase_adjust_available(project);
        // The button is enabled and shown together, or disabled and hidden together.
        phase_adjust_button_.set_enabled(phase);
        phase_adjust_button_.set_visible(phase);
        const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &review_log, project.dsp_parameters,
                                                           project.measurement_metadata.context.get()};
        graph_settings_bind_result result = bind_review(args, *b.gui_context(), this, project, legend_);
        binding_state_ = std::move(result.shared_state);
        pending_plot_ = std::move(result.refresh);
        for (QSettingsGraph* graph : result.settings) model->append(graph);
    } catch (const std::exception& e) {
        // Thrown on the GUI thread, it would end the program.
        qCritical() << "qreview_screen: the results could not be shown:" << e.what();
        if (prompt_) prompt_->show_ok(tr("Review"), QString::fromLocal8Bit(e.what()), {});
        pending_plot_ = nullptr;
        delete settings_;
        settings_ = model;
        emit settings_changed();
        return;
    }
    delete settings_;
    settings_ = model;
    for (QSettingsGraph* graph : settings_->rows()) {
        connect(graph->graph(), &qgraph::valid_changed, this, &qreview_screen::on_graph_valid_changed);
    }
    emit settings_changed();
    // upload_prompt_shown_ is never reset in clean_up, so the prompt appears on the first visit of
    // the screen's life only.
    if (!upload_prompt_shown_) prompt_for_upload();
}

// The review has no work of its own: the step finishes at once.
void qreview_screen::do_work() { work_finished(); }

void qreview_screen::on_graph_valid_changed(bool valid) {
    if (!valid) {
        --valid_graphs_;
        return;
    }
    ++valid_graphs_;
    // Same single-plot rule as the remeasure view: plot only when every card's chart is valid. For
    // example, with four cards, the fourth true report triggers the plot.
    if (pending_plot_ && settings_ && valid_graphs_ == settings_->count()) {
        // Emptied before it runs: it must run once per visit.
        std::function<void()> plot = std::move(pending_plot_);
        pending_plot_ = nullptr;
        plot();
    }
}

void qreview_screen::prompt_for_upload() {
    // The flag is set even when no prompt exists, so the prompt is never tried again.
    upload_prompt_shown_ = true;
    if (!prompt_) return;
    back_end_base& b = back_end();
    // Without a settings controller the screen treats the app as non-professional.
    const bool professional = b.settings_controller && b.settings_controller->get_settings().is_professional_app_mode ==
                                                           vyk::app_mode::professional_mode;
    QPointer<qreview_screen> self(this);
    // Queued, so the press reaches Continue after the prompt has closed.
    auto upload = [self, &b]() {
        if (context* gui = b.gui_context()) {
            gui->run_async([self]() {
                if (self) self->continue_button()->invoke_action();
            });
        }
    };
    if (professional) {
        // Professional mode adds Adjust Settings, which jumps to the speaker profiles with no
        // profile chosen. Review just closes the prompt.
        prompt_->show(tr("Upload Available"),
                      tr("VYK Solvane is ready to upload corrections to your device. Select 'Upload Now' to proceed "
                         "with the upload. Select 'Adjust Settings' to edit your configuration before uploading. "
                         "Select 'Review' to use curve viewer and PDF exporting features."),
                      tr("OK"), upload, tr("Adjust Settings"),
                      [&b]() { b.set_current_run_vyk_state(RUN_VYK_STATE::SPEAKER_PROFILES, nullptr); },
                      tr("Review"), [] {});
    } else {
        prompt_->show(tr("Upload Available"),
                      tr("VYK Solvane is ready to upload corrections to your device. Select 'Upload Now' to proceed "
                         "with the upload. Select 'Review' to use curve viewer and PDF exporting features."),
                      tr("OK"), upload, tr("Review"), [] {}, QString(), {});
    }
}

void qreview_screen::on_curve_viewer() {
    back_end_base& b = back_end();
    window_controller* windows = b.get_window_controller();
    // Without a window controller, an open project or a GUI context, the press is ignored.
    if (!windows || !b.open_file || !b.gui_context()) return;
    windows->window_curve_viewer()->open(b.open_file.get(), *b.worker_pool, *b.gui_context());
}

void qreview_screen::on_export() {
    back_end_base& b = back_end();
    window_controller* windows = b.get_window_controller();
    if (!windows || !b.open_file || !b.gui_context()) return;
    // Each press builds a new export thread object and hands it to the window. The window is only
    // shown when it is hidden.
    auto thread = std::make_unique<ExportToPDFThread>(*b.gui_context(), *b.open_file, b.worker_pool.get());
    qwindow_export_pdf* window = windows->window_export_pdf();
    window->prepare(std::move(thread));
    if (!window->shown()) window->set_shown(true);
}

void qreview_screen::on_phase_adjust() {
    back_end_base& b = back_end();
    // Phase adjust opens on the current profile, or on null when no project is open.
    b.set_current_run_vyk_state(RUN_VYK_STATE::PHASE_ADJUST, b.open_file ? b.open_file->current_profile : nullptr);
}

void qreview_screen::clean_up() {
    // The plot is dropped, then the model is unpublished before it is deleted, and the binding
    // state goes last.
    pending_plot_ = nullptr;
    legend_.removeAll();
    qt_vector<QSettingsGraph>* model = settings_;
    settings_ = nullptr;
    emit settings_changed();
    delete model;
    binding_state_.reset();
}

void qreview_screen::show_help() {
    // Without a prompt there is nowhere to show help.
    if (!prompt_) return;
    prompt_->show_ok(tr("Review Help"), tr("Review displays the VYK correction before you upload it to your device."),
                     {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qreview_screen.cpp"
