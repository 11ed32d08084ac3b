/*
 * Two ways to judge a getter reply against the setter text, chosen per command.
 */
#include "device/commands/reply_checkers.h"

namespace vyk {

bool default_reply_checker(std::string_view reply, std::string_view setter_text) {
    // For example, setter "AB1;" accepts reply "AB1" and nothing longer or shorter.
    return setter_text.size() == reply.size() + 1 && setter_text.starts_with(reply) &&
           setter_text.rfind(';') == setter_text.size() - 1;
}

bool prefix_reply_checker(std::string_view reply, std::string_view setter_text) {
    return !reply.empty() && reply.back() != '?' && setter_text.starts_with(reply);
}

}  // namespace vyk
