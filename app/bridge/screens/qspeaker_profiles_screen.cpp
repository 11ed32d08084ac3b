// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "calculation/profile_mapping.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qspeaker_profiles_screen.h"

#include <exception>
#include <utility>

#include <QDebug>

#include "bridge/bindings/profile_bindings.h"
#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

// Tags the log output of the calculations this step runs.
vyk::logger_handle profiles_log{"SPEAKER_PROFILES"};

}  // namespace

// Uses the same base constructor as the speaker selection: Continue posts navigate_forward, Cancel
// posts navigate_back.
qspeaker_profiles_screen::qspeaker_profiles_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::SPEAKER_PROFILES, sub_screen_options{0, 0, -1}), prompt_(prompt) {}

qspeaker_profiles_screen::~qspeaker_profiles_screen() { end_cards(visit_, settings_); }

void qspeaker_profiles_screen::show_failure(const QString& reason) {
    qCritical() << "qspeaker_profiles_screen:" << reason;
    if (prompt_) prompt_->show_ok(tr("Speaker Profile"), reason, {});
}

// Runs on each return to idle, rebuilding the cards and resetting the edited mapping from the
// project.
void qspeaker_profiles_screen::prepare() {
    back_end_base& b = back_end();
    prepare_cards(
        visit_, settings_,
        [&] {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &profiles_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            // The rows and the graphs are bound to this copy; the project's mapping changes only
            // when do_work stores it.
            edited_ = project.speaker_mapping;
            return bind_profile_mappings(args, *b.gui_context(), this, project, project.combined_curves, edited_,
                                         legend_);
        },
        [this](QSettingsGraph* card) {
            // A card's graph reporting validity feeds the count that triggers the single drawing
            // of the visit.
            connect(card->graph(), &qgraph::valid_changed, this,
                    [this](bool valid) { card_valid_changed(visit_, valid, settings_); });
        },
        [this] { emit settings_changed(); },
        [this](const QString& reason) {
            show_failure(tr("The speaker profiles could not be prepared: %1").arg(reason));
        });
}

void qspeaker_profiles_screen::do_work() {
    // Collects any earlier store and re-prepares when binding failed, rather than storing nothing.
    if (!cards_bound(visit_)) return;
    back_end_base& b = back_end();
    // The rows go on editing the working copy: the task stores a copy of its
    // own, taken here on the GUI thread.
    auto copy = std::make_shared<vyk::speaker_mapping>(edited_);
    run_store(
        visit_.pending_task,
        [&b, copy]() {
            vyk::file& project = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &profiles_log,
                                                               project.dsp_parameters,
                                                               project.measurement_metadata.context.get()};
            project.apply_speaker_profiles(args, std::move(*copy));
        },
        visit_.pending_leave, visit_.applied,
        [this](const QString& reason) {
            // The pending leave is already dropped by run_store, so the user stays to see the
            // failure.
            show_failure(tr("The speaker profiles could not be stored: %1").arg(reason));
        });
}

bool qspeaker_profiles_screen::holds_unstored_work() const {
    // Compares the whole mapping, so a renamed profile alone counts as unstored work.
    return visit_.bound && !visit_.applied && !(edited_ == back_end().open_file->speaker_mapping);
}

void qspeaker_profiles_screen::add_unstored_work(vyk::persisted_file& project) const {
    // The mapping as the store makes it: a profile switched on, or given
    // another source, takes its speakers from its source's measurements.
    // Without them a file of it could not be opened again.
    const vyk::file& open = *back_end().open_file;
    vyk::speaker_mapping mapping;
    // The mapping is rebuilt from the measurements, which can throw; a throw leaves `project`
    // untouched.
    try {
        const vyk::calculations::calculator_base_args args{back_end().worker_pool.get(), &profiles_log,
                                                           open.dsp_parameters,
                                                           open.measurement_metadata.context.get()};
        // Without a measurement context or DSP parameters no mapping can be built, so the stored
        // one is kept.
        if (args.context == nullptr || args.dsp_parameters == nullptr) return;
        mapping = vyk::calculations::update_profile_mapping(args, edited_, *args.context, open.measurements);
    } catch (const std::exception& e) {
        // The store refuses this mapping too and says why: the stored one stays.
        qWarning() << "qspeaker_profiles_screen: the edited mapping is not written:" << e.what();
        return;
    }
    // Each profile's progress as the store leaves it too: a new name alone
    // keeps what the later steps chose.
    project.profile_progress = open.progress_with_mapping(mapping);
    project.speaker_mapping = std::move(mapping);
}

bool qspeaker_profiles_screen::request_leave(std::function<void()> leave) {
    // Uses the same whole-mapping comparison as holds_unstored_work().
    return store_before_leaving(visit_, leave, [this] { return edited_ == back_end().open_file->speaker_mapping; });
}

void qspeaker_profiles_screen::clean_up() {
    // Cleared first so that no legend entry outlives the graphs the cards remove.
    legend_.removeAll();
    QSettingsGraph* shared = settings_shared_;
    // Detached before settings_changed fires so QML never reads a pointer that is being deleted.
    settings_shared_ = nullptr;
    clean_up_cards(visit_, settings_, [this] { emit settings_changed(); });
    delete shared;
}

void qspeaker_profiles_screen::show_help() {
    // Without a prompt the help has nowhere to go.
    if (!prompt_) return;
    prompt_->show_ok(
        tr("Speaker Profile(s) Help"),
        tr("Speaker Profiles allow you to create up to four system profiles which can be uploaded to devices that "
           "support multiple VYK profiles. This allows you to create multiple VYK correction scenarios. For example, "
           "Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to "
           "a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of "
           "the front speakers without a subwoofer."),
        {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qspeaker_profiles_screen.cpp"
