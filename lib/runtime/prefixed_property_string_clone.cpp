/*
 * Builds a text mirror that keeps a fixed prefix in front of a source property's text. The
 * constructor only stores the parts; setup_monitors wires both directions and fills the mirror's
 * value.
 */
#include "runtime/prefixed_property_string_clone.h"

#include <stdexcept>
#include <utility>

namespace vyk {

prefixed_property_string_clone::prefixed_property_string_clone(basic_property<std::string>* source,
                                                               std::string prefix)
    : basic_property<std::string>(&own_value_), source_(source), prefix_(std::move(prefix)) {}

void prefixed_property_string_clone::setup_monitors() {
    add_observer([this](const std::string& mirrored) {
        if (mirrored.size() < prefix_.size()) {
            throw std::out_of_range("mirrored text is shorter than its prefix");
        }
        // With prefix "x:", writing "x:abc" sets the source to "abc", while writing "y:abc" resets
        // the mirror to "x:" plus the source's text.
        if (mirrored.compare(0, prefix_.size(), prefix_) != 0) {
            // Not ours to pass on: show the source's text again.
            set(prefix_ + source_->get());
            return;
        }
        source_->set(mirrored.substr(prefix_.size()));
    });
    source_->add_observer([this](const std::string& text) { set(prefix_ + text); });
    own_value_ = prefix_ + source_->get();
}

}  // namespace vyk
