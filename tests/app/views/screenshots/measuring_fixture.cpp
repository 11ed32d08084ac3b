// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "audio/capture.h"
#include "calculation/calculator_base.h"
#include "calculation/synthetic_room.h"
#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "discovery/connection_holder.h"
#include "file_management/project_record.h"
#include "model/measurement_position.h"
#include "pals/common/logger.h"
#include "profiles/catalog.h"
#include "runtime/async_dispatch_queue.h"
#include "runtime/worker_threadpool.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/device_shim_ven_ia.h"
#include "transport/demo/shim_connection.h"

#include "measuring_fixture.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QQmlEngine>

#include "bridge/back_end/back_end.h"
#include "bridge/controllers/flow_controllers.h"
#include "fixture_back_end.h"

namespace vyk::testing::quick {

using namespace vyk3_qml_cpp;

namespace {

// Registered at application start as MeasuringFixture in `VykMeasuringTest 1.0`.
void register_measuring_fixture() {
    qmlRegisterType<measuring_fixture>("VykMeasuringTest", 1, 0, "MeasuringFixture");
}

// Passed to every calculation through `args` in `measure_synthetic_room`.
vyk::logger_handle fixture_log{"SCREENSHOTS"};

// The demo processor answers at once; a link that takes a little time per
// command lets the upload's progress be seen.
class unhurried_link final : public vyk::device_shim::shim_connection {
public:
    using shim_connection::shim_connection;
    std::size_t sendBytes(const char* data, std::size_t length) override {
        // With 4 ms per send, an upload of 250 commands takes at least one second.
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        return shim_connection::sendBytes(data, length);
    }
};

}  // namespace
Q_COREAPP_STARTUP_FUNCTION(register_measuring_fixture)

measuring_fixture::measuring_fixture(QObject* parent) : QObject(parent) {}
measuring_fixture::~measuring_fixture() = default;

QString measuring_fixture::connect_demo_processor(QObject* object) {
    return connect_demo_device(object, std::make_shared<vyk::device_shim::device_shim_kvrc11b>(
                                           "", std::istringstream(R"({"Z1POW": "1"})"), true, false));
}

QString measuring_fixture::connect_demo_amplifier(QObject* object) {
    return connect_demo_device(object, std::make_shared<vyk::device_shim::device_shim_ven_ia>(
                                           "", std::istringstream(R"({"Z1POW": "1", "VYKSM0": "1"})")));
}

// Returns an empty string on success and a short reason otherwise. The order matters: the profile
// must be found before the link is made, and the pre-measurement queries must succeed before the
// project is rewritten, so a failure leaves the open project as it was.
QString measuring_fixture::connect_demo_device(QObject* object, std::shared_ptr<vyk::device_shim::device_shim> shim) {
    back_end* be = as_back_end(object);
    if (!be) return QStringLiteral("no back end");
    // Stored before the checks below, so `go` and the other calls reach this back end even when
    // connecting fails.
    back_end_ = object;
    vyk::profiles::install_program_catalog();
    const vyk::target_profile* profile = vyk::target_profile_manager::lookup(shim->model_name());
    if (!profile) return QStringLiteral("the demo device's profile is not installed");
    // Held here so the device shim outlives the link and holder made from it.
    shim_ = std::move(shim);
    auto connection = std::make_shared<unhurried_link>(shim_, shim_->describe(0));
    auto holder = std::make_shared<vyk::connection_holder>(be->dispatcher.get(), vyk::property_container{},
                                                           vyk::connection_helper(connection), profile, true);
    auto [queries, context] = profile->pre_measurement_commands();
    if (!holder->engine.execute_with_retry(queries)) return QStringLiteral("the configuration could not be read");
    vyk::file& project = *be->open_file;
    project.dsp_parameters = &profile->dsp_parameters();
    project.measure_delays_ms = true;
    // The context from the queries becomes the project's measurement context; its distance units
    // are read from it next.
    project.measurement_metadata.set_context(std::move(context), 1);
    project.distance_units = project.measurement_metadata.context->get_distance_units();
    project.profile_progress = {};
    // Every profile the context plans is marked as measuring; the initial progress it suggests is
    // ignored.
    for (const auto& [p, progress] : project.measurement_metadata.initial_profile_progress()) {
        (void)progress;
        project.profile_progress.insert_or_assign(p, vyk::progress_t::measuring);
    }
    // The first profile in the dictionary's order becomes the current one.
    project.current_profile = project.profile_progress.begin()->first;
    be->device_connection = std::move(holder);
    auto microphone = std::make_shared<vyk::microphone_handle>();
    microphone->descriptor.kind = vyk::demo_microphone_kind;
    be->microphone = std::move(microphone);
    qt_device_information& device = be->get_run_vyk_controller()->device;
    device.device = {shim_->friendly_name(), shim_->model_name(), shim_->brand_name(), "1"};
    // Emitted by hand so QML rereads the device fields just replaced.
    emit device.changed();
    return {};
}

void measuring_fixture::go(int step) {
    // Does nothing while no back end is connected.
    if (back_end* be = as_back_end(back_end_)) be->set_current_run_vyk_state(static_cast<RUN_VYK_STATE>(step), nullptr);
}

void measuring_fixture::hide_configuration(bool hidden) {
    back_end* be = as_back_end(back_end_);
    if (!be) return;
    auto& context = be->open_file->measurement_metadata.context;
    // Hiding moves the context out, leaving the project without one; showing puts back a hidden
    // context, and does nothing when none is held.
    if (hidden) {
        hidden_ = std::move(context);
    } else if (hidden_) {
        context = std::move(hidden_);
    }
}

QString measuring_fixture::measure_synthetic_room() {
    back_end* be = as_back_end(back_end_);
    if (!be) return QStringLiteral("not connected");
    vyk::file& project = *be->open_file;
    const auto args = [&](const vyk::measurement_context* context) {
        return vyk::calculations::calculator_base_args{be->worker_pool.get(), &fixture_log, project.dsp_parameters,
                                                       context};
    };
    try {
        const auto plan = project.measurement_metadata.context->measurements();
        std::vector<const vyk::speaker_profile*> measured;
        // The profiles in the order they first appear in the plan, each once.
        for (const auto& entry : plan) {
            if (std::find(measured.begin(), measured.end(), entry.profile) == measured.end()) {
                measured.push_back(entry.profile);
            }
        }
        for (const auto* p : measured) {
            std::vector<const vyk::speaker*> planned;
            std::size_t positions = 0;
            // Gathers this profile's speakers and the highest position index: entries at indices 1
            // and 2 give `positions` 2.
            for (const auto& entry : plan) {
                if (entry.profile != p) continue;
                if (std::find(planned.begin(), planned.end(), entry.spkr) == planned.end()) planned.push_back(entry.spkr);
                positions = std::max(positions, static_cast<std::size_t>(entry.position->index()));
            }
            // Copied for each profile, because `store_measurement_results` takes the metadata by
            // move.
            vyk::measurement_metadata metadata = project.measurement_metadata;
            vyk::speaker_delays delays;
            double ms = 8.0;
            // `ms += 0.5` is evaluated before the insert, so the speakers get 8.5, 9.0, 9.5 ms and
            // so on.
            for (const auto* spkr : planned) delays.insert_or_assign(spkr, ms += 0.5);
            const vyk::measurement_context* context = metadata.context.get();
            project.store_measurement_results(
                args(context), p, std::move(metadata),
                synthetic_room::measurements(planned, positions, synthetic_room::sweep_bins), std::move(delays));
        }
        // Runs once, after the results of every profile are stored.
        project.apply_speaker_profiles(args(project.measurement_metadata.context.get()), project.speaker_mapping);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

void measuring_fixture::slow_calculation(int ms) {
    back_end* be = as_back_end(back_end_);
    if (!be) return;
    // Replaces the calculation with one that sleeps `ms` milliseconds, captured by value, before
    // calculating as usual, so the calculation screen stays visible for that long.
    be->get_run_vyk_controller()->calculate_screen->set_calculation(
        [ms](vyk::file& project, const vyk::calculations::calculator_base_args& args) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            project.calculate(args);
        });
}

}  // namespace vyk::testing::quick

#include "moc_measuring_fixture.cpp"
