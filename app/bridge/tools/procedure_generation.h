#pragma once

#include <cstdint>

namespace vyk3_qml_cpp {

/// Numbers the procedures a screen makes. A procedure destroyed while its
/// reports are still queued to the GUI thread would otherwise act on the
/// screen as it is now (a later procedure, or another state altogether): each
/// report carries the number it was made under and is dropped once that
/// number is no longer current.
class procedure_generation {
public:
    using ticket = std::uint64_t;

    /// Reports made under any earlier number are dropped from now on.
    void advance() { ++current_; }
    ticket current() const { return current_; }
    bool is_current(ticket made) const { return made == current_; }

private:
    ticket current_ = 0;
};

}  // namespace vyk3_qml_cpp
