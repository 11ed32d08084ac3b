#pragma once

#include <memory>
#include <string_view>

#include "device/commands/command_generator.h"
#include "device/property_value.h"

namespace vyk {

/// One named setting or reading of a device. Generic code asks it for the
/// commands that read (check_value) or write (set_value) the value, runs them
/// through the connection's command engine and then reads value().
///
/// Parser commands keep a plain pointer to their property, so a property must
/// outlive the generators it produced.
class target_property {
public:
    virtual ~target_property() = default;
    /// Commands that read the value from the device; null when there is nothing to read.
    virtual std::unique_ptr<command_generator> check_value() = 0;
    /// Commands that write `v`; null when nothing is sent.
    virtual std::unique_ptr<command_generator> set_value(property_value v) = 0;
    /// The current value, valid while the property lives.
    virtual const property_value* value() const = 0;
    virtual std::string_view key() const = 0;
    /// Offered a message from the device; true when it carried this property's
    /// value and changed it.
    virtual bool handle_message(std::string_view /*message*/) { return false; }
};

namespace properties {

/// A property key that also fixes the value type of the property.
template <class T>
struct property_type {
    std::string_view key;
};

}  // namespace properties

}  // namespace vyk
