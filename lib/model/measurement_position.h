#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/target_profile_serializer.h"
#include <vector>

namespace vyk {

/// A microphone position ("Position 1" .. "Position 20").
class measurement_position {
public:
    virtual std::string_view name() const = 0;
    virtual std::size_t index() const = 0;
    virtual ~measurement_position() = default;
};

class basic_measurement_position final : public measurement_position {
public:
    explicit basic_measurement_position(std::size_t index);
    std::string_view name() const override { return name_; }
    std::size_t index() const override { return index_; }

    /// The static position of that name; throws lookup_error.
    static const basic_measurement_position* lookup(std::string_view name);

private:
    std::size_t index_;
    std::string name_;
};

namespace measurement_positions {
inline constexpr std::size_t count = 20;
/// The twenty positions in index order.
const std::vector<const measurement_position*>& all_positions();
/// Position n, 1-based.
const basic_measurement_position* position(std::size_t index);
}  // namespace measurement_positions

}  // namespace vyk
