#pragma once

#include <functional>
#include <memory>

#include <QAbstractListModel>

#include "bridge/cards/settings_cards.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
struct file;
}

namespace vyk3_qml_cpp {

/// The wizard's last step before the upload: one graph per corrected speaker
/// of the current profile, the way to the curve viewer, the PDF export and
/// the automatic phase adjustment. Continue goes straight to the upload; the
/// first visit asks whether to upload now.
class qreview_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* settings READ settings NOTIFY settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* curve_viewer_button READ curve_viewer_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* export_to_pdf_button READ export_to_pdf_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* phase_adjust_button READ phase_adjust_button CONSTANT)

public:
    qreview_screen(back_end_base& back_end, qprompt* prompt);
    ~qreview_screen() override;

    QAbstractListModel* settings() const { return settings_; }
    /// The graphs of this visit, or null outside one.
    qt_vector<QSettingsGraph>* graphs() const { return settings_; }
    qgraph_legend* legend() { return &legend_; }
    qbutton* curve_viewer_button() { return &curve_viewer_button_; }
    qbutton* export_to_pdf_button() { return &export_button_; }
    qbutton* phase_adjust_button() { return &phase_adjust_button_; }

    /// Whether the automatic phase adjustment applies to `project`: the
    /// device filters phase and some listed profile has an enabled
    /// subwoofer. Throws std::out_of_range when a listed profile has no
    /// enables.
    static bool phase_adjust_available(const vyk::file& project);

    void show_help() override;

signals:
    void settings_changed();

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override { return true; }
    void clean_up() override;

private:
    void on_graph_valid_changed(bool valid);
    void prompt_for_upload();
    void on_curve_viewer();
    void on_export();
    void on_phase_adjust();

    int valid_graphs_ = 0;
    qgraph_legend legend_{this};
    qt_vector<QSettingsGraph>* settings_ = nullptr;
    std::shared_ptr<void> binding_state_;
    std::function<void()> pending_plot_;
    qprompt* prompt_;
    qbutton curve_viewer_button_;
    qbutton export_button_;
    qbutton phase_adjust_button_;
    bool upload_prompt_shown_ = false;
};

}  // namespace vyk3_qml_cpp
