/*
 * Builds the twenty microphone positions once, on first use, and serves them by name, by 1-based
 * index or as a list in index order. One table owns the objects, and its two vectors hold plain
 * pointers to those same objects. Each accessor therefore returns the same address for the same
 * position.
 */
#include "model/measurement_position.h"

#include <array>
#include <memory>

#include "model/name_lookup.h"

namespace vyk {
namespace {

struct position_table {
    std::array<std::unique_ptr<const basic_measurement_position>, measurement_positions::count> owned;
    std::vector<const basic_measurement_position*> concrete;
    std::vector<const measurement_position*> all;

    position_table() {
        for (std::size_t i = 0; i < owned.size(); ++i) {
            owned[i] = std::make_unique<const basic_measurement_position>(i + 1);
            concrete.push_back(owned[i].get());
            all.push_back(owned[i].get());
        }
    }
};

const position_table& table() {
    static const position_table t;
    return t;
}

}  // namespace

basic_measurement_position::basic_measurement_position(std::size_t index)
    : index_(index), name_("Position " + std::to_string(index)) {}

const basic_measurement_position* basic_measurement_position::lookup(std::string_view name) {
    return detail::find_by_name<basic_measurement_position>(
        name, table().concrete, {}, "Invalid name lookup in basic_measurement_position::lookup");
}

namespace measurement_positions {

const std::vector<const measurement_position*>& all_positions() { return table().all; }

// 1-based: position(0) wraps to the largest size_t and position(21) reaches past the end, and at()
// throws std::out_of_range for both.
const basic_measurement_position* position(std::size_t index) { return table().concrete.at(index - 1); }

}  // namespace measurement_positions
}  // namespace vyk
