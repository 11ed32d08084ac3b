/*
 * Test doubles for the device-entry screens. There is a found device whose fields can be swapped
 * under a lock, and a discovery procedure that keeps every callback handed to it so the test can
 * call them later. A facade hands out that procedure, a configuration query only counts its calls,
 * and a microphone enumerator has a list and openings the test controls. The screens call in, the
 * fakes record arguments and counters in public members, and the test then plays the procedure by
 * invoking the stored callbacks and reading what was recorded.
 */
#pragma once

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "audio/microphone_enumerator.h"
#include "discovery/connection_holder.h"
#include "discovery/dev_info.h"
#include "discovery/discovery_and_query_proc.h"
#include "facade/vyk_lib.h"
#include "procedures/auto_meas_context_proc.h"
#include "runtime/async_dispatch_queue.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>

#include "waiting.h"

namespace vyk3_qml_cpp::testing {

using vyk::testing::within_time;

/// A found device whose answers the test sets.
class fake_device final : public vyk::dev_info_t {
public:
    // The defaults describe a usable device, so a test names only the fields it changes;
    // `correction` is what profile_option_flag reports.
    struct fields {
        std::string friendly_name = "Den";
        std::string model_name = "Q4";
        std::string brand_name = "Brand";
        std::string serial_number = "1";
        std::string path = "10.0.0.1";
        bool demo = false;
        bool firmware_update = false;
        bool pairing = false;
        bool correction = true;
    };

    explicit fake_device(fields f) : f_(std::move(f)) {}

    // Each getter copies the whole struct through read(), so a set() from another thread is seen
    // either entirely or not at all, never half-written.
    std::string friendly_name() const override { return read().friendly_name; }
    std::string model_name() const override { return read().model_name; }
    std::string brand_name() const override { return read().brand_name; }
    std::string serial_number() const override { return read().serial_number; }
    std::string path() const override { return read().path; }
    bool is_demo() const override { return read().demo; }
    bool supports_firmware_update() const override { return read().firmware_update; }
    bool supports_pairing() const override { return read().pairing; }
    bool profile_option_flag() const override { return read().correction; }

    // Replaces all fields at once; to change one field, pass a full struct with the others kept.
    void set(fields f) {
        std::lock_guard lock(mutex_);
        f_ = std::move(f);
    }

private:
    // Returns a copy, so the lock is released before the caller picks a field out of it.
    fields read() const {
        std::lock_guard lock(mutex_);
        return f_;
    }

    // Mutable so that the const getters can lock it.
    mutable std::mutex mutex_;
    fields f_;
};

// Wraps the fields in the shared_ptr form in which devices are handed to discovery callbacks.
inline std::shared_ptr<fake_device> device(fake_device::fields f) { return std::make_shared<fake_device>(std::move(f)); }

/// Records the requests of the screens and lets the test play the procedure.
class fake_discovery final : public vyk::discovery_and_query_proc {
public:
    // Counts each call and always reports that the cancel succeeded.
    bool cancel() override {
        ++cancels;
        return true;
    }
    // Stores the found, updated, lost and error callbacks under `mutex`, so a test that locks it
    // too sees all four together; the stopped callback is dropped.
    void start_discovery(device_callback f, device_callback u, device_callback l, error_callback e,
                         stopped_callback) override {
        std::lock_guard lock(mutex);
        found = std::move(f);
        updated = std::move(u);
        lost = std::move(l);
        error = std::move(e);
        ++starts;
    }
    // Stores every argument without locking and counts the attempt before any throw, so a refused
    // device still shows in `attempts` and its callbacks are kept. The returned cancel function
    // captures `this`, so this fake must outlive it.
    std::function<bool()> connect_and_query(std::shared_ptr<vyk::dev_info_t> d, vyk::connect_options o,
                                            firmware_prompt_callback fp, checking_for_update_callback cu,
                                            versions_callback v, progress_callback p, passcode_prompt_callback pp,
                                            error_callback e, canceled_callback c, result_callback r) override {
        connected_device = std::move(d);
        options = o;
        firmware_prompt = std::move(fp);
        checking = std::move(cu);
        versions = std::move(v);
        progress = std::move(p);
        passcode = std::move(pp);
        connect_error = std::move(e);
        canceled = std::move(c);
        result = std::move(r);
        ++attempts;
        // Thrown only when the test sets refuse_device, after all arguments are stored.
        if (refuse_device) throw std::invalid_argument("connect_and_query: the device was not listed by discovery");
        // Each call of the returned function counts in attempt_cancels and answers whatever
        // cancel_answer holds at that moment.
        return [this]() {
            ++attempt_cancels;
            return cancel_answer;
        };
    }
    bool is_idle() override { return true; }

    std::mutex mutex;
    // Atomic, so they can be read while another thread calls in.
    std::atomic<int> starts{0};
    std::atomic<int> cancels{0};
    device_callback found, updated, lost;
    error_callback error;

    // Plain fields: connect_and_query writes them with no lock, so read them on the thread that
    // made that call or after it returns.
    int attempts = 0;
    int attempt_cancels = 0;
    bool cancel_answer = true;
    // Refuses the device as the real procedure does one it did not list.
    bool refuse_device = false;
    std::shared_ptr<vyk::dev_info_t> connected_device;
    vyk::connect_options options;
    firmware_prompt_callback firmware_prompt;
    checking_for_update_callback checking;
    versions_callback versions;
    progress_callback progress;
    passcode_prompt_callback passcode;
    error_callback connect_error;
    canceled_callback canceled;
    result_callback result;
};

/// The facade over a fake discovery.
class fake_lib final : public vyk::vyk_lib {
public:
    // These members do nothing or return empty results; the screens under test only reach
    // discovery().
    void noop_1() override {}
    void noop_2() override {}
    void set_demo_mode(bool) override {}
    std::unordered_map<int, std::vector<std::string_view>> models_by_brand() override { return {}; }
    std::vector<int> brands() override { return {}; }
    std::vector<std::string_view> models_of_brand(int) override { return {}; }
    // Returns the member, so the test reaches the same object as `procedure` and can play its
    // callbacks.
    vyk::discovery_and_query_proc* discovery() override { return &procedure; }

    fake_discovery procedure;
};

/// The screens only hand the connection on; a non-null pointer to storage of
/// the right size stands in for one.
inline std::shared_ptr<vyk::connection_holder> a_connection() {
    // Static, aligned storage, never constructed. Every call returns the same address.
    alignas(vyk::connection_holder) static unsigned char storage[sizeof(vyk::connection_holder)];
    // The aliasing constructor with an empty shared_ptr<void> makes a non-null pointer that no
    // control block owns, so nothing is ever deleted or destroyed. Code may pass it along but must
    // not touch its members.
    return std::shared_ptr<vyk::connection_holder>(std::shared_ptr<void>(),
                                                   reinterpret_cast<vyk::connection_holder*>(storage));
}

/// The configuration query, played by the test.
class fake_query final : public vyk::auto_meas_context_proc {
public:
    // Counts each call and always reports success.
    bool cancel() override {
        ++cancels;
        return true;
    }
    void resume() override { ++resumes; }
    void start() override { ++starts; }

    // Plain counters, for calls made on the test's own thread.
    int starts = 0;
    int cancels = 0;
    int resumes = 0;
};

/// A microphone list the test sets.
class fake_enumerator final : public vyk::microphone_enumerator {
public:
    // Counts every call before the failure check, so a failing listing still counts; otherwise it
    // returns a copy of `entries`.
    std::vector<vyk::microphone_descriptor> list() override {
        ++lists;
        if (fail_listing) throw std::runtime_error("no capture devices");
        return entries;
    }
    // before_open runs first, so a test that blocks inside it holds the opening before anything is
    // recorded. A plain opening is recorded with an empty path.
    std::shared_ptr<vyk::microphone_handle> open(std::size_t index,
                                                 const vyk::microphone_descriptor& descriptor) override {
        if (before_open) before_open();
        opened.push_back({index, ""});
        auto handle = std::make_shared<vyk::microphone_handle>();
        handle->descriptor = descriptor;
        return handle;
    }
    // Records the path and fills the handle's calibration path and serial from `path` and `name`.
    std::shared_ptr<vyk::microphone_handle> open_with_calibration(std::size_t index,
                                                                  const vyk::microphone_descriptor& descriptor,
                                                                  std::string path, std::string name) override {
        if (before_open) before_open();
        opened.push_back({index, path});
        auto handle = std::make_shared<vyk::microphone_handle>();
        handle->descriptor = descriptor;
        handle->calibration_file_path = std::move(path);
        handle->calibration_serial = std::move(name);
        return handle;
    }

    // One recorded opening; calibration_path is empty when open() rather than
    // open_with_calibration() was called.
    struct opening {
        std::size_t index;
        std::string calibration_path;
    };
    std::vector<vyk::microphone_descriptor> entries;
    // Atomic, because the screen lists on a worker while the test reads the count.
    std::atomic<int> lists{0};
    bool fail_listing = false;
    // Runs on the worker as an opening begins (a test holds the opening there).
    std::function<void()> before_open;
    // Pushed from the opening worker with no lock; read it only after the opening is known to be
    // over.
    std::vector<opening> opened;
};

}  // namespace vyk3_qml_cpp::testing
