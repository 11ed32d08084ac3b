#pragma once

// The microphones a user can choose, the opened microphone and the capture
// device that records from it into an audio stream.
//
// The "windows" in the names and in the capture id is kept: the capture id is
// the key of the built-in microphone corrections, and the names are the ones
// the recorders know.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pals/audio/audio_rec.h"
#include "pals/audio/audio_stream.h"

namespace vyk {

/// A selectable microphone.
struct microphone_descriptor {
    /// 0 a USB measurement microphone, 3 the demo microphone (no hardware).
    std::int32_t kind = 0;
    /// 0 "Classic", 1 and 3 "Basic", 2 "Pro".
    std::int32_t model = 0;
    /// 0 Velqor, 1 Strandel, 2 Pellorwinde.
    std::int32_t brand = 0;
    std::uint16_t vendor_id = 0;
    std::uint16_t product_id = 0;

    friend bool operator==(const microphone_descriptor&, const microphone_descriptor&) = default;
};

inline constexpr std::int32_t usb_microphone_kind = 0;
inline constexpr std::int32_t demo_microphone_kind = 3;

/// An opened microphone, always shared: the user interface keeps the chosen
/// one and the recorders capture from it.
struct microphone_handle {
    /// Null for the demo microphone.
    std::unique_ptr<AudioRec> recorder;
    microphone_descriptor descriptor;
    /// Empty when the built-in correction is to be used.
    std::string calibration_file_path;
    std::string calibration_serial;
};

}  // namespace vyk

namespace vyk::mini_pals::acap {

/// The error that leaves the capture layer.
class audio_capture_exception : public std::runtime_error {
public:
    /// `where` is a text with static lifetime: "windows_capture()" or "audio loop".
    audio_capture_exception(const std::string& text, const char* where, std::int32_t code)
        : std::runtime_error(text), where_(where), code_(code) {}
    const char* where() const noexcept { return where_; }
    std::int32_t code() const noexcept { return code_; }

private:
    const char* where_;
    std::int32_t code_;
};

/// A capture device: records from the microphone into its stream for as long
/// as it exists.
class capture {
public:
    capture(std::shared_ptr<microphone_handle> microphone, audio_stream* sink)
        : microphone_(std::move(microphone)), sink_(sink) {}
    virtual ~capture() = default;
    capture(const capture&) = delete;
    capture& operator=(const capture&) = delete;

    /// "{vendor}_{product}_windows" in lower-case hexadecimal without padding
    /// ("7c4e_1005_windows"): the key of the built-in corrections.
    virtual std::string id() = 0;
    virtual std::string calibration_file_path();
    virtual std::string calibration_serial();

protected:
    std::shared_ptr<microphone_handle> microphone_;
    audio_stream* sink_;
};

class windows_capture final : public capture {
public:
    /// Opens the microphone's recorder, sets the level and starts capture into
    /// `sink`. Throws audio_capture_exception(text, "windows_capture()", 0).
    windows_capture(std::shared_ptr<microphone_handle> microphone, audio_stream* sink, std::uint32_t sample_rate,
                    double level_db);
    /// Stops capture; the stream gets no packet afterwards.
    ~windows_capture() override;

    std::string id() override;

private:
    AudioRec* recorder_;
};

/// The stream must outlive the capture device. The recorders pass 0 dB.
std::unique_ptr<capture> make_windows_capture(std::shared_ptr<microphone_handle> microphone, audio_stream* stream,
                                              std::uint32_t sample_rate, double level_db);

/// The microphones a user may choose.
class capture_enumerator {
public:
    virtual ~capture_enumerator() = default;
    /// Lists afresh; never throws for a failed enumeration (it is logged and
    /// the list is empty). With `demo`, only the demo microphone.
    virtual std::vector<microphone_descriptor> list(bool demo) = 0;
    /// Opens entry `index` of the last list. Throws std::out_of_range "invalid
    /// vector subscript" for an index outside it, and the recorder's errors
    /// when the device is busy, gone or replaced.
    virtual std::shared_ptr<microphone_handle> open(std::size_t index, const microphone_descriptor& descriptor,
                                                    const std::string& calibration_file_path,
                                                    const std::string& calibration_serial) = 0;
};

class windows_capture_enumerator final : public capture_enumerator {
public:
    explicit windows_capture_enumerator(std::unique_ptr<AudioRecEnumerator> recorders);

    std::vector<microphone_descriptor> list(bool demo) override;
    std::shared_ptr<microphone_handle> open(std::size_t index, const microphone_descriptor& descriptor,
                                            const std::string& calibration_file_path,
                                            const std::string& calibration_serial) override;

private:
    std::unique_ptr<AudioRecEnumerator> recorders_;
    // Index for index in step with the descriptors of the last list.
    std::vector<AudioRecDeviceEntry> entries_;
};

/// Over this platform's sound cards.
std::unique_ptr<capture_enumerator> make_windows_capture_enumerator();
/// Over the given recorders (tests use a fake device layer).
std::unique_ptr<capture_enumerator> make_windows_capture_enumerator(std::unique_ptr<AudioRecEnumerator> recorders);

/// 0 when the name contains "Velqor" or "VYK" (case-sensitive), otherwise 1.
std::int32_t microphone_brand_from_name(std::string_view name);

/// The descriptor of a supported microphone; nothing for any other device.
std::optional<microphone_descriptor> classify_microphone(std::string_view name, std::uint16_t vendor_id,
                                                         std::uint16_t product_id);

}  // namespace vyk::mini_pals::acap
