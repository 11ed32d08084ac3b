/*
 * Helpers shared by the back-end tests. recording_screen appends each call the back end makes into
 * a log vector owned by the test, so tests can compare the exact order of activate, deactivate and
 * leave requests. fake_device answers with fixed demo values. a_connection, a_microphone, p1 to p3
 * and make_project build the inputs that the state machine and header code read. The only state
 * shared across calls is the log that each screen references and the static buffer behind
 * a_connection.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/capture.h"
#include "device/context_fixture.h"
#include "discovery/connection_holder.h"
#include "discovery/dev_info.h"

#include "bridge/core/back_end_base.h"
#include "bridge/core/qscreen_base.h"

namespace vyk3_qml_cpp::testing {

/// The wizard's steps, as the tests name them.
using S = RUN_VYK_STATE;

/// A screen that records what the back end asks of it.
class recording_screen : public qscreen_base {
public:
    // Accepts any state enum and passes it to qscreen_base; the log is held by reference, so it
    // must outlive the screen.
    template <class State>
    recording_screen(back_end_base& back_end, State state, std::string name, std::vector<std::string>& log)
        : qscreen_base(back_end, state), name_(std::move(name)), log_(log) {}

    void activate() override { log_.push_back("activate " + name_); }
    void deactivate() override { log_.push_back("deactivate " + name_); }
    // With defer set, it keeps the leave callback for the test to call later and returns true.
    // Otherwise it returns false and drops the callback without calling it.
    bool request_leave(std::function<void()> leave) override {
        log_.push_back("request_leave " + name_);
        if (defer) {
            deferred = std::move(leave);
            return true;
        }
        return false;
    }

    // Gives tests a public way to call set_busy.
    void make_busy(bool busy) { set_busy(busy); }

    bool defer = false;
    std::function<void()> deferred;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Fixed answers: a demo device with no firmware update or pairing support and the profile option
// flag set.
class fake_device final : public vyk::dev_info_t {
public:
    std::string friendly_name() const override { return "Den"; }
    std::string model_name() const override { return "Model"; }
    std::string brand_name() const override { return "Brand"; }
    std::string serial_number() const override { return "1"; }
    std::string path() const override { return "demo mode"; }
    bool is_demo() const override { return true; }
    bool supports_firmware_update() const override { return false; }
    bool supports_pairing() const override { return false; }
    bool profile_option_flag() const override { return true; }
};

// Each call returns a new fake device.
inline std::shared_ptr<vyk::dev_info_t> a_device() { return std::make_shared<fake_device>(); }

// The state machine only asks whether there is a connection; it never touches
// the record, so a non-null pointer to storage of the right size stands in.
inline std::shared_ptr<vyk::connection_holder> a_connection() {
    // Function-level static, so every call returns a pointer to the same buffer, correctly aligned
    // and sized for the type.
    alignas(vyk::connection_holder) static unsigned char storage[sizeof(vyk::connection_holder)];
    // The aliasing constructor with an empty owner makes no control block and never deletes the
    // buffer, yet get() is non-null, so a boolean test on the pointer is true.
    return std::shared_ptr<vyk::connection_holder>(std::shared_ptr<void>(),
                                                   reinterpret_cast<vyk::connection_holder*>(storage));
}

inline std::shared_ptr<vyk::microphone_handle> a_microphone() { return std::make_shared<vyk::microphone_handle>(); }

// Library profiles 1 to 3; make_project and the header tests use them in this order.
inline const vyk::speaker_profile* p1() { return vyk::speaker_profiles::profile_1(); }
inline const vyk::speaker_profile* p2() { return vyk::speaker_profiles::profile_2(); }
inline const vyk::speaker_profile* p3() { return vyk::speaker_profiles::profile_3(); }

/// A project at the given progress per profile (profiles 1, 2, 3 in order),
/// with a measurement plan over the same profiles when `with_context`.
inline void make_project(vyk::file& project, const std::vector<int>& progress, bool with_context) {
    // progress may name at most three profiles, since profiles[i] is read without a bounds check.
    const std::vector<const vyk::speaker_profile*> profiles{p1(), p2(), p3()};
    // Resets the project so nothing from an earlier call remains.
    project = vyk::file();
    std::vector<vyk::measurement_info> plan;
    for (std::size_t i = 0; i < progress.size(); ++i) {
        // For example, {5, 2} gives profile 1 progress 5 named "Name 1" and profile 2 progress 2
        // named "Name 2"; profile 3 is left out.
        project.profile_progress.insert_or_assign(profiles[i], static_cast<vyk::progress_t>(progress[i]));
        project.speaker_mapping.profile_names.insert_or_assign(profiles[i], "Name " + std::to_string(i + 1));
        // The plan lists the same profiles with the entry's other two fields left null.
        plan.push_back(vyk::measurement_info{profiles[i], nullptr, nullptr});
    }
    if (with_context) {
        project.measurement_metadata.context = std::make_unique<vyk::testing::plan_context>(plan);
    }
    if (!progress.empty()) {
        // The first profile becomes current whenever any progress is given; an empty list keeps
        // the default from the reset.
        project.current_profile = profiles[0];
    }
}

}  // namespace vyk3_qml_cpp::testing
