/*
 * Opens microphones and records from them. `windows_capture_enumerator::list` enumerates recorder
 * devices, or only a demo entry, and keeps those `classify_microphone` accepts. Its `entries_`
 * stays index for index in step with the returned descriptors, so `open` must follow a `list` and
 * takes an index into that list. The shared handle that `open` returns goes to `windows_capture`,
 * which opens, levels and starts that handle's recorder. Recorder `std::runtime_error`s from
 * construction are rethrown as `audio_capture_exception` with code 0.
 */
#include "audio/capture.h"

#include <utility>

#include <fmt/format.h>

#include "pals/common/logger.h"

namespace vyk::mini_pals::acap {
namespace {

constinit logger_handle capture_log{"Audio"};

constexpr const char* construction_place = "windows_capture()";

// Throws for a null handle as well as for a handle without a recorder, such as the demo
// microphone's, so `recorder_` is never null afterwards.
AudioRec& recorder_of(const std::shared_ptr<microphone_handle>& microphone) {
    // The demo microphone has no device to capture from; its recorder stands
    // in for the capture device.
    if (!microphone || !microphone->recorder) {
        throw audio_capture_exception("The microphone has no audio device to capture from", construction_place, 0);
    }
    return *microphone->recorder;
}

}  // namespace

std::string capture::calibration_file_path() { return microphone_->calibration_file_path; }

std::string capture::calibration_serial() { return microphone_->calibration_serial; }

windows_capture::windows_capture(std::shared_ptr<microphone_handle> microphone, audio_stream* sink,
                                 std::uint32_t sample_rate, double level_db)
    : capture(std::move(microphone), sink), recorder_(&recorder_of(microphone_)) {
    try {
        recorder_->Open();
        recorder_->SetLevelDb(static_cast<float>(level_db));
        recorder_->Start(sink_, sample_rate);
    } catch (const std::runtime_error& e) {
        throw audio_capture_exception(e.what(), construction_place, 0);
    }
}

windows_capture::~windows_capture() {
    VYK_LOG_INFO(capture_log, "~windows_capture()");
    // A throwing destructor would call `std::terminate`, so a failed stop is only logged.
    try {
        recorder_->Stop();
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(capture_log, "{}", e.what());
    }
}

std::string windows_capture::id() {
    std::uint16_t vendor_id = 0;
    std::uint16_t product_id = 0;
    recorder_->GetUsbIds(vendor_id, product_id);
    // Each id is written in hexadecimal without padding: vendor 0x45 and product 0x1 give
    // "45_1_windows".
    return fmt::format("{:x}_{:x}_windows", vendor_id, product_id);
}

std::unique_ptr<capture> make_windows_capture(std::shared_ptr<microphone_handle> microphone, audio_stream* stream,
                                              std::uint32_t sample_rate, double level_db) {
    return std::make_unique<windows_capture>(std::move(microphone), stream, sample_rate, level_db);
}

windows_capture_enumerator::windows_capture_enumerator(std::unique_ptr<AudioRecEnumerator> recorders)
    : recorders_(std::move(recorders)) {}

std::vector<microphone_descriptor> windows_capture_enumerator::list(bool demo) {
    // Cleared first so that no entry of an earlier list survives into this one.
    entries_.clear();
    if (demo) {
        entries_.push_back({"Demo", 0, 0, nullptr});
    } else {
        try {
            recorders_->Enumerate(entries_);
        } catch (const std::runtime_error& e) {
            VYK_LOG_ERROR(capture_log, "{}", e.what());
            // `Enumerate` may have filled part of the list before throwing; clearing it keeps
            // `open` from reaching those entries.
            entries_.clear();
            return {};
        }
    }
    std::vector<microphone_descriptor> result;
    std::vector<AudioRecDeviceEntry> kept;
    // Each accepted entry is moved into `kept` beside its descriptor, so `result[k]` and
    // `entries_[k]` name the same device.
    for (auto& entry : entries_) {
        if (const auto descriptor = classify_microphone(entry.name, entry.vendor_id, entry.product_id)) {
            result.push_back(*descriptor);
            kept.push_back(std::move(entry));
        }
    }
    entries_ = std::move(kept);
    return result;
}

std::shared_ptr<microphone_handle> windows_capture_enumerator::open(std::size_t index,
                                                                    const microphone_descriptor& descriptor,
                                                                    const std::string& calibration_file_path,
                                                                    const std::string& calibration_serial) {
    auto handle = std::make_shared<microphone_handle>();
    handle->descriptor = descriptor;
    handle->calibration_file_path = calibration_file_path;
    handle->calibration_serial = calibration_serial;
    // The demo microphone returns before the index is checked, so its index is ignored and it gets
    // no recorder.
    if (descriptor.kind == demo_microphone_kind) return handle;
    if (index >= entries_.size()) throw std::out_of_range("invalid vector subscript");
    handle->recorder = recorders_->Open(entries_[index]);
    return handle;
}

std::unique_ptr<capture_enumerator> make_windows_capture_enumerator() {
    return make_windows_capture_enumerator(CreateAudioRecEnumerator());
}

std::unique_ptr<capture_enumerator> make_windows_capture_enumerator(std::unique_ptr<AudioRecEnumerator> recorders) {
    return std::make_unique<windows_capture_enumerator>(std::move(recorders));
}

std::int32_t microphone_brand_from_name(std::string_view name) {
    return name.find("Velqor") != std::string_view::npos || name.find("VYK") != std::string_view::npos ? 0 : 1;
}

std::optional<microphone_descriptor> classify_microphone(std::string_view name, std::uint16_t vendor_id,
                                                         std::uint16_t product_id) {
    auto usb = [&](std::int32_t model, std::int32_t brand) {
        return microphone_descriptor{usb_microphone_kind, model, brand, vendor_id, product_id};
    };
    // Ids 0 and 0 mark the demo entry that `list(true)` adds; only the name "Demo" is accepted, as
    // model 1, brand 0.
    if (vendor_id == 0 && product_id == 0) {
        if (name == "Demo") return microphone_descriptor{demo_microphone_kind, 1, 0, 0, 0};
        return std::nullopt;
    }
    if (vendor_id == 0x7c4e) {
        // For example, name "Strandel X" with product 0x1005 gives model 3, brand 1; products
        // 0x1001 and 0x1004 are brand 0 whatever the name.
        switch (product_id) {
            case 0x1000:
            case 0x1003:
                return usb(0, microphone_brand_from_name(name));
            case 0x1001:
            case 0x1004:
                return usb(0, 0);
            case 0x1005:
                return usb(3, microphone_brand_from_name(name));
            case 0x1006:
            case 0x100f:
                return usb(1, 0);
            case 0x1019:
                return usb(2, 0);
            default:
                return std::nullopt;
        }
    }
    // The only accepted device outside vendor 0x7c4e: model 0, brand 2.
    if (vendor_id == 0x6b2f && product_id == 0x1003) return usb(0, 2);
    return std::nullopt;
}

}  // namespace vyk::mini_pals::acap
