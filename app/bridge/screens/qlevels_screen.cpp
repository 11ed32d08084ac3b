// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "calculation/combine_positions.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qlevels_screen.h"

#include <cmath>
#include <exception>
#include <utility>

#include <QDebug>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

vyk::logger_handle levels_log{"LEVELS"};

constexpr double same_within = 2.220446049250313e-14;

bool near(double a, double b) { return std::fabs(a - b) < same_within; }

bool near(const vyk::level_t& a, const vyk::level_t& b) {
    return near(a.db_spl, b.db_spl) && near(a.db_offset, b.db_offset);
}

}  // namespace

bool same_levels(const vyk::levels_t& a, vyk::distance_units a_units, const vyk::levels_t& b,
                 vyk::distance_units b_units) {
    if (a_units != b_units || !near(a.reference_level, b.reference_level)) return false;
    if (a.speaker_level.size() != b.speaker_level.size()) return false;
    auto it = b.speaker_level.begin();
    for (const auto& [spkr, level] : a.speaker_level) {
        if (spkr != it->first || !near(level, it->second)) return false;
        ++it;
    }
    return true;
}

qlevels_screen::qlevels_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::LEVELS, sub_screen_options{0, 0, -1}), prompt_(prompt) {}

qlevels_screen::~qlevels_screen() {
    // A store still running writes into the project: let it end first.
    if (pending_task_.valid()) pending_task_.wait();
    drop_cards();
}

void qlevels_screen::drop_cards() {
    // The rows point into the working copies and the shared state; the
    // state's going tells the runs still on the pool to leave both alone.
    refresh_ = nullptr;
    delete settings_;
    settings_ = nullptr;
    shared_state_.reset();
}

void qlevels_screen::show_failure(const QString& reason) {
    qCritical() << "qlevels_screen:" << reason;
    if (prompt_) prompt_->show_ok(tr("Levels"), reason, {});
}

void qlevels_screen::prepare() {
    valid_graphs_ = 0;
    applied_ = false;
    bound_ = false;
    back_end_base& b = back_end();
    vyk::file& project = *b.open_file;
    // A store of the previous visit may still be writing the project.
    if (pending_task_.valid()) pending_task_.wait();
    auto* model = new qt_vector<QSettingsGraph>(this);
    try {
        const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &levels_log, project.dsp_parameters,
                                                           project.measurement_metadata.context.get()};
        project.prepare_targets_and_levels(args, project.current_profile, 3);
        // The rows of the previous visit point into the copies replaced here.
        drop_cards();
        units_ = project.distance_units;
        levels_ = project.levels.at(project.current_profile);
        distances_ = project.speaker_distances.empty() ? speaker_distances_t{}
                                                       : project.speaker_distances.at(project.current_profile);
        graph_settings_bind_result result =
            bind_levels(args, *b.gui_context(), this, project, units_, distances_, levels_, legend_);
        shared_state_ = std::move(result.shared_state);
        refresh_ = std::move(result.refresh);
        for (QSettingsGraph* card : result.settings) model->append(card);
        bound_ = true;
    } catch (const std::exception& e) {
        // A failure here would otherwise leave the event loop and end the program.
        refresh_ = nullptr;
        delete settings_;
        settings_ = model;
        emit settings_changed();
        show_failure(tr("The levels could not be prepared: %1").arg(QString::fromLocal8Bit(e.what())));
        pause_from_idle();
        return;
    }
    delete settings_;
    settings_ = model;
    for (QSettingsGraph* card : settings_->rows()) {
        connect(card->graph(), &qgraph::valid_changed, this, &qlevels_screen::on_graph_valid_changed);
    }
    emit settings_changed();
}

void qlevels_screen::on_graph_valid_changed(bool valid) {
    if (!all_cards_valid(valid_graphs_, valid, settings_) || !refresh_) return;
    refresh_();
    pause_from_idle();
    refresh_ = nullptr;
}

void qlevels_screen::do_work() {
    collect_reported(pending_task_);
    if (!bound_) {
        // Nothing was prepared: moving on would leave the levels unstored.
        set_work_state(idle);
        return;
    }
    back_end_base& b = back_end();
    // The rows go on editing the working copies: the task stores copies of
    // its own, taken here on the GUI thread.
    auto levels = std::make_shared<vyk::levels_t>(levels_);
    const vyk::distance_units units = units_;
    const vyk::speaker_profile* profile = b.open_file->current_profile;
    run_store(
        pending_task_,
        [&b, levels, units, profile]() {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &levels_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            const vyk::speaker_curves& measured = project.profile_curves.at(profile);
            vyk::speaker_curves balanced = vyk::calculations::balance_all(args)(measured, *levels, profile);
            project.apply_levels(args, profile, std::move(*levels), std::move(balanced), units);
        },
        pending_leave_, applied_,
        [this](const QString& reason) {
            show_failure(tr("The levels could not be stored: %1").arg(reason));
        });
}

bool qlevels_screen::request_leave(std::function<void()> leave) {
    if (!bound_ || applied_) return false;
    const vyk::file& project = *back_end().open_file;
    const vyk::levels_t* stored = project.levels.find(project.current_profile);
    // Without stored levels the store runs and reports what is missing.
    if (stored != nullptr && same_levels(levels_, units_, *stored, project.distance_units)) return false;
    pending_leave_ = std::move(leave);
    on_pause_resume_private();
    return true;
}

void qlevels_screen::clean_up() {
    refresh_ = nullptr;
    legend_.removeAll();
    qt_vector<QSettingsGraph>* model = settings_;
    settings_ = nullptr;
    emit settings_changed();
    delete model;
    // The rows are gone; runs still on the pool must not reach their copies.
    shared_state_.reset();
}

void qlevels_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(tr("Speaker Levels Help"),
                     tr("Speaker Levels allows you to adjust the target level for the system as a whole and also for "
                        "each individual speaker in the system, relative to the target level."),
                     {});
}

}  // namespace vyk3_qml_cpp
