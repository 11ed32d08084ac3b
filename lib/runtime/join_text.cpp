/*
 * Joins a vector of strings or ints into one comma-separated text, through one template that
 * formats into a buffer holding 500 chars before it allocates.
 */
#include "runtime/join_text.h"

#include <iterator>

#include <fmt/format.h>

namespace vyk {
namespace {

template <class T>
std::string join(const std::vector<T>& items) {
    fmt::basic_memory_buffer<char, 500> out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        fmt::format_to(std::back_inserter(out), "{}", items[i]);
        // The separator goes only between items: {1, 2, 3} gives "1, 2, 3", and an empty vector
        // gives no text.
        if (i + 1 < items.size()) {
            fmt::format_to(std::back_inserter(out), ", ");
        }
    }
    return fmt::to_string(out);
}

}  // namespace

std::string join_strings(const std::vector<std::string>& items) { return join(items); }

std::string join_numbers(const std::vector<int>& items) { return join(items); }

}  // namespace vyk
