/*
 * Implements the recorder and its enumerator over the capture endpoint interface. The enumerator
 * lists endpoints with their USB ids and opens one, checking the ids still match, into an
 * AudioRecImpl that already holds the client and the volume. Start initialises the client once per
 * Open, starts it and runs CaptureLoop on its own thread; that loop waits for buffer events and
 * drains packets into the sink under critical_section_. Stop sets stop_flag_, joins and gives back
 * the client and volume, and it keeps a failure to stop as pending_error_, which blocks Start and
 * level changes until Open. A volume observer tagged with the recorder's own event context flags
 * level changes made by anyone else, and such a change ends capture.
 */
#include "pals/audio/audio_rec.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "pals/audio/usb_id_text.h"
#include "pals/com_thread.h"

namespace mp = vyk::mini_pals;

namespace {

// These texts reach the sink's on_error when capture ends; unplugged_text is also the detail for
// 0x88890004 and part of the stop-failure message.
constexpr const char* timeout_text =
    "Audio capture error, check the connection between the microphone and your PC (Timeout)";
constexpr const char* level_changed_text =
    "Audio capture error, Another program has changed the recording level. Please close all other applications.";
constexpr const char* discontinuity_text =
    "Audio capture error, check the connection between the microphone and your PC (Discontinuity detected).";
constexpr const char* timestamp_text =
    "Audio capture error, check the connection between the microphone and your PC (Timestamp error).";
constexpr const char* unplugged_text =
    "The audio endpoint device has been unplugged, or the audio hardware or associated hardware resources have "
    "been reconfigured, disabled, removed, or otherwise made unavailable for use.";

// The client was started and never stopped (a capture thread ended by itself
// and nobody called Stop).
constexpr std::int32_t not_stopped = static_cast<std::int32_t>(0x88890007u);
// Reported when the capture thread catches something that is not a std::exception.
constexpr std::int32_t unexpected = static_cast<std::int32_t>(0x8000FFFFu);

// Consecutive missing buffer events that still count as a hiccup; one more
// ends capture.
constexpr int tolerated_timeouts = 5;

// Contexts start at 1 and are unique across recorders and threads, so a recorder's own writes
// never match another recorder's or the 0 of other programs.
mp::event_context new_event_context() {
    static std::atomic<std::uint64_t> last{0};
    return {++last};
}

// Reinterprets the bits so that range checks and hex output read the result as unsigned.
std::uint32_t u32(std::int32_t hr) { return static_cast<std::uint32_t>(hr); }

// Notes a level change made by anyone but the recorder whose context it holds.
class AudioEndpointVolumeChangedLogger final : public mp::volume_observer {
public:
    explicit AudioEndpointVolumeChangedLogger(mp::event_context own) : own_(own) {}

    // Runs on the endpoint's thread; the exchange only turns 0 into 1, so several foreign changes
    // before take_change count as one.
    std::int32_t on_notify(const mp::volume_notification* notification) override {
        if (notification == nullptr) return mp::capture_result::invalid_argument;
        if (notification->context != own_) {
            std::int32_t expected = 0;
            changed_.compare_exchange_strong(expected, 1);
        }
        return mp::capture_result::ok;
    }

    // True once per foreign change.
    bool take_change() {
        // Resets 1 to 0 in one atomic step, so a change noted concurrently is either consumed now
        // or stays set for the next call.
        std::int32_t expected = 1;
        return changed_.compare_exchange_strong(expected, 0);
    }

private:
    const mp::event_context own_;
    std::atomic<std::int32_t> changed_{0};
};

// The level is first moved to both ends of the range and then to the target,
// each on the device's step grid: a device that ignores a write of its current
// value still ends on the target, and the level the device reports afterwards
// is within a step of it.
void SetMasterLevelOnStep(mp::endpoint_volume& volume, float maximum, float step, float target,
                          mp::event_context context) {
    float v = target;
    // Snaps the target down onto the grid counted from maximum: with maximum 30 and step 1.5, a
    // target of 10.2 gives trunc(40.2 / 1.5) = 26, so 26 * 1.5 - 30 = 9; a zero, negative or
    // non-finite step keeps the target as given.
    if (step > 0.0f && std::isfinite(step)) v = std::trunc((maximum + target) / step) * step - maximum;
    const std::int32_t set_hr = volume.set_level_db(v, context);
    float current = 0.0f;
    // The read-back failing is always thrown, whatever the write returned.
    const std::int32_t hr = volume.level_db(current);
    if (mp::failed(hr)) throw HrException(hr);
    // A failed write is thrown only when the level read back is also more than one step away from
    // v.
    if ((current - step <= v && v <= current + step) || !mp::failed(set_hr)) return;
    throw HrException(set_hr);
}

class AudioRecImpl final : public AudioRec {
public:
    AudioRecImpl(std::shared_ptr<mp::capture_endpoint> device, std::unique_ptr<mp::capture_client> client,
                 std::shared_ptr<mp::endpoint_volume> volume, std::vector<AudioRecDeviceEntry> entries,
                 std::uint16_t vendor_id, std::uint16_t product_id)
        : device_(std::move(device)),
          client_(std::move(client)),
          volume_(std::move(volume)),
          context_(new_event_context()),
          callback_(std::make_shared<AudioEndpointVolumeChangedLogger>(context_)),
          entries_(std::move(entries)),
          vendor_id_(vendor_id),
          product_id_(product_id) {
        // Registered on the volume the enumerator activated; Open registers again on the new
        // volume it activates after Stop.
        volume_->register_observer(callback_);
    }

    ~AudioRecImpl() override {
        // Done before Stop, because Stop releases volume_.
        if (volume_) volume_->unregister_observer(callback_);
        try {
            Stop();
        } catch (const std::exception&) {
            // Only a recorder destroyed by its own sink ends here; nothing is
            // left to tell.
        }
    }

    void Open() override {
        // client_ is non-null exactly while the device is held: from construction or Open until
        // Stop.
        if (client_) return;
        std::unique_ptr<mp::capture_client> client;
        std::int32_t hr = device_->activate_client(client);
        if (mp::failed(hr) || !client) {
            throw std::runtime_error("The audio device exists, but it is not available.\n" + HrText(hr));
        }
        std::shared_ptr<mp::endpoint_volume> volume;
        hr = device_->activate_volume(volume);
        if (mp::failed(hr) || !volume) {
            throw std::runtime_error("The audio device exists, but its audio endpoint is not available.\n" +
                                     HrText(hr));
        }
        // Both or neither: a recorder holding a client without its volume
        // would take Open as done and fail at every level change.
        client_ = std::move(client);
        volume_ = std::move(volume);
        // Clearing the pending error here is what lets Start and the level calls work again after
        // a failed stop.
        pending_error_.reset();
        // Drops a change flagged while the device was not held, so the next capture does not end
        // on a stale notification.
        callback_->take_change();
        volume_->register_observer(callback_);
        // The new client is not initialised yet; Start initialises it with its sample rate.
        initialised_ = 0;
    }

    void SetLevelDb(float level) override {
        throw_pending_error();
        mp::endpoint_volume& volume = held_volume();
        float minimum = 0.0f;
        float maximum = 0.0f;
        float step = 0.0f;
        const std::int32_t hr = volume.volume_range(minimum, maximum, step);
        if (mp::failed(hr)) throw HrException(hr);
        // Each write differs from the level before it: with range -12..30 and step 1.5, the writes
        // are -12, then 30, then 9 for a requested 10.2.
        SetMasterLevelOnStep(volume, maximum, step, minimum, context_);
        SetMasterLevelOnStep(volume, maximum, step, maximum, context_);
        SetMasterLevelOnStep(volume, maximum, step, level, context_);
        // Unmuting comes after the level, so a level write never leaves the endpoint muted.
        unmute(volume);
    }

    void SetLevelScalar(float level) override {
        throw_pending_error();
        mp::endpoint_volume& volume = held_volume();
        const std::int32_t hr = volume.set_level_scalar(level, context_);
        if (mp::failed(hr)) throw HrException(hr);
        unmute(volume);
    }

    void SetLevelU16(std::uint32_t value) override {
        const float scale = 1.0f / 65535.0f;
        // 32768 gives about 0.5; anything from 65535 upward is clamped to 1.0.
        SetLevelScalar(std::min(static_cast<float>(value) * scale, 1.0f));
    }

    void Start(mp::acap::audio_stream* sink, std::uint32_t sample_rate) override {
        throw_pending_error();
        // A joinable thread means a capture is running or ended by itself without Stop; either way
        // Stop must come first.
        if (thread_.joinable()) throw HrException(not_stopped);
        if (sink == nullptr) throw HrException(mp::capture_result::invalid_argument);
        // Takes the device again after an earlier Stop; does nothing while it is still held.
        Open();
        // A client accepts initialize only once, so later Starts on the same client reuse format_.
        if (initialised_ == 0) {
            // A rate of 0 would divide by zero below; no device captures at it.
            if (sample_rate == 0) throw HrException(mp::capture_result::unsupported_format);
            format_ = FillCaptureFormat(sample_rate);
            const std::int32_t hr = client_->initialize(format_);
            if (mp::failed(hr)) throw HrException(hr);
            initialised_ = 1;
        }
        std::uint32_t frames = 0;
        std::int32_t hr = client_->buffer_size(frames);
        if (mp::failed(hr)) reset_and_throw(hr);
        // One packet's length in milliseconds, truncated: 480 frames at 48000 Hz give 10, and 441
        // frames at 48000 Hz give 9.
        const std::uint32_t buffer_ms = frames * 1000u / format_.samples_per_sec;
        hr = client_->start();
        // A failed start leaves the client initialised but empty, so initialised_ stays 1 for the
        // next Start.
        if (mp::failed(hr)) reset_and_throw(hr);
        {
            std::lock_guard lock(critical_section_);
            // Cleared because the previous Stop left it at 1.
            stop_flag_.exchange(0);
            sink_ = sink;
            // Set before the thread starts, so the loop never sees them unset.
            capture_client_ = client_.get();
        }
        // The thread uses this object, so the recorder must outlive it; the destructor's Stop
        // joins it.
        thread_ = mp::start_thread([this, buffer_ms] { CaptureLoop(buffer_ms); });
    }

    void Stop() override {
        if (!thread_.joinable()) return;
        // Set before the join so the loop leaves at its next check, which comes at the latest
        // after one wait of 2 * buffer_ms.
        stop_flag_.exchange(1);
        // On the capture thread itself the join would wait forever, so it throws instead; the flag
        // is already set, so the loop still ends.
        if (thread_.get_id() == std::this_thread::get_id()) {
            throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
        }
        thread_.join();
        std::lock_guard lock(critical_section_);
        capture_client_ = nullptr;
        // Only an initialised client was started, so only that one is stopped and reset.
        if (initialised_ != 0) {
            try {
                std::int32_t hr = client_->stop();
                if (mp::failed(hr)) throw HrException(hr);
                hr = client_->reset();
                if (mp::failed(hr)) throw HrException(hr);
            } catch (const std::exception& e) {
                // Kept rather than thrown: Stop still releases everything below, and the text
                // surfaces at the next Start or level call unless Open clears it.
                pending_error_ = std::string("Failed to stop recording audio.\r\n") + unplugged_text + "\r\n" + e.what();
            }
        }
        // Releasing the volume and the client gives the device back; Open takes it again.
        volume_.reset();
        client_.reset();
        initialised_ = 0;
        sink_ = nullptr;
    }

    bool GetUsbIds(std::uint16_t& vendor_id, std::uint16_t& product_id) override {
        vendor_id = vendor_id_;
        product_id = product_id_;
        // A card that is not USB reports 0 and 0, so either id being 0 counts as having no ids.
        return vendor_id != 0 && product_id != 0;
    }

private:
    void throw_pending_error() const {
        if (pending_error_) throw std::runtime_error(*pending_error_);
    }

    // After Stop the volume is given back with the device; a level change then
    // needs Open first.
    mp::endpoint_volume& held_volume() const {
        if (!volume_) throw HrException(mp::capture_result::not_initialized);
        return *volume_;
    }

    void unmute(mp::endpoint_volume& volume) {
        const std::int32_t hr = volume.set_mute(false, context_);
        if (mp::failed(hr)) throw HrException(hr);
    }

    // Leaves the client initialised but stopped and empty.
    [[noreturn]] void reset_and_throw(std::int32_t hr) {
        // The reset's own result is ignored, so the failure that is thrown is always the original
        // one.
        client_->reset();
        throw HrException(hr);
    }

    void CaptureLoop(std::uint32_t buffer_ms) {
        int timeouts = 0;
        bool first_packet = true;
        try {
            while (stop_flag_.load() == 0) {
                // Waits for two packets' worth of time; the sixth consecutive miss ends capture
                // with timeout_text, and any event resets the count.
                if (!capture_client_->wait(2 * buffer_ms)) {
                    if (++timeouts > tolerated_timeouts) throw std::runtime_error(timeout_text);
                } else {
                    timeouts = 0;
                }
                // Checked again after the wait, so a Stop issued during it reads no further
                // packet.
                if (stop_flag_.load() != 0) break;
                std::lock_guard lock(critical_section_);
                // Drained after a timeout too; a wake-up may find no packet, and then
                // next_packet_size reports 0.
                drain_packets(first_packet);
            }
        } catch (const std::exception& e) {
            std::lock_guard lock(critical_section_);
            sink_->on_error(e.what());
        } catch (...) {
            std::lock_guard lock(critical_section_);
            sink_->on_error(HrText(unexpected));
        }
    }

    // Called with the critical section held. The samples of a packet reach
    // the sink before its flags are judged.
    void drain_packets(bool& first_packet) {
        std::uint32_t frames = 0;
        std::int32_t hr = capture_client_->next_packet_size(frames);
        if (mp::failed(hr)) throw HrException(hr);
        while (frames != 0) {
            const std::int16_t* data = nullptr;
            std::uint32_t flags = 0;
            hr = capture_client_->get_buffer(data, frames, flags);
            if (mp::failed(hr)) throw HrException(hr);
            // The sink's result is judged only after release_buffer, so a refused packet still
            // gives its buffer back.
            const std::int32_t result = sink_->on_samples(data, frames, format_.channels);
            hr = capture_client_->release_buffer(frames);
            if (mp::failed(hr)) throw HrException(hr);
            // A level change by someone else ends capture even though this packet's samples were
            // already delivered.
            if (callback_->take_change()) throw std::runtime_error(level_changed_text);
            // A discontinuity on the first packet after Start is ignored; on any later packet it
            // ends capture.
            if (!first_packet && (flags & mp::capture_packet_flag::data_discontinuity) != 0) {
                throw std::runtime_error(discontinuity_text);
            }
            if ((flags & mp::capture_packet_flag::timestamp_error) != 0) throw std::runtime_error(timestamp_text);
            first_packet = false;
            // A negative result from the sink ends capture with HrText of that result.
            if (mp::failed(result)) throw HrException(result);
            hr = capture_client_->next_packet_size(frames);
            if (mp::failed(hr)) throw HrException(hr);
            // Checked per packet, so Stop does not wait for a long backlog to drain.
            if (stop_flag_.load() != 0) break;
        }
    }

    std::mutex critical_section_;
    std::thread thread_;
    std::atomic<std::int32_t> stop_flag_{0};
    mp::capture_format format_;
    std::shared_ptr<mp::capture_endpoint> device_;
    std::unique_ptr<mp::capture_client> client_;
    // 0 or 1: whether client_ has had initialize called; Open sets it back to 0 for the new
    // client.
    std::int32_t initialised_ = 0;
    std::shared_ptr<mp::endpoint_volume> volume_;
    const mp::event_context context_;
    std::shared_ptr<AudioEndpointVolumeChangedLogger> callback_;
    // Set by a failed stop; thrown as text by Start and the level calls until Open clears it.
    std::optional<std::string> pending_error_;
    std::vector<AudioRecDeviceEntry> entries_;
    // The pointer the capture thread uses; set in Start and cleared by Stop after the join.
    mp::capture_client* capture_client_ = nullptr;
    mp::acap::audio_stream* sink_ = nullptr;
    std::uint16_t vendor_id_;
    std::uint16_t product_id_;
};

class AudioRecEnumeratorImpl final : public AudioRecEnumerator {
public:
    explicit AudioRecEnumeratorImpl(std::shared_ptr<mp::capture_endpoint_provider> endpoints)
        : endpoints_(std::move(endpoints)) {}

    void Enumerate(std::vector<AudioRecDeviceEntry>& entries) override {
        // Keeps the endpoints of the last enumeration alive; the entries also share them.
        collection_.clear();
        const std::int32_t hr = endpoints_->enumerate(collection_);
        if (mp::failed(hr)) throw HrException(hr);
        for (const auto& endpoint : collection_) {
            if (!endpoint) continue;
            const std::string adapter = endpoint->adapter_name();
            const std::string description = endpoint->description();
            std::uint16_t vendor_id = 0;
            std::uint16_t product_id = 0;
            // A failure here throws out of Enumerate, leaving the entries already appended in
            // place.
            GetUsbIdsOfEndpoint(*endpoint, vendor_id, product_id);
            std::string name;
            // Adapter "USB Audio" and description "Mic" give "USB Audio Mic"; an endpoint with
            // both names empty is skipped.
            if (!adapter.empty() && !description.empty()) {
                name = adapter + " " + description;
            } else if (!adapter.empty()) {
                name = adapter;
            } else if (!description.empty()) {
                name = description;
            } else {
                continue;
            }
            entries.push_back({std::move(name), vendor_id, product_id, endpoint});
        }
    }

    std::unique_ptr<AudioRec> Open(const AudioRecDeviceEntry& entry) override {
        // The demo microphone's stand-in has no device to open.
        if (!entry.device) throw std::runtime_error("The audio device '" + entry.name + "' is no longer available");
        std::unique_ptr<mp::capture_client> client;
        // Client before volume: when the volume fails, the client is destroyed on the way out and
        // the device is given back.
        std::int32_t hr = entry.device->activate_client(client);
        if (mp::failed(hr) || !client) {
            throw std::runtime_error("The audio device '" + entry.name + "' exists, but it is not available.\n" +
                                     HrText(hr));
        }
        std::shared_ptr<mp::endpoint_volume> volume;
        hr = entry.device->activate_volume(volume);
        if (mp::failed(hr) || !volume) {
            throw std::runtime_error("The audio device '" + entry.name +
                                     "' exists, but its audio endpoint is not available.\n" + HrText(hr));
        }
        std::uint16_t vendor_id = 0;
        std::uint16_t product_id = 0;
        GetUsbIdsOfEndpoint(*entry.device, vendor_id, product_id);
        // The ids read now must equal those of the enumeration, so an endpoint now backed by
        // another card, or one that lost its ids, is reported as no longer available.
        if (vendor_id != entry.vendor_id || product_id != entry.product_id) {
            throw std::runtime_error("The audio device '" + entry.name + "' is no longer available");
        }
        // The recorder starts with the device held and observed; Start initialises the client on
        // first use.
        return std::make_unique<AudioRecImpl>(entry.device, std::move(client), std::move(volume),
                                              std::vector<AudioRecDeviceEntry>{entry}, vendor_id, product_id);
    }

private:
    std::shared_ptr<mp::capture_endpoint_provider> endpoints_;
    // The devices of the last enumeration.
    std::vector<std::shared_ptr<mp::capture_endpoint>> collection_;
};

}  // namespace

HrException::HrException(std::int32_t hr) : std::runtime_error(HrText(hr)), hr_(hr) {}

std::string HrText(std::int32_t hr) {
    const std::uint32_t h = u32(hr);
    // 0x8007xxxx holds an errno in its low 16 bits, as result_from_errno builds it: 0x80070016
    // gives the system's message for EINVAL.
    if ((h & 0xFFFF0000u) == 0x80070000u) {
        std::string message = std::generic_category().message(static_cast<int>(h & 0xFFFFu));
        // Only a trailing line end is trimmed; an empty message falls through to the generic texts
        // below.
        if (message.size() > 1 && message.back() == '\n') {
            message.pop_back();
            if (!message.empty() && message.back() == '\r') message.pop_back();
        }
        if (!message.empty()) return message;
    }
    if (h >= 0x80040200u && h <= 0x8004FFFFu) return fmt::format("COM Interface error 0x{:X}", h);
    // 0x88890004 gives "Core Audio Interface error 0x88890004 (" followed by unplugged_text and
    // ")."
    if (h >= 0x88890000u && h <= 0x8889FFFFu) {
        return fmt::format("Core Audio Interface error 0x{:X} ({}).", h, AudioClientErrorText(hr));
    }
    return fmt::format("Unknown COM error 0x{:X}", h);
}

// Maps the codes of the audio client range to fixed detail texts; codes outside the range, and
// most codes inside it, get a fallback.
const char* AudioClientErrorText(std::int32_t hr) {
    const std::uint32_t h = u32(hr);
    switch (h) {
        case 0x88890001u:
            return "The audio devices has not been successfully initialized.";
        case 0x88890002u:
            return "The audio engine was already initialized";
        case 0x88890004u:
            return unplugged_text;
        case 0x88890008u:
            return "The audio engine (shared mode) or audio endpoint device (exclusive mode) does not support the "
                   "specified format.";
        case 0x88890010u:
            return "The Windows audio service is not running.";
        case 0x8889000Du:
            return "Unrecognized error.";
        default:
            break;
    }
    // Tested before the wider range below: 0x8889001B gives "Unrecognized error.", while
    // 0x88890007 (not_stopped) gives "No Details.".
    if (h >= 0x8889001Au && h <= 0x8889001Fu) return "Unrecognized error.";
    if (h >= 0x88890003u && h <= 0x88890020u) return "No Details.";
    return "Unrecognized error.";
}

mp::capture_format FillCaptureFormat(std::uint32_t sample_rate) {
    mp::capture_format format;
    format.samples_per_sec = sample_rate;
    // Two bytes per mono 16-bit frame: 48000 Hz gives 96000 bytes per second; every other field
    // keeps capture_format's defaults.
    format.avg_bytes_per_sec = 2 * sample_rate;
    return format;
}

void GetUsbIdsOfEndpoint(mp::capture_endpoint& endpoint, std::uint16_t& vendor_id, std::uint16_t& product_id) {
    std::string text;
    // A failure to read the text throws HrException; Enumerate and Open both let it escape.
    const std::int32_t hr = endpoint.usb_id_text(text);
    if (mp::failed(hr)) throw HrException(hr);
    const mp::usb_ids ids = mp::parse_usb_id_text(text);
    vendor_id = ids.vendor_id;
    product_id = ids.product_id;
}

std::unique_ptr<AudioRecEnumerator> CreateAudioRecEnumerator() {
    // The default source is every ALSA sound card's capture devices.
    return CreateAudioRecEnumerator(mp::make_alsa_capture_endpoints());
}

std::unique_ptr<AudioRecEnumerator> CreateAudioRecEnumerator(std::shared_ptr<mp::capture_endpoint_provider> endpoints) {
    return std::make_unique<AudioRecEnumeratorImpl>(std::move(endpoints));
}

namespace vyk::mini_pals {

std::int32_t result_from_errno(int error_number) {
    // Only the low 16 bits of the errno are kept: 22 (EINVAL) gives 0x80070016, the same value as
    // capture_result::invalid_argument.
    return static_cast<std::int32_t>(0x80070000u | (static_cast<std::uint32_t>(error_number) & 0xFFFFu));
}

}  // namespace vyk::mini_pals
