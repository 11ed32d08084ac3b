#pragma once

// The recorder of one capture device: lists the capture devices with the USB
// ids behind them, opens one exclusively, sets its recording level and
// captures mono 16-bit PCM on a thread of its own into an audio stream,
// turning every condition that spoils a measurement into a fixed text that
// reaches the stream. The platform's devices are reached through the
// capture endpoint interface (capture_endpoint.h).

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pals/audio/audio_stream.h"
#include "pals/audio/capture_endpoint.h"

/// One capture device as the enumeration found it.
struct AudioRecDeviceEntry {
    std::string name;
    /// 0 and 0 when the device is not a USB device.
    std::uint16_t vendor_id = 0;
    std::uint16_t product_id = 0;
    /// Null only for the demo microphone's stand-in entry.
    std::shared_ptr<vyk::mini_pals::capture_endpoint> device;
};

/// A failed call of the capture endpoint layer, with its 32-bit result.
class HrException : public std::runtime_error {
public:
    explicit HrException(std::int32_t hr);
    std::int32_t hr() const noexcept { return hr_; }

private:
    std::int32_t hr_;
};

/// The readable text of a result: the system's message for an errno result,
/// otherwise "COM Interface error 0x...", "Core Audio Interface error 0x...
/// (...)." or "Unknown COM error 0x...".
std::string HrText(std::int32_t hr);

/// The detail text of a result in the audio client range 0x88890000-0x8889FFFF.
const char* AudioClientErrorText(std::int32_t hr);

/// The format asked for at `sample_rate`: one channel of 16-bit PCM.
vyk::mini_pals::capture_format FillCaptureFormat(std::uint32_t sample_rate);

/// The USB ids of the card behind an endpoint; 0 and 0 when it is not USB.
/// Throws HrException when the endpoint cannot be looked at.
void GetUsbIdsOfEndpoint(vyk::mini_pals::capture_endpoint& endpoint, std::uint16_t& vendor_id,
                         std::uint16_t& product_id);

/// The recorder of one capture device. Used by one thread (its owner) besides
/// its own capture thread.
class AudioRec {
public:
    /// Stops capture first.
    virtual ~AudioRec() = default;

    /// Takes the device again after Stop and drops a pending error; does
    /// nothing while the device is held. Throws std::runtime_error when the
    /// device cannot be taken.
    virtual void Open() = 0;
    /// Sets the recording level on the device's own step grid and unmutes.
    /// Throws std::runtime_error with the pending error's text, HrException on
    /// failures of the device.
    virtual void SetLevelDb(float level) = 0;
    virtual void SetLevelScalar(float level) = 0;
    /// `value` / 65535 as the scalar level; values above 65535 give 1.0.
    virtual void SetLevelU16(std::uint32_t value) = 0;
    /// Starts capture into `sink` at `sample_rate`; the sink must stay valid
    /// until Stop returns. Must not be called while capturing (stop first).
    /// Throws std::runtime_error with the pending error's text, HrException on
    /// failures of the device, std::system_error when the thread cannot start.
    virtual void Start(vyk::mini_pals::acap::audio_stream* sink, std::uint32_t sample_rate) = 0;
    /// Ends capture and gives the device back. A failure of the device to stop
    /// is not thrown: it becomes the pending error, which makes Start and the
    /// level operations fail until Open. Nothing happens when not capturing.
    virtual void Stop() = 0;
    /// The ids read when the recorder was opened; true when both are non-zero.
    virtual bool GetUsbIds(std::uint16_t& vendor_id, std::uint16_t& product_id) = 0;
};

class AudioRecEnumerator {
public:
    virtual ~AudioRecEnumerator() = default;

    /// Appends one entry per capture device that has a name. Throws
    /// HrException when the devices cannot be listed or one of them cannot be
    /// looked at.
    virtual void Enumerate(std::vector<AudioRecDeviceEntry>& entries) = 0;
    /// Opens the entry's device for recording. Throws std::runtime_error when
    /// it is busy or gone, or when another device took its place.
    virtual std::unique_ptr<AudioRec> Open(const AudioRecDeviceEntry& entry) = 0;
};

/// The enumerator over this platform's sound cards (ALSA).
std::unique_ptr<AudioRecEnumerator> CreateAudioRecEnumerator();

/// The enumerator over the given capture devices.
std::unique_ptr<AudioRecEnumerator> CreateAudioRecEnumerator(
    std::shared_ptr<vyk::mini_pals::capture_endpoint_provider> endpoints);
