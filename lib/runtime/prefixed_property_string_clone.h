#pragma once

#include <string>

#include "runtime/basic_property.h"

namespace vyk {

/// A text property that mirrors another one with a fixed prefix in front:
/// writing prefix + text into the mirror writes the text into the source, and
/// a new text in the source makes the mirror read prefix + text. Each direction
/// stops after one pass because `set` ignores equal values.
class prefixed_property_string_clone : public basic_property<std::string> {
public:
    /// `source` must outlive the mirror. Call setup_monitors() once the mirror
    /// has reached its final place.
    prefixed_property_string_clone(basic_property<std::string>* source, std::string prefix);

    /// Registers the two mirroring observers and takes prefix + the source's
    /// text as the mirror's value, without notifying.
    ///
    /// Setting the mirror to a text shorter than the prefix throws
    /// std::out_of_range. A text that does not begin with the prefix is not
    /// passed on; the mirror is set back to prefix + the source's text instead.
    void setup_monitors();

    const std::string& prefix() const noexcept { return prefix_; }

private:
    basic_property<std::string>* source_;
    std::string own_value_;
    std::string prefix_;
};

}  // namespace vyk
