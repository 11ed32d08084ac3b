/*
 * Builds a microphone correction from a built-in table. The rows of frequency, level and phase
 * become calibration_, and a smoothed copy becomes working_. apply divides measurements by
 * working_. make_hard_coded_correction picks the table and level offset by capture identifier.
 */
#include "audio/hard_coded_correction.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "dsp/curve_smoothing.h"

namespace vyk {
namespace {

constexpr double default_high_limit = 20000.0;

// microphone_curve_c interleaves frequency and level as stored values, and a trailing odd element
// would be dropped by the halving. The curve's own level offset is taken off here, which is why
// the default constructor passes 0.
std::vector<correction_row> curve_c_rows() {
    std::vector<correction_row> rows(microphone_curve_c.size() / 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].frequency = decode_stored_value(microphone_curve_c[2 * i]);
        rows[i].level = decode_stored_value(microphone_curve_c[2 * i + 1]) - microphone_curve_c_level_offset;
        rows[i].phase = 0.0;
    }
    return rows;
}

}  // namespace

// Swaps the two 16-bit halves of each 32-bit word, reads the result as a signed 64-bit integer and
// scales it by 1e-11. Example: stored 0x10000 becomes 1, that is 1e-11.
double decode_stored_value(std::uint64_t stored) {
    const std::uint64_t words = ((stored & 0x0000FFFF0000FFFFull) << 16) | ((stored >> 16) & 0x0000FFFF0000FFFFull);
    return static_cast<double>(static_cast<std::int64_t>(words)) * 1e-11;
}

HardCodedManagerImpl::HardCodedManagerImpl(double high_limit, std::span<const correction_row> rows,
                                           double level_offset)
    : high_(high_limit) {
    build(rows, level_offset);
}

HardCodedManagerImpl::HardCodedManagerImpl() : high_(default_high_limit) { build(curve_c_rows(), 0.0); }

void HardCodedManagerImpl::build(std::span<const correction_row> rows, double level_offset) {
    calibration_ = CCurve(rows.size(), 0, cv_polar_db, nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        calibration_.m_ivIndex.values[i] = rows[i].frequency;
        calibration_.m_cvData.RealVect[i] = rows[i].level + level_offset;
        calibration_.m_cvData.ImagVect[i] = rows[i].phase;
    }
    // working_ is copied only after calibration_ is filled, and only working_ is smoothed, so
    // calibration_curve() keeps reporting the unsmoothed table.
    working_ = calibration_;
    smooth(working_, correction_smoothing_fraction, correction_smoothing_density);
}

void HardCodedManagerImpl::apply(CCurve& measured) const { divide_by_correction(measured, working_); }

std::unique_ptr<HardCodedManagerImpl> make_hard_coded_correction(std::string_view capture_id) {
    // The comparison is exact, case included; the first two identifiers share table A and its
    // offset.
    if (capture_id == "7c4e_1005_windows" || capture_id == "7c4e_1006_windows") {
        return std::make_unique<HardCodedManagerImpl>(default_high_limit, microphone_table_a, -160.0);
    }
    if (capture_id == "7c4e_100f_windows") {
        return std::make_unique<HardCodedManagerImpl>(default_high_limit, microphone_table_b, -84.1);
    }
    if (capture_id == "7c4e_1019_windows") {
        return std::make_unique<HardCodedManagerImpl>();
    }
    throw std::runtime_error("Unrecognized microphone - no correction available");
}

}  // namespace vyk
