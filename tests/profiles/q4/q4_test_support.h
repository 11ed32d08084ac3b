#pragma once

// What the tests of the q4 receiver family share.

#include <stdexcept>
#include <string>
#include <vector>

#include "device/commands/command.h"
#include "device/commands/command_generator.h"
#include "device/commands/command_kinds.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_measurement_context.h"

namespace q4_test {

inline const vyk::speaker_profile* const p1 = vyk::speaker_profiles::profile_1();
inline const vyk::speaker_profile* const p2 = vyk::speaker_profiles::profile_2();
inline const vyk::speaker_profile* const p3 = vyk::speaker_profiles::profile_3();

/// The family's face of a profile the family lists.
inline const vyk::kvr_q4_base& as_q4(const vyk::target_profile* profile) {
    return dynamic_cast<const vyk::kvr_q4_base&>(*profile);
}

/// The speakers' names, in order.
inline std::vector<std::string> names(const std::vector<const vyk::speaker*>& list) {
    std::vector<std::string> out;
    for (const auto* spkr : list) out.emplace_back(spkr->name());
    return out;
}

/// The context's entry for `profile`; throws when it has none.
inline vyk::q4_priv::q4_profile_configuration& entry(vyk::q4_priv::kvr_q4_measurement_context& context,
                                                const vyk::speaker_profile* profile) {
    auto* e = context.find_entry(profile);
    if (!e) throw std::logic_error("no entry");
    return *e;
}

/// One command as it goes out: its name, setter and getter texts, and for a
/// wait the time it waits once its reply is verified.
inline std::string described(const vyk::command& c) {
    std::string out = std::string(c.name()) + " | " + std::string(c.setter().text) + " | " +
                      std::string(c.getter().text);
    if (const auto* wait = dynamic_cast<const vyk::sleep_command*>(&c)) {
        out += " | wait " + std::to_string(wait->wait_ms());
    }
    return out;
}

/// The commands of a generator in order, described; none of them run.
inline std::vector<std::string> listed(vyk::command_generator& g) {
    std::vector<std::string> out;
    while (g.has_next()) out.push_back(described(g.next()));
    return out;
}

/// The setter texts of a generator from its start.
inline std::vector<std::string> setter_texts(vyk::command_generator& g) {
    std::vector<std::string> out;
    g.rewind();
    while (g.has_next()) out.emplace_back(g.next().setter().text);
    return out;
}

}  // namespace q4_test
