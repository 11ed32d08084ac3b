#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/distance_units.h"
#include "runtime/type_erased_bindings.h"
#include "runtime/unit_format_table.h"
#include "runtime/value_descriptor.h"

namespace vyk {

// Distances of the families that fill a distance unit table: unit key 0 is
// inches and 1 centimetres (what the user sees and edits), 2 and 3 the
// device's own steps of about 2 inches and of 5 cm.

/// The key of the row in which a distance is shown: 0 imperial, 1 metric.
int display_distance_key(distance_units units) noexcept;
/// The key of the device's own steps: 2 imperial, 3 metric.
int device_distance_key(distance_units units) noexcept;

/// The distance that sound travels in `ms` milliseconds, in the unit of
/// `key`: rounded to the row's step grid (halves away from zero) and limited
/// to the row's range (the maximum wins when both limits are crossed). 0.0
/// for a key without a row. Rounding happens in floating point, so a delay
/// too large for an integer still ends at the maximum, and a NaN ends at the
/// minimum.
double quantize_to_device_step(const unit_format_table& table, double ms, int key);

/// The range and step of the row of `key`; all zero for a key without a row.
value_descriptor_t<double> distance_descriptor(const unit_format_table& table, int key);

/// Moves a distance from the unit of one key to that of another through its
/// travel time (a source key without a row counts as no travel time); 0.0
/// when the target key has no row.
double convert_distance(const unit_format_table& table, double distance, int from_key, int to_key);

/// Reads a distance-units reply: one hexadecimal number over the whole value
/// text that must be 0 or 1. Anything else fails and leaves `units` as it was,
/// so the context never holds a unit it has no row for.
bool parse_distance_units_reply(std::string_view text, distance_units& units);

/// A choice between the two values 0 and 1 of an enumeration, shown as
/// `first` and `second`. `field` must outlive the row.
template <class E>
std::unique_ptr<basic_ranged_type_erased_binding<E>> make_ranged_binding(std::string label, E* field,
                                                                        std::string first, std::string second) {
    return std::make_unique<basic_ranged_type_erased_binding<E>>(
        std::move(label), field, std::vector<E>{static_cast<E>(0), static_cast<E>(1)},
        std::vector<std::string>{std::move(first), std::move(second)});
}

}  // namespace vyk
