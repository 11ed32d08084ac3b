#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vyk::testing {

/// What the user does at a moment of a run: Resume or Cancel after the pause
/// report (the worker's question) came, or Cancel at once.
enum class user_action { pause_then_resume, pause_then_cancel, cancel };

/// A row of a table of moments at which the user acts.
template <class Moment>
struct moment_case {
    std::string name;
    Moment when;
    user_action act;

    friend void PrintTo(const moment_case& c, std::ostream* os) { *os << c.name; }
};

/// Every action at each of `moments` (a moment and its name), named
/// "pause_<moment>_then_resume", "pause_<moment>_then_cancel" and
/// "cancel_<moment>".
template <class Moment>
std::vector<moment_case<Moment>> every_action_at(const std::vector<std::pair<Moment, std::string>>& moments) {
    std::vector<moment_case<Moment>> rows;
    for (const auto& [when, name] : moments) {
        rows.push_back({"pause_" + name + "_then_resume", when, user_action::pause_then_resume});
        rows.push_back({"pause_" + name + "_then_cancel", when, user_action::pause_then_cancel});
        rows.push_back({"cancel_" + name, when, user_action::cancel});
    }
    return rows;
}

}  // namespace vyk::testing
