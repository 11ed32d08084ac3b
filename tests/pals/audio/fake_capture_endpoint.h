/*
 * Stands in for the platform's capture devices in tests. A fake_endpoint_provider hands out one
 * fake_capture_endpoint per fake_device_state, and each endpoint makes fake_capture_client and
 * fake_endpoint_volume objects that share that state through a shared_ptr. The test fills the
 * state's script. Each wait() of the capture thread takes the next wake-up, and next_packet_size
 * and get_buffer then drain its packets in order. Every fake records what was asked of it under
 * the state's one mutex, so the test can read the records from its own thread while recording_sink
 * keeps what the recorder passed on.
 */
#pragma once

// A capture device in memory: the test scripts what each wake-up of the
// capture thread finds (a timeout, or packets with their flags) and sees what
// the recorder did with the device and its level.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "pals/audio/audio_stream.h"
#include "pals/audio/capture_endpoint.h"
#include "waiting.h"

namespace vyk::test {

namespace mp = vyk::mini_pals;

// One packet as get_buffer hands it out; its frame count is samples.size() divided by the channel
// count of the format given to initialize (or by 1 while that count is zero), so 960 samples in
// stereo make 480 frames.
struct fake_packet {
    std::vector<std::int16_t> samples;  // interleaved
    // Passed back unchanged as get_buffer's flags.
    std::uint32_t flags = 0;
};

/// One wake-up of the capture thread.
struct fake_wake {
    // A timeout makes wait() answer false, and any packets in it are dropped unseen.
    bool timeout = false;
    // Appended to the state's pending packets when wait() takes this wake-up, behind any packets
    // still left from earlier wake-ups.
    std::vector<fake_packet> packets;
};

using vyk::testing::eventually;

/// What the device does and what was done to it. Shared by the endpoint, its
/// clients and its volumes.
class fake_device_state {
public:
    // -- the device
    std::string adapter = "USB Audio CODEC";
    std::string description = "Microphone";
    // Handed out by usb_id_text together with usb_id_result, so a test can give a text and a
    // failing result at once; the trailing newline is passed on as it stands.
    std::string usb_id = "7c4e:1005\n";
    std::int32_t usb_id_result = mp::capture_result::ok;
    // A failing value makes activate_client refuse before it counts an activation or makes a
    // client.
    std::int32_t activate_client_result = mp::capture_result::ok;
    std::int32_t activate_volume_result = mp::capture_result::ok;
    // Reported by buffer_size, which never fails.
    std::uint32_t buffer_frames = 960;
    std::int32_t initialize_result = mp::capture_result::ok;
    std::int32_t start_result = mp::capture_result::ok;
    // Returned by every stop, unlike start_result.
    std::int32_t stop_result = mp::capture_result::ok;

    // -- its level
    float min_db = -10.0f;
    float max_db = 30.0f;
    float step_db = 0.5f;
    // Changed only by a set_level_db that succeeds; read by level_db.
    float level = 0.0f;
    // Set by every set_mute.
    bool muted = true;
    // A failure still records the request in level_sets and last_context, but leaves level
    // unchanged.
    std::int32_t set_level_result = mp::capture_result::ok;

    // Appends under the mutex, so the capture thread may be waiting meanwhile.
    void push(fake_wake wake) {
        std::lock_guard lock(mutex);
        script.push_back(std::move(wake));
    }
    /// All at once, so that the capture thread sees them in a row.
    void push_timeouts(int n) {
        std::lock_guard lock(mutex);
        // Each is a bare timeout; n of zero or less adds none.
        for (int i = 0; i < n; ++i) script.push_back({true, {}});
    }
    // A wake-up that brings this one packet.
    void push_packet(std::vector<std::int16_t> samples, std::uint32_t flags = 0) {
        push({false, {{std::move(samples), flags}}});
    }
    // True once wait() has taken every scripted wake-up and get_buffer has fetched every packet
    // they brought; a wake-up with no packets is done as soon as wait() takes it.
    bool script_done() {
        std::lock_guard lock(mutex);
        return script.empty() && packets.empty();
    }

    // Returns a copy made under the lock, so the caller can read it while the recorder keeps
    // appending.
    std::vector<std::string> calls() {
        std::lock_guard lock(mutex);
        return calls_;
    }
    // Adds to the same list that the client's own methods append to.
    void call(std::string what) {
        std::lock_guard lock(mutex);
        calls_.push_back(std::move(what));
    }

    /// A level change reported as made with `context`.
    void notify(mp::event_context context) {
        // Copies the observers under the mutex and calls them after releasing it, so an observer
        // may call back into the fakes, which lock the same non-recursive mutex, without deadlock.
        std::vector<std::shared_ptr<mp::volume_observer>> copy;
        {
            std::lock_guard lock(mutex);
            copy = observers;
        }
        // One notification object serves every observer by address; it lives only until the loop
        // ends.
        const mp::volume_notification notification{context};
        for (const auto& o : copy) o->on_notify(&notification);
    }
    // Reports a default-made context rather than any context the recorder passed.
    void change_level_as_another_program() { notify({}); }
    /// The report of the recorder's own last change.
    void echo_own_change() { notify(last_context); }

    // Guards the script, packets and records below; the fakes also lock it to read the device and
    // level settings, except in adapter_name, description and activate_volume.
    std::mutex mutex;
    // Wake-ups not yet taken by wait(), front first.
    std::deque<fake_wake> script;
    // Packets of the current wake-up not yet taken.
    std::deque<fake_packet> packets;
    // The timeout of each wait() that took a scripted wake-up; waits on an empty script add
    // nothing.
    std::vector<std::uint32_t> wait_timeouts;
    std::vector<std::string> calls_;
    // The last format initialize accepted; its channels turn sample counts into frames.
    mp::capture_format format;
    // Raised when a client is made and lowered when it is destroyed, so zero means every client
    // was let go.
    int clients_alive = 0;
    // Counts successful activate_client calls only.
    int activations = 0;
    // Every set_level_db request with its context, whether it succeeded or not.
    std::vector<std::pair<float, mp::event_context>> level_sets;
    std::vector<std::pair<bool, mp::event_context>> mute_sets;
    // Only the value is kept; set_level_scalar does not change level.
    std::vector<float> scalar_sets;
    // Holds the context of whichever set_level_db, set_level_scalar or set_mute came last.
    mp::event_context last_context;
    // Each observer appears at most once, because register_observer ignores one already present.
    std::vector<std::shared_ptr<mp::volume_observer>> observers;
};

// The client that one activate_client call makes; the recorder owns it through a unique_ptr, and
// its destruction adds "release" to calls.
class fake_capture_client final : public mp::capture_client {
public:
    explicit fake_capture_client(std::shared_ptr<fake_device_state> state) : state_(std::move(state)) {
        std::lock_guard lock(state_->mutex);
        ++state_->clients_alive;
    }
    ~fake_capture_client() override {
        std::lock_guard lock(state_->mutex);
        --state_->clients_alive;
        state_->calls_.push_back("release");
    }

    std::int32_t initialize(const mp::capture_format& format) override {
        std::lock_guard lock(state_->mutex);
        // The requested rate is recorded even when initialize_result makes the call fail; only a
        // success stores the format.
        state_->calls_.push_back("initialize " + std::to_string(format.samples_per_sec));
        if (mp::failed(state_->initialize_result)) return state_->initialize_result;
        state_->format = format;
        return mp::capture_result::ok;
    }
    std::int32_t buffer_size(std::uint32_t& frames) override {
        std::lock_guard lock(state_->mutex);
        frames = state_->buffer_frames;
        return mp::capture_result::ok;
    }
    std::int32_t start() override {
        std::lock_guard lock(state_->mutex);
        state_->calls_.push_back("start");
        const std::int32_t result = state_->start_result;
        state_->start_result = mp::capture_result::ok;  // fails once
        return result;
    }
    std::int32_t stop() override {
        std::lock_guard lock(state_->mutex);
        state_->calls_.push_back("stop");
        return state_->stop_result;
    }
    std::int32_t reset() override {
        std::lock_guard lock(state_->mutex);
        state_->calls_.push_back("reset");
        return mp::capture_result::ok;
    }

    // Takes the front wake-up under the lock: a timeout answers false, and otherwise its packets
    // join the pending ones and it answers true. The lock is let go before the idle sleep, so the
    // test can push meanwhile.
    bool wait(std::uint32_t timeout_ms) override {
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->script.empty()) {
                state_->wait_timeouts.push_back(timeout_ms);
                fake_wake wake = std::move(state_->script.front());
                state_->script.pop_front();
                if (wake.timeout) return false;
                for (auto& p : wake.packets) state_->packets.push_back(std::move(p));
                return true;
            }
        }
        // Nothing scripted: a wake-up that finds nothing, so that an idle
        // recorder neither times out nor spins hot.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    std::int32_t next_packet_size(std::uint32_t& frames) override {
        std::lock_guard lock(state_->mutex);
        // Zero when no packet is pending, which marks the wake-up as drained; otherwise the front
        // packet's frames, so 6 samples at 2 channels give 3.
        frames = state_->packets.empty() ? 0 : static_cast<std::uint32_t>(state_->packets.front().samples.size() /
                                                                           std::max<std::uint16_t>(1, state_->format.channels));
        return mp::capture_result::ok;
    }
    std::int32_t get_buffer(const std::int16_t*& data, std::uint32_t& frames, std::uint32_t& flags) override {
        std::lock_guard lock(state_->mutex);
        // Fetching with nothing pending fails rather than handing out an empty buffer.
        if (state_->packets.empty()) return mp::capture_result::invalid_argument;
        // The packet moves into current_, so data stays valid until the next get_buffer on this
        // client; release_buffer does nothing.
        current_ = std::move(state_->packets.front());
        state_->packets.pop_front();
        data = current_.samples.data();
        frames = static_cast<std::uint32_t>(current_.samples.size() / std::max<std::uint16_t>(1, state_->format.channels));
        flags = current_.flags;
        return mp::capture_result::ok;
    }
    std::int32_t release_buffer(std::uint32_t) override { return mp::capture_result::ok; }

private:
    std::shared_ptr<fake_device_state> state_;
    fake_packet current_;
};

// Level and mute control over the shared state; each setter records the request and its context
// before anything else.
class fake_endpoint_volume final : public mp::endpoint_volume {
public:
    explicit fake_endpoint_volume(std::shared_ptr<fake_device_state> state) : state_(std::move(state)) {}

    std::int32_t volume_range(float& min_db, float& max_db, float& step_db) override {
        std::lock_guard lock(state_->mutex);
        min_db = state_->min_db;
        max_db = state_->max_db;
        step_db = state_->step_db;
        return mp::capture_result::ok;
    }
    std::int32_t set_level_db(float level_db, mp::event_context context) override {
        std::lock_guard lock(state_->mutex);
        state_->level_sets.emplace_back(level_db, context);
        state_->last_context = context;
        if (mp::failed(state_->set_level_result)) return state_->set_level_result;
        state_->level = level_db;
        return mp::capture_result::ok;
    }
    std::int32_t level_db(float& level) override {
        std::lock_guard lock(state_->mutex);
        level = state_->level;
        return mp::capture_result::ok;
    }
    std::int32_t set_level_scalar(float level, mp::event_context context) override {
        std::lock_guard lock(state_->mutex);
        state_->scalar_sets.push_back(level);
        state_->last_context = context;
        return mp::capture_result::ok;
    }
    std::int32_t set_mute(bool mute, mp::event_context context) override {
        std::lock_guard lock(state_->mutex);
        state_->mute_sets.emplace_back(mute, context);
        state_->last_context = context;
        // Mute has no failure result, so every request takes effect.
        state_->muted = mute;
        return mp::capture_result::ok;
    }
    std::int32_t register_observer(std::shared_ptr<mp::volume_observer> observer) override {
        std::lock_guard lock(state_->mutex);
        // Compares pointers, so registering one observer twice leaves one entry and one
        // notification per change.
        for (const auto& o : state_->observers) {
            if (o == observer) return mp::capture_result::ok;
        }
        state_->observers.push_back(std::move(observer));
        return mp::capture_result::ok;
    }
    std::int32_t unregister_observer(const std::shared_ptr<mp::volume_observer>& observer) override {
        std::lock_guard lock(state_->mutex);
        // Removes every entry equal to the pointer; an unknown observer is no error.
        std::erase(state_->observers, observer);
        return mp::capture_result::ok;
    }

private:
    std::shared_ptr<fake_device_state> state_;
};

// One device as enumerate lists it; endpoints made for one device in different enumerations share
// its state.
class fake_capture_endpoint final : public mp::capture_endpoint {
public:
    explicit fake_capture_endpoint(std::shared_ptr<fake_device_state> state) : state_(std::move(state)) {}

    // Unlike usb_id_text, these read the state without the mutex.
    std::string adapter_name() override { return state_->adapter; }
    std::string description() override { return state_->description; }
    std::int32_t usb_id_text(std::string& text) override {
        std::lock_guard lock(state_->mutex);
        text = state_->usb_id;
        return state_->usb_id_result;
    }
    std::int32_t activate_client(std::unique_ptr<mp::capture_client>& client) override {
        {
            std::lock_guard lock(state_->mutex);
            if (mp::failed(state_->activate_client_result)) return state_->activate_client_result;
            ++state_->activations;
        }
        // Made after the lock is let go, because the client's constructor locks the same mutex to
        // count itself.
        client = std::make_unique<fake_capture_client>(state_);
        return mp::capture_result::ok;
    }
    std::int32_t activate_volume(std::shared_ptr<mp::endpoint_volume>& volume) override {
        // Read without the mutex, unlike activate_client's result.
        if (mp::failed(state_->activate_volume_result)) return state_->activate_volume_result;
        volume = std::make_shared<fake_endpoint_volume>(state_);
        return mp::capture_result::ok;
    }

private:
    std::shared_ptr<fake_device_state> state_;
};

// Lists a new endpoint for each added device state, in the order they were added.
class fake_endpoint_provider final : public mp::capture_endpoint_provider {
public:
    std::int32_t enumerate(std::vector<std::shared_ptr<mp::capture_endpoint>>& endpoints) override {
        // Counted even when the call fails.
        ++enumerations;
        // A failing result leaves the caller's vector as it was.
        if (mp::failed(result)) return result;
        endpoints.clear();
        for (const auto& d : devices) endpoints.push_back(std::make_shared<fake_capture_endpoint>(d));
        return mp::capture_result::ok;
    }

    // Returns the new state so the test can script it; every later enumeration includes it.
    std::shared_ptr<fake_device_state> add() {
        devices.push_back(std::make_shared<fake_device_state>());
        return devices.back();
    }

    std::vector<std::shared_ptr<fake_device_state>> devices;
    std::int32_t result = mp::capture_result::ok;
    int enumerations = 0;
};

/// A sink that keeps every packet's first-channel samples and every error.
class recording_sink final : public mp::acap::audio_stream {
public:
    // Keeps every stride-th sample from the first, which is the first channel: with stride 2 and 3
    // frames it copies samples 0, 2 and 4. The recorder then gets whatever result holds.
    std::int32_t on_samples(const std::int16_t* samples, std::uint64_t frames, std::uint32_t stride) override {
        std::lock_guard lock(mutex_);
        std::vector<std::int16_t> packet;
        for (std::uint64_t i = 0; i < frames; ++i) packet.push_back(samples[i * stride]);
        packets_.push_back(std::move(packet));
        return result.load();
    }
    void on_error(std::string text) override {
        std::lock_guard lock(mutex_);
        errors_.push_back(std::move(text));
    }

    std::vector<std::vector<std::int16_t>> packets() {
        std::lock_guard lock(mutex_);
        return packets_;
    }
    std::vector<std::string> errors() {
        std::lock_guard lock(mutex_);
        return errors_;
    }

    /// What on_samples answers.
    std::atomic<std::int32_t> result{0};

private:
    std::mutex mutex_;
    std::vector<std::vector<std::int16_t>> packets_;
    std::vector<std::string> errors_;
};

}  // namespace vyk::test
