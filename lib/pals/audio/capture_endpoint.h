#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vyk::mini_pals {

/// Results of the capture endpoint layer, in the 32-bit form the recorder
/// reports them in: 0 success, negative failure (HRESULT layout, so that the
/// recorder's error texts stay the same on every platform).
namespace capture_result {
inline constexpr std::int32_t ok = 0;
/// The operation is not valid for the object's state or its arguments
/// (EINVAL in the errno range, so that its text reads "Invalid argument").
inline constexpr std::int32_t invalid_argument = static_cast<std::int32_t>(0x80070016u);
/// The recorder asked for an operation before the client was initialised.
inline constexpr std::int32_t not_initialized = static_cast<std::int32_t>(0x88890001u);
inline constexpr std::int32_t already_initialized = static_cast<std::int32_t>(0x88890002u);
/// The device was unplugged or otherwise went away.
inline constexpr std::int32_t device_invalidated = static_cast<std::int32_t>(0x88890004u);
/// The device cannot capture the requested format without conversion.
inline constexpr std::int32_t unsupported_format = static_cast<std::int32_t>(0x88890008u);
}  // namespace capture_result

/// A failure carrying an errno value, in the "system error" range of the 32-bit
/// results (0x8007xxxx); the recorder's texts show the system's message for it.
std::int32_t result_from_errno(int error_number);

inline bool failed(std::int32_t result) { return result < 0; }

/// The wave format the recorder asks for (the fields of an extensible PCM
/// wave format header).
struct capture_format {
    std::uint16_t format_tag = 0xFFFE;
    std::uint16_t channels = 1;
    std::uint32_t samples_per_sec = 0;
    std::uint32_t avg_bytes_per_sec = 0;
    std::uint16_t block_align = 2;
    std::uint16_t bits_per_sample = 16;
    std::uint16_t extra_size = 22;
    std::uint16_t valid_bits_per_sample = 16;
    /// Front left.
    std::uint32_t channel_mask = 1;
    /// Integer PCM samples.
    bool pcm = true;

    friend bool operator==(const capture_format&, const capture_format&) = default;
};

/// Flags of one captured packet.
namespace capture_packet_flag {
inline constexpr std::uint32_t data_discontinuity = 0x1;
inline constexpr std::uint32_t silent = 0x2;
inline constexpr std::uint32_t timestamp_error = 0x4;
}  // namespace capture_packet_flag

/// The capture stream of one opened endpoint: exclusive, event-driven, no
/// conversion. Opening it (the endpoint's activate_client) takes the device;
/// destruction gives it back. Used by one thread at a time.
class capture_client {
public:
    virtual ~capture_client() = default;

    /// Sets the exact format; unsupported_format when the device cannot
    /// capture it as it is. Once per client.
    virtual std::int32_t initialize(const capture_format& format) = 0;
    /// The frames of one packet, the unit in which the buffer event fires.
    virtual std::int32_t buffer_size(std::uint32_t& frames) = 0;
    virtual std::int32_t start() = 0;
    virtual std::int32_t stop() = 0;
    /// Drops what was captured and not yet read; the client stays initialised.
    virtual std::int32_t reset() = 0;

    /// Waits at most `timeout_ms` for the buffer event; false when it did not
    /// come. A wake-up may find no packet.
    virtual bool wait(std::uint32_t timeout_ms) = 0;
    /// The frames of the next packet; 0 when none is ready.
    virtual std::int32_t next_packet_size(std::uint32_t& frames) = 0;
    /// The next packet in place (interleaved 16-bit samples) and its flags;
    /// valid until release_buffer.
    virtual std::int32_t get_buffer(const std::int16_t*& data, std::uint32_t& frames, std::uint32_t& flags) = 0;
    virtual std::int32_t release_buffer(std::uint32_t frames) = 0;
};

/// Who made a level change: each recorder passes its own with every change it
/// makes; 0 is nobody in particular (another program).
struct event_context {
    std::uint64_t value = 0;
    friend bool operator==(const event_context&, const event_context&) = default;
};

/// The context of one level change, as a volume observer receives it.
struct volume_notification {
    event_context context;
};

class volume_observer {
public:
    virtual ~volume_observer() = default;
    /// Called on a thread of the endpoint's own; must return quickly.
    /// A null notification is invalid_argument.
    virtual std::int32_t on_notify(const volume_notification* notification) = 0;
};

/// The recording level and mute of one endpoint. Thread-safe.
class endpoint_volume {
public:
    virtual ~endpoint_volume() = default;

    /// The level range in dB and the step between settable levels.
    virtual std::int32_t volume_range(float& min_db, float& max_db, float& step_db) = 0;
    virtual std::int32_t set_level_db(float level_db, event_context context) = 0;
    virtual std::int32_t level_db(float& level) = 0;
    /// 0 the lowest level, 1 the highest.
    virtual std::int32_t set_level_scalar(float level, event_context context) = 0;
    virtual std::int32_t set_mute(bool mute, event_context context) = 0;

    /// Every change of level or mute, by anyone, is reported to each observer
    /// with the context of the change. Registering twice has no further effect.
    virtual std::int32_t register_observer(std::shared_ptr<volume_observer> observer) = 0;
    virtual std::int32_t unregister_observer(const std::shared_ptr<volume_observer>& observer) = 0;
};

/// One capture device of the computer.
class capture_endpoint {
public:
    virtual ~capture_endpoint() = default;

    /// The name of the card or adapter the device belongs to; empty when unknown.
    virtual std::string adapter_name() = 0;
    /// The name of the capture device itself; empty when unknown.
    virtual std::string description() = 0;
    /// The "vvvv:pppp" USB id text of the card (as the kernel writes it);
    /// empty when the card is not a USB device. A failure means the device
    /// cannot be looked at any more.
    virtual std::int32_t usb_id_text(std::string& text) = 0;

    /// Takes the device for capture.
    virtual std::int32_t activate_client(std::unique_ptr<capture_client>& client) = 0;
    virtual std::int32_t activate_volume(std::shared_ptr<endpoint_volume>& volume) = 0;
};

/// The capture devices present now, in a stable order.
class capture_endpoint_provider {
public:
    virtual ~capture_endpoint_provider() = default;
    virtual std::int32_t enumerate(std::vector<std::shared_ptr<capture_endpoint>>& endpoints) = 0;
};

/// The ALSA implementation: every capture device of every sound card, opened
/// through its "hw:" name, with the card's capture mixer control as its level.
std::shared_ptr<capture_endpoint_provider> make_alsa_capture_endpoints();

/// A capture device over any ALSA PCM name (for example "null"), with no card
/// behind it: no USB ids and a fixed level. For diagnostics and tests; the
/// microphone list only offers sound cards.
std::shared_ptr<capture_endpoint> make_alsa_pcm_endpoint(std::string pcm_name, std::string description);

}  // namespace vyk::mini_pals
