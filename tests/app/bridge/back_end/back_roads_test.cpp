// The library's headers (through the fixture) come before Qt's keyword macros.
#include "../core/back_end_fixture.h"
#include "file_management/app_settings_controller.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QMetaEnum>
#include <QStandardPaths>

#include "app/unreachable_servers.h"
#include "bridge/back_end/back_end.h"
#include "bridge/device_entry/qdiscovery_screen.h"
#include "bridge/screens/qsub_screen.h"

// Every way back out of a wizard or tool step, Back (the back end's own, which
// the discovery screens' back button, the wizard steps' Cancel and the tools'
// ends call) and the step's own Cancel: where it leads, and whether it first
// asks to save, as File > Close does. Only a road that leaves the project may
// ask, and every such road with wizard work asks.
namespace vyk3_qml_cpp {
namespace {

using A = APP_STATE;
using testing::S;
using testing::a_connection;
using testing::a_device;
using testing::a_microphone;
using testing::recording_screen;

template <class E>
std::string key(E value) {
    return QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
}

// "LAUNCH", "RUN_VYK TARGETS", "QUICK_MEASURE DISCOVERY", ...
std::string where(const back_end& be) {
    const std::string state = key(be.current_state);
    switch (be.current_state) {
        case A::RUN_VYK: return state + " " + key(be.run_vyk_state);
        case A::QUICK_MEASURE: return state + " " + key(be.quick_measure_state);
        case A::RESET_EQUALIZATION: return state + " " + key(be.reset_equalization_state);
        case A::FIRMWARE_UPDATE: return state + " " + key(be.firmware_update_state);
        case A::PAIRING_TOOL: return state + " " + key(be.pairing_tool_state);
        case A::DATA_TERMINAL: return state + " " + key(be.data_terminal_state);
        default: return state;
    }
}

void drain() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

using reach = std::function<void(back_end&)>;

// A new project: Start on the launch screen, then Continue `forward` times
// (a device chosen, then connected).
reach new_project(int forward) {
    return [forward](back_end& be) {
        be.new_file_clicked();
        for (int i = 0; i < forward; ++i) {
            if (i == 0) be.selected_device = a_device();
            if (i == 1) be.set_device_connection(a_connection());
            be.navigate_forward();
        }
    };
}

// A measured project (one speaker profile at `progress`), with the device and
// the microphone at hand unless `connected` is false, asked for `steps` in
// turn. Progress 6 is a project whose corrections wait to be calculated.
reach measured(std::vector<S> steps, int progress = 6, bool connected = true) {
    return [=](back_end& be) {
        testing::make_project(*be.open_file, {progress}, true);
        if (connected) {
            be.set_device_connection(a_connection());
            be.set_microphone(a_microphone());
        }
        for (const S step : steps) be.set_current_run_vyk_state(step, nullptr);
    };
}

// A measured project opened from a file: the opening step goes on to the
// step of its progress.
reach opened(int progress) {
    return [=](back_end& be) {
        measured({S::OPENING_FILE}, progress)(be);
        be.navigate_forward();
    };
}

// A calculated project without its device, on the way to the upload: the
// device was found again and is being connected.
reach reconnected() {
    return [](back_end& be) {
        measured({S::UPLOAD}, 7, false)(be);
        be.selected_device = a_device();
        be.navigate_forward();
    };
}

reach tool(QUICK_MEASURE_STATE s) {
    return [s](back_end& be) { be.set_current_quick_measure_state(s); };
}
reach tool(RESET_EQUALIZATION_STATE s) {
    return [s](back_end& be) { be.set_current_reset_equalization_state(s); };
}
reach tool(FIRMWARE_UPDATE_STATE s) {
    return [s](back_end& be) { be.set_current_firmware_update_state(s); };
}
reach tool(PAIRING_TOOL_STATE s) {
    return [s](back_end& be) { be.set_current_pairing_tool_state(s); };
}
reach tool(DATA_TERMINAL_STATE s) {
    return [s](back_end& be) { be.set_current_data_terminal_state(s); };
}

enum class road {
    back,    // the back end's Back
    cancel,  // the step's own Cancel (a discovery screen's back button)
};

struct back_road_case {
    const char* name;
    reach to;
    S shown;  // the wizard step reached (checked only in the wizard)
    road pressed;
    const char* destination;
    bool asks;
};

// Every screen of the back end swapped for a stand-in that only records, so
// that reaching a step starts no device work; the real screens stay built for
// their Cancel, which acts on the back end alone.
class stand_ins {
public:
    explicit stand_ins(back_end& be) {
        real_wizard_ = be.run_vyk_screens;
        swap(be, be.app_screens, real_);
        swap(be, be.quick_measure_screens, real_);
        swap(be, be.reset_equalization_screens, real_);
        swap(be, be.firmware_update_screens, real_);
        swap(be, be.pairing_tool_screens, real_);
        swap(be, be.data_terminal_screens, real_);
        const std::size_t n = be.run_vyk_screens.size();
        for (std::size_t i = 0; i < n; ++i) {
            made_.push_back(std::make_unique<recording_screen>(be, be.run_vyk_screens[i].state, "", log_));
        }
        be.run_vyk_screens.erase(be.run_vyk_screens.begin(), be.run_vyk_screens.begin() + static_cast<long>(n));
    }

    // The real screen shown for the back end's current state.
    qscreen_base* real(const back_end& be) const {
        if (be.current_state == A::RUN_VYK) {
            for (const auto& e : real_wizard_) {
                if (e.state == be.run_vyk_state) return e.screen;
            }
            return nullptr;
        }
        const auto sub = [&]() -> int {
            switch (be.current_state) {
                case A::QUICK_MEASURE: return static_cast<int>(be.quick_measure_state);
                case A::RESET_EQUALIZATION: return static_cast<int>(be.reset_equalization_state);
                case A::FIRMWARE_UPDATE: return static_cast<int>(be.firmware_update_state);
                case A::PAIRING_TOOL: return static_cast<int>(be.pairing_tool_state);
                case A::DATA_TERMINAL: return static_cast<int>(be.data_terminal_state);
                default: return -1;
            }
        }();
        const auto it = real_.find({static_cast<int>(be.current_state), sub});
        return it == real_.end() ? nullptr : it->second;
    }

private:
    template <class State>
    void swap(back_end& be, std::vector<std::pair<State, qscreen_base*>>& table,
              std::map<std::pair<int, int>, qscreen_base*>& real) {
        const std::size_t n = table.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto [state, screen] = table[i];
            real.emplace(std::make_pair(flow_of(state), sub_of(state)), screen);
            made_.push_back(std::make_unique<recording_screen>(be, state, "", log_));
        }
        table.erase(table.begin(), table.begin() + static_cast<long>(n));
    }
    static int flow_of(A state) { return static_cast<int>(state); }
    static int flow_of(QUICK_MEASURE_STATE) { return static_cast<int>(A::QUICK_MEASURE); }
    static int flow_of(RESET_EQUALIZATION_STATE) { return static_cast<int>(A::RESET_EQUALIZATION); }
    static int flow_of(FIRMWARE_UPDATE_STATE) { return static_cast<int>(A::FIRMWARE_UPDATE); }
    static int flow_of(PAIRING_TOOL_STATE) { return static_cast<int>(A::PAIRING_TOOL); }
    static int flow_of(DATA_TERMINAL_STATE) { return static_cast<int>(A::DATA_TERMINAL); }
    static int sub_of(A) { return -1; }
    template <class State>
    static int sub_of(State state) {
        return static_cast<int>(state);
    }

    std::vector<std::string> log_;
    std::vector<std::unique_ptr<recording_screen>> made_;
    std::vector<run_vyk_screen_entry> real_wizard_;
    std::map<std::pair<int, int>, qscreen_base*> real_;
};

// The step's Cancel as the user reaches it: a discovery screen's back button;
// on a step at rest the first press cancels it, and a second runs the cancel
// unless the button pressed itself at once.
void press_cancel(qscreen_base* screen) {
    if (auto* discovery = qobject_cast<qdiscovery_screen*>(screen)) {
        discovery->back_button_clicked();
        return;
    }
    auto* sub = qobject_cast<qsub_screen*>(screen);
    ASSERT_NE(sub, nullptr) << "the step has no Cancel";
    sub->timed_cancel_button().invoke_action();
    if (sub->options().cancel_countdown != 0) sub->timed_cancel_button().invoke_action();
}

TEST(back_roads, lead_back_inside_the_project_or_ask_before_leaving_it) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    {
        // Past the first launch, so that the back end starts at the launch screen.
        vyk::app_settings_controller settings(config.toStdString());
        settings.get_settings();
        settings.current().is_first_time_launch = false;
        settings.submit();
    }
    using Q = QUICK_MEASURE_STATE;
    using R = RESET_EQUALIZATION_STATE;
    using F = FIRMWARE_UPDATE_STATE;
    using P = PAIRING_TOOL_STATE;
    using D = DATA_TERMINAL_STATE;
    const road back = road::back;
    const road cancel = road::cancel;
    const back_road_case cases[] = {
        // A new project: nothing to lose before the configuration.
        {"new, discovery", new_project(0), S::DISCOVERY, back, "LAUNCH", false},
        {"new, discovery", new_project(0), S::DISCOVERY, cancel, "LAUNCH", false},
        {"new, connecting", new_project(1), S::CONNECTING, back, "RUN_VYK DISCOVERY", false},
        {"new, connecting", new_project(1), S::CONNECTING, cancel, "RUN_VYK DISCOVERY", false},
        {"new, configuration", new_project(2), S::CONFIGURATION, back, "RUN_VYK CONNECTING", false},
        {"new, configuration", new_project(2), S::CONFIGURATION, cancel, "RUN_VYK CONNECTING", false},
        {"new, microphone", new_project(3), S::MICROPHONE_SELECTION, back, "RUN_VYK MICROPHONE_SELECTION", true},
        {"new, microphone", new_project(3), S::MICROPHONE_SELECTION, cancel, "RUN_VYK MICROPHONE_SELECTION", true},
        // A measured project: the calculation goes back to where it was
        // asked for; any road out of the project asks first.
        {"configuration", measured({S::CONFIGURATION}), S::CONFIGURATION, back, "RUN_VYK CONFIGURATION", true},
        {"configuration", measured({S::CONFIGURATION}), S::CONFIGURATION, cancel, "RUN_VYK CONFIGURATION", true},
        {"measurement", measured({S::MEASUREMENT}), S::MEASUREMENT, back, "RUN_VYK MEASUREMENT", true},
        {"measurement", measured({S::MEASUREMENT}), S::MEASUREMENT, cancel, "RUN_VYK MEASUREMENT", true},
        {"measurement review", measured({S::MEASUREMENT_REVIEW}), S::MEASUREMENT_REVIEW, back,
         "RUN_VYK MEASUREMENT_REVIEW", true},
        {"measurement review", measured({S::MEASUREMENT_REVIEW}), S::MEASUREMENT_REVIEW, cancel,
         "RUN_VYK MEASUREMENT_REVIEW", true},
        {"speaker profiles", measured({S::SPEAKER_PROFILES}), S::SPEAKER_PROFILES, back, "RUN_VYK SPEAKER_PROFILES",
         true},
        {"speaker profiles", measured({S::SPEAKER_PROFILES}), S::SPEAKER_PROFILES, cancel,
         "RUN_VYK SPEAKER_PROFILES", true},
        {"speaker enables", measured({S::SPEAKER_ENABLES}), S::SPEAKER_ENABLES, back, "RUN_VYK SPEAKER_ENABLES",
         true},
        {"speaker enables", measured({S::SPEAKER_ENABLES}), S::SPEAKER_ENABLES, cancel, "RUN_VYK SPEAKER_ENABLES",
         true},
        {"levels", measured({S::LEVELS}), S::LEVELS, back, "RUN_VYK LEVELS", true},
        {"levels", measured({S::LEVELS}), S::LEVELS, cancel, "RUN_VYK LEVELS", true},
        {"targets", measured({S::TARGETS}), S::TARGETS, back, "RUN_VYK TARGETS", true},
        {"targets", measured({S::TARGETS}), S::TARGETS, cancel, "RUN_VYK TARGETS", true},
        {"calculation after the targets", measured({S::TARGETS, S::REVIEW}), S::CALCULATING, back,
         "RUN_VYK TARGETS", false},
        {"calculation after the targets", measured({S::TARGETS, S::REVIEW}), S::CALCULATING, cancel,
         "RUN_VYK TARGETS", false},
        {"calculation after the measurement", measured({S::MEASUREMENT, S::REVIEW}), S::CALCULATING, back,
         "RUN_VYK MEASUREMENT", false},
        {"calculation after the measurement", measured({S::MEASUREMENT, S::REVIEW}), S::CALCULATING, cancel,
         "RUN_VYK MEASUREMENT", false},
        {"calculation of an opened project", opened(6), S::CALCULATING, back, "RUN_VYK TARGETS", false},
        {"calculation of an opened project", opened(6), S::CALCULATING, cancel, "RUN_VYK TARGETS", false},
        {"review", measured({S::REVIEW}, 7), S::REVIEW, back, "RUN_VYK REVIEW", true},
        {"review", measured({S::REVIEW}, 7), S::REVIEW, cancel, "RUN_VYK TARGETS", false},
        {"upload", measured({S::UPLOAD}, 7), S::UPLOAD, back, "RUN_VYK UPLOAD", true},
        {"upload", measured({S::UPLOAD}, 7), S::UPLOAD, cancel, "RUN_VYK REVIEW", false},
        {"phase adjust", measured({S::PHASE_ADJUST}, 7), S::PHASE_ADJUST, back, "RUN_VYK PHASE_ADJUST", true},
        {"phase adjust", measured({S::PHASE_ADJUST}, 7), S::PHASE_ADJUST, cancel, "RUN_VYK REVIEW", false},
        {"opening", measured({S::OPENING_FILE}), S::OPENING_FILE, back, "RUN_VYK OPENING_FILE", true},
        {"opening", measured({S::OPENING_FILE}), S::OPENING_FILE, cancel, "LAUNCH", false},
        // An opened project without its device: reconnecting goes back to
        // the step before the one that needs the device.
        {"reconnecting to measure", measured({S::MEASUREMENT}, 1, false), S::RECONNECTING_TO, back,
         "RUN_VYK CONFIGURATION", false},
        {"reconnecting to measure", measured({S::MEASUREMENT}, 1, false), S::RECONNECTING_TO, cancel,
         "RUN_VYK CONFIGURATION", false},
        {"reconnecting for the microphone", measured({S::MICROPHONE_SELECTION}, 1, false), S::RECONNECTING_TO, back,
         "RUN_VYK CONFIGURATION", false},
        {"reconnecting for the microphone", measured({S::MICROPHONE_SELECTION}, 1, false), S::RECONNECTING_TO,
         cancel, "RUN_VYK CONFIGURATION", false},
        {"reconnecting to upload", measured({S::UPLOAD}, 7, false), S::RECONNECTING_TO, back, "RUN_VYK REVIEW",
         false},
        {"reconnecting to upload", measured({S::UPLOAD}, 7, false), S::RECONNECTING_TO, cancel, "RUN_VYK REVIEW",
         false},
        {"reconnecting to adjust the phase", measured({S::PHASE_ADJUST}, 7, false), S::RECONNECTING_TO, back,
         "RUN_VYK REVIEW", false},
        {"reconnecting to adjust the phase", measured({S::PHASE_ADJUST}, 7, false), S::RECONNECTING_TO, cancel,
         "RUN_VYK REVIEW", false},
        {"connecting again", reconnected(), S::CONNECTING, back, "RUN_VYK RECONNECTING_TO", false},
        {"connecting again", reconnected(), S::CONNECTING, cancel, "RUN_VYK RECONNECTING_TO", false},
        // The tools hold no project.
        {"quick measure, discovery", tool(Q::DISCOVERY), S{}, back, "LAUNCH", false},
        {"quick measure, discovery", tool(Q::DISCOVERY), S{}, cancel, "LAUNCH", false},
        {"quick measure, connecting", tool(Q::CONNECTING), S{}, back, "LAUNCH", false},
        {"quick measure, connecting", tool(Q::CONNECTING), S{}, cancel, "QUICK_MEASURE DISCOVERY", false},
        {"quick measure, microphone", tool(Q::MICROPHONE_SELECTION), S{}, back, "LAUNCH", false},
        {"quick measure, microphone", tool(Q::MICROPHONE_SELECTION), S{}, cancel, "QUICK_MEASURE DISCOVERY", false},
        {"quick measure", tool(Q::QUICK_MEASURE), S{}, back, "LAUNCH", false},
        {"reset equalization, discovery", tool(R::DISCOVERY), S{}, back, "LAUNCH", false},
        {"reset equalization, discovery", tool(R::DISCOVERY), S{}, cancel, "LAUNCH", false},
        {"reset equalization, connecting", tool(R::CONNECTING), S{}, back, "LAUNCH", false},
        {"reset equalization, connecting", tool(R::CONNECTING), S{}, cancel, "RESET_EQUALIZATION DISCOVERY", false},
        {"reset equalization", tool(R::RESET_EQUALIZATION), S{}, back, "LAUNCH", false},
        {"reset equalization", tool(R::RESET_EQUALIZATION), S{}, cancel, "LAUNCH", false},
        {"firmware update, discovery", tool(F::DISCOVERY), S{}, back, "LAUNCH", false},
        {"firmware update, discovery", tool(F::DISCOVERY), S{}, cancel, "LAUNCH", false},
        {"firmware update, connecting", tool(F::CONNECTING), S{}, back, "LAUNCH", false},
        {"firmware update, connecting", tool(F::CONNECTING), S{}, cancel, "FIRMWARE_UPDATE DISCOVERY", false},
        {"firmware update", tool(F::FIRMWARE_UPDATE), S{}, back, "LAUNCH", false},
        {"firmware update", tool(F::FIRMWARE_UPDATE), S{}, cancel, "LAUNCH", false},
        {"pairing tool, discovery", tool(P::DISCOVERY), S{}, back, "LAUNCH", false},
        {"pairing tool, discovery", tool(P::DISCOVERY), S{}, cancel, "LAUNCH", false},
        {"pairing tool, connecting", tool(P::CONNECTING), S{}, back, "LAUNCH", false},
        {"pairing tool, connecting", tool(P::CONNECTING), S{}, cancel, "PAIRING_TOOL DISCOVERY", false},
        {"pairing tool", tool(P::PAIRING_TOOL), S{}, back, "LAUNCH", false},
        {"data terminal, discovery", tool(D::DISCOVERY), S{}, back, "LAUNCH", false},
        {"data terminal, discovery", tool(D::DISCOVERY), S{}, cancel, "LAUNCH", false},
        {"data terminal, connecting", tool(D::CONNECTING), S{}, back, "LAUNCH", false},
        {"data terminal, connecting", tool(D::CONNECTING), S{}, cancel, "DATA_TERMINAL DISCOVERY", false},
        {"data terminal", tool(D::DATA_TERMINAL), S{}, back, "LAUNCH", false},
    };
    for (const back_road_case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.pressed == road::back ? ", Back" : ", Cancel"));
        back_end be(testing::nowhere);
        ASSERT_EQ(be.current_state, A::LAUNCH);
        stand_ins screens(be);
        be.auto_save_writer = [](const vyk::persisted_file&) {};
        c.to(be);
        drain();
        if (be.current_state == A::RUN_VYK) {
            ASSERT_EQ(be.run_vyk_state, c.shown);
        }
        std::vector<std::string> asked;
        QObject::connect(be.prompt.get(), &qprompt::content_changed, [&]() { asked.push_back(be.prompt->title().toStdString()); });

        if (c.pressed == road::back) {
            be.navigate_back();
        } else {
            press_cancel(screens.real(be));
        }
        drain();

        EXPECT_EQ(where(be), c.destination);
        EXPECT_EQ(asked, c.asks ? std::vector<std::string>{"Closing File"} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
