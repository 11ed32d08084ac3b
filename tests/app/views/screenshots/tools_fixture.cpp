// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "procedures/firmware_update_proc.h"

#include "tools_fixture.h"

#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QQmlEngine>

#include "bridge/back_end/back_end.h"
#include "bridge/controllers/flow_controllers.h"
#include "fixture_back_end.h"

namespace vyk::testing::quick {

using namespace vyk3_qml_cpp;

namespace {

// Lets QML tests create the fixture from module VykToolsTest 1.0 at application start.
void register_tools_fixture() { qmlRegisterType<tools_fixture>("VykToolsTest", 1, 0, "ToolsFixture"); }

// Flashes nothing: it reports what the fixture tells it.
class scripted_update final : public vyk::firmware_update_proc {
public:
    // Keeps the screen's cancel callback. Because `start` does nothing, progress arrives only
    // through the fixture's `firmware_progress`.
    explicit scripted_update(std::function<void()> canceled) : canceled_(std::move(canceled)) {}
    void start() override {}
    bool cancel() override {
        // Forwards a cancel to the screen only when a callback was given, and always reports the
        // cancel as accepted.
        if (canceled_) canceled_();
        return true;
    }
    void resume() override {}

private:
    std::function<void()> canceled_;
};

}  // namespace
Q_COREAPP_STARTUP_FUNCTION(register_tools_fixture)

tools_fixture::tools_fixture(QObject* parent) : QObject(parent) {}
tools_fixture::~tools_fixture() = default;

void tools_fixture::share_device(QObject* object) {
    back_end* be = as_back_end(object);
    if (!be) return;
    // The source is the device held by the wizard's controller. Each of the three tool controllers
    // gets a copy, and `changed` is emitted on each so its bindings refresh.
    const vyk::device_info& device = be->get_run_vyk_controller()->device.device;
    for (qt_device_information* target :
         {&be->get_run_quick_measure_controller()->device, &be->get_reset_equalization_controller()->device,
          &be->get_firmware_update_controller()->device}) {
        target->device = device;
        emit target->changed();
    }
}

void tools_fixture::enter(QObject* object, int app_state, int sub_state) {
    back_end* be = as_back_end(object);
    if (!be) return;
    const auto state = static_cast<APP_STATE>(app_state);
    // The application state is set first, then the sub-state of the tool just entered. For any
    // other application state, `sub_state` is ignored.
    be->set_current_state(state, {});
    switch (state) {
        case APP_STATE::QUICK_MEASURE:
            be->set_current_quick_measure_state(static_cast<QUICK_MEASURE_STATE>(sub_state));
            break;
        case APP_STATE::RESET_EQUALIZATION:
            be->set_current_reset_equalization_state(static_cast<RESET_EQUALIZATION_STATE>(sub_state));
            break;
        case APP_STATE::FIRMWARE_UPDATE:
            // For example, entering `FIRMWARE_UPDATE` with sub-state 2 sets the firmware update
            // state to `FIRMWARE_UPDATE_STATE(2)`.
            be->set_current_firmware_update_state(static_cast<FIRMWARE_UPDATE_STATE>(sub_state));
            break;
        default:
            break;
    }
}

void tools_fixture::script_firmware_update(QObject* object) {
    back_end* be = as_back_end(object);
    if (!be) return;
    be->get_firmware_update_controller()->update_firmware_screen->set_procedure_factory(
        [this](qupdate_firmware_screen::procedure_inputs in) {
            progress_ = in.progress;
            return std::make_unique<scripted_update>(std::move(in.canceled));
        });
}

void tools_fixture::firmware_progress(double percent) {
    // Does nothing until the screen has created a scripted procedure.
    if (progress_) progress_(percent);
}

}  // namespace vyk::testing::quick

#include "moc_tools_fixture.cpp"
