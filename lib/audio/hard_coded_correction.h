#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "audio/builtin_microphone_tables.h"
#include "audio/curve_correction_manager.h"
#include "model/curve.h"

namespace vyk {

/// The correction of a microphone without a calibration file, built from a
/// table of the program's own.
class HardCodedManagerImpl final : public ICurveCorrectionManager {
public:
    /// From a table: every row's level plus `level_offset` dB, its phase, its
    /// frequency; valid from 15 Hz up to `high_limit`.
    HardCodedManagerImpl(double high_limit, std::span<const correction_row> rows, double level_offset);
    /// From curve C, valid from 15 Hz to 20 kHz.
    HardCodedManagerImpl();

    void apply(CCurve& measured) const override;
    const CCurve& calibration_curve() const override { return calibration_; }
    std::int32_t format_code() const override { return correction_format_code; }
    double reserved_slot() const override { return 0.0; }
    double low_limit() const override { return low_; }
    double high_limit() const override { return high_; }

    /// The correction actually divided out: the table smoothed to 1/3 octave.
    const CCurve& working_curve() const { return working_; }

private:
    void build(std::span<const correction_row> rows, double level_offset);

    CCurve calibration_;
    CCurve working_;
    double low_ = 15.0;
    double high_ = 20000.0;
};

/// The built-in correction of the microphone with this capture identifier
/// (USB vendor and product id in lower-case hexadecimal, "_windows"), matched
/// byte for byte. Throws std::runtime_error "Unrecognized microphone - no
/// correction available" for any other identifier.
std::unique_ptr<HardCodedManagerImpl> make_hard_coded_correction(std::string_view capture_id);

}  // namespace vyk
