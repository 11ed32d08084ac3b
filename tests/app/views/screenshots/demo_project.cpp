// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/target_profile_manager.h"
#include "file_management/file_manager.h"
#include "file_management/processor_project.h"
#include "file_management/project_steps_fixture.h"
#include "profiles/catalog.h"

#include "demo_project.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>

#include "bridge/core/back_end_base.h"
#include "bridge/rows/property_rows.h"
#include "bridge/screens/qlevels_screen.h"

namespace vyk::testing::quick {

namespace {
// Registered at application start as DemoProject in `VykDemoProject 1.0`.
void register_demo_project() { qmlRegisterType<demo_project>("VykDemoProject", 1, 0, "DemoProject"); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(register_demo_project)

// Places the speakers in the room and leaves every combination's state to the
// user, so that the speaker selection shows a room and pills that switch.
class demo_context : public project_steps_fixture::steps_context {
public:
    using steps_context::steps_context;
    // The copy is made as a demo_context, so a cloned context keeps these overrides.
    std::unique_ptr<vyk::measurement_context> clone() const override { return std::make_unique<demo_context>(*this); }
    bool has_own_target(const vyk::speaker_combination*) const override { return false; }
    // Matches by pointer identity with the shared speaker objects; the subwoofer is reported as
    // the left subwoofer, any other speaker as NONE, and the profile is ignored.
    vyk::SPEAKER_ID speaker_id(const vyk::speaker* spkr, const vyk::speaker_profile*) const override {
        namespace s = vyk::speakers;
        if (spkr == s::front_left()) return vyk::SPEAKER_ID::FRONT_LEFT;
        if (spkr == s::front_right()) return vyk::SPEAKER_ID::FRONT_RIGHT;
        if (spkr == s::subwoofer()) return vyk::SPEAKER_ID::SUBWOOFER_LEFT;
        return vyk::SPEAKER_ID::NONE;
    }
    // Groups the measured speakers by profile, each speaker once, in the order first measured: FL
    // at position 1, FR at position 1, FL at position 2 gives {profile: [FL, FR]}.
    vyk::dictionary<const vyk::speaker_profile*, std::vector<const vyk::speaker*>> speakers() const override {
        vyk::dictionary<const vyk::speaker_profile*, std::vector<const vyk::speaker*>> out;
        for (const auto& info : measurements()) {
            std::vector<const vyk::speaker*>* list = out.find(info.profile);
            // After the insert the list is looked up again, so that `list` points at the vector
            // stored in the dictionary.
            if (list == nullptr) {
                out.insert_or_assign(info.profile, std::vector<const vyk::speaker*>{});
                list = out.find(info.profile);
            }
            if (std::find(list->begin(), list->end(), info.spkr) == list->end()) list->push_back(info.spkr);
        }
        return out;
    }
};

// The device the project points at lives as long as this object.
struct demo_project::state {
    // Holds the device the project refers to, so it has to live as long as the back end shows the
    // project.
    project_steps_fixture::environment env;
    // Where the saved project goes when the run keeps no grabs: a folder of
    // this object's own.
    QTemporaryDir saved;
};

demo_project::demo_project(QObject* parent) : QObject(parent), state_(std::make_unique<state>()) {}
demo_project::~demo_project() = default;

// Builds the project only while the back end has no current profile, so later steps reuse the same
// project.
bool demo_project::show_step(QObject* back_end, int step) {
    using namespace project_steps_fixture;
    auto* b = qobject_cast<vyk3_qml_cpp::back_end_base*>(back_end);
    if (!b) return false;
    if (!b->open_file->current_profile) {
        // The levels step and the curve viewer list the speakers the device names.
        state_->env.parameters.speakers = {s::front_left(), s::front_right(), s::subwoofer()};
        const std::vector<planned_profile> plan{{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2}};
        vyk::file record = measured_project(state_->env, plan);
        record.measurement_metadata.set_context(std::make_unique<demo_context>(plan_of(plan)), 2);
        record.apply_speaker_profiles(state_->env.args(record), record.speaker_mapping);
        *b->open_file = std::move(record);
        b->open_file->current_profile = p1();
    }
    b->set_current_run_vyk_state(static_cast<vyk3_qml_cpp::RUN_VYK_STATE>(step), p1());
    // True only when the back end took the step: a step it refuses leaves `run_vyk_state`
    // unchanged, so the comparison fails.
    return static_cast<int>(b->run_vyk_state) == step;
}

namespace {
// Follows the `run_vyk_controller` then `levels_screen` properties; null when any link is missing
// or is not a qlevels_screen.
vyk3_qml_cpp::qlevels_screen* levels_screen_of(QObject* back_end) {
    auto* controller = back_end ? back_end->property("run_vyk_controller").value<QObject*>() : nullptr;
    return controller ? qobject_cast<vyk3_qml_cpp::qlevels_screen*>(
                            controller->property("levels_screen").value<QObject*>())
                      : nullptr;
}
}  // namespace

bool demo_project::edit_levels(QObject* back_end) {
    auto* screen = levels_screen_of(back_end);
    // Cards 0 and 1 are both touched below, hence the count check.
    if (!screen || !screen->cards() || screen->cards()->count() < 2) return false;
    // The second row of the first card; null when that row is not a string-list selector, and `at`
    // throws when the card has fewer than two rows.
    auto* units = qobject_cast<vyk3_qml_cpp::QPIStringListSelector*>(screen->cards()->rows()[0]->rows().rows().at(1));
    if (!units) return false;
    units->set_index(0);
    // Set through the Qt property system, so the row's own setter runs, as it would from QML.
    screen->cards()->rows()[1]->rows().rows().at(0)->setProperty("value", 2.5);
    return true;
}

// False while any card with a graph has no plot yet; cards without a graph are skipped, and a
// screen with no graph at all also gives false.
bool demo_project::levels_drawn(QObject* back_end) {
    auto* screen = levels_screen_of(back_end);
    if (!screen || !screen->cards()) return false;
    int graphs = 0;
    for (auto* card : screen->cards()->rows()) {
        if (!card->graph()) continue;
        ++graphs;
        if (card->graph()->plot_count() == 0) return false;
    }
    return graphs > 0;
}

bool demo_project::calculate(QObject* back_end) {
    auto* b = qobject_cast<vyk3_qml_cpp::back_end_base*>(back_end);
    if (!b || !b->open_file->current_profile) return false;
    vyk::file& record = *b->open_file;
    record.prepare_targets_and_levels(state_->env.args(record), project_steps_fixture::p1(), 7);
    // True once the lowest progress of all profiles reaches the same value passed to the
    // preparation above.
    return record.min_profile_progress() >= 7;
}

void demo_project::leave(QObject* back_end) {
    auto* b = qobject_cast<vyk3_qml_cpp::back_end_base*>(back_end);
    if (!b) return;
    // Returning to discovery first lets the step drop its cards before the file they show is
    // replaced.
    b->set_current_run_vyk_state(vyk3_qml_cpp::RUN_VYK_STATE::DISCOVERY, nullptr);
    // The step's handlers are gone with its cards; the screenshot waited for
    // their last runs.
    *b->open_file = vyk::file{};
}

QString demo_project::save_metric_project(QObject* back_end, const QString& folder) {
    auto* b = qobject_cast<vyk3_qml_cpp::back_end_base*>(back_end);
    if (!b) return {};
    // The catalog is installed only when the lookup fails, so repeated calls do not install it
    // again.
    if (!vyk::target_profile_manager::lookup("TVP-E7")) vyk::profiles::install_program_catalog();
    processor_project::projects projects;
    projects.device = vyk::target_profile_manager::lookup("TVP-E7");
    if (!projects.device) return {};
    const vyk::file project = projects.saved_project(vyk::progress_t::done, false, vyk::distance_units::metric);
    // Without a folder for the grabs, a temporary folder of this object's own.
    const QString into = folder.isEmpty() ? state_->saved.path() : folder;
    // The result is not checked; a folder that could not be made shows up as a failed save below.
    QDir().mkpath(into);
    const QString path = into + QStringLiteral("/Wohnzimmer metrisch.vyk3");
    // An empty string tells the test the save failed.
    return b->file_manager->save_file(path.toStdString(), project) ? path : QString();
}

}  // namespace vyk::testing::quick

#include "moc_demo_project.cpp"
