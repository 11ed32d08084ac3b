#include "profiles/shared/merged_command_generator.h"

#include <stdexcept>
#include <utility>

namespace vyk {

merged_command_generator::merged_command_generator(std::unique_ptr<command_generator> first,
                                                   std::unique_ptr<command_generator> second)
    : first_(std::move(first)), second_(std::move(second)) {
    if (!first_ || !second_) throw std::invalid_argument("merged command generator needs two generators");
}

std::size_t merged_command_generator::size() const { return first_->size() + second_->size(); }

std::size_t merged_command_generator::position() const { return first_->position() + second_->position(); }

bool merged_command_generator::has_next() const { return first_->has_next() || second_->has_next(); }

command& merged_command_generator::next() {
    // Written as "position + 1 < size" rather than "position < size - 1": with
    // an empty first stream the subtraction would wrap and read past its end.
    if (first_->position() + 1 < first_->size()) return first_->next();
    if (second_->has_next()) return second_->next();
    if (first_->has_next()) return first_->next();
    throw std::out_of_range("merged command generator has no command left");
}

void merged_command_generator::rewind() {
    first_->rewind();
    second_->rewind();
}

}  // namespace vyk
