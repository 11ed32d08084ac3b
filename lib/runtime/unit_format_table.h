#pragma once

#include <string>
#include <vector>

namespace vyk {

/// Per-unit value table of a device: one row per unit key, kept as parallel
/// vectors. A row gives the range and step of values offered in that unit, a
/// conversion factor (units per millisecond of sound travel), and how a value
/// is shown: a pattern with two replacement fields (whole part, remainder) and
/// the size of the whole part's unit in table units.
struct unit_format_table {
    std::vector<int> keys;
    std::vector<double> min;
    std::vector<double> max;
    std::vector<double> step;
    std::vector<double> factor;
    std::vector<std::string> patterns;
    std::vector<double> divisors;

    void append(int key, double min_value, double max_value, double step_value, double factor_value,
                std::string pattern, double divisor);

    /// Appends a distance row: every distance range starts at 0.0, so the
    /// second argument (a minimum some callers pass) is ignored.
    void add_unit(int key, double ignored_min, double max_value, double step_value, double units_per_ms,
                  std::string pattern, double divisor);

    /// Index of the first row with `key`, or -1.
    int row_of(int key) const;

    /// The sound travel time in milliseconds of `distance` given in the unit
    /// of `key` (distance divided by the row's factor); 0 for a key without a
    /// row.
    double to_delay(double distance, int key) const;

    /// The same conversion under its distance-unit name. Throws
    /// std::out_of_range "invalid vector subscript" when the row lies beyond
    /// a shorter factor column.
    double to_milliseconds(double distance, int key) const;

    /// `value` in the unit of `key`: rounded to whole table units first
    /// (halves away from zero), then split into the whole part and the
    /// remainder, so 199.6 cm shows as 2.00 m and 71.7 in as 6' 0". Empty for
    /// a key without a row or a value that is not finite; a negative value is
    /// shown as its magnitude after a minus sign.
    std::string format(double value, int key) const;
};

/// The distance rows of the stereo amplifier family, in its order: device
/// steps (keys 2 and 3), then inches and centimetres for display (keys 0 and
/// 1). The imperial limits are 354 in and 177 steps, not 360 and 180.
void add_stereo_distance_units(unit_format_table& table);

}  // namespace vyk
