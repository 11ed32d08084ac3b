#pragma once

// What the tests of the stereo amplifier family share: its profile, a way to
// answer a list's queries directly, and the texts a list would send.

#include <map>
#include <string>
#include <vector>

#include "device/commands/command.h"
#include "device/commands/command_generator.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp.h"

namespace stereo_amp_and_preamp_test {

inline const vyk::stereo_amp_and_preamp& integrated() {
    return dynamic_cast<const vyk::stereo_amp_and_preamp&>(*vyk::stereo_amp_and_preamp_profiles().at(1));
}

/// The setter text of every command, or its getter text for a pure query.
inline std::vector<std::string> texts_of(vyk::command_generator& generator) {
    std::vector<std::string> texts;
    generator.rewind();
    while (generator.has_next()) {
        auto& c = generator.next();
        const std::string setter(c.setter().text);
        texts.push_back(setter.empty() ? std::string(c.getter().text) : setter);
    }
    generator.rewind();
    return texts;
}

inline std::vector<std::string> names_of(vyk::command_generator& generator) {
    std::vector<std::string> names;
    generator.rewind();
    while (generator.has_next()) names.emplace_back(generator.next().name());
    generator.rewind();
    return names;
}

/// Hands every query of the list the value `values` holds for its mnemonic
/// (the getter text without "?;"); a setter is read back as it was set.
/// Returns the verdicts in list order.
inline std::vector<vyk::command::VGR> answer(vyk::command_generator& generator,
                                             const std::map<std::string, std::string>& values) {
    std::vector<vyk::command::VGR> verdicts;
    generator.rewind();
    while (generator.has_next()) {
        auto& c = generator.next();
        const std::string getter(c.getter().text);
        const std::string mnemonic = getter.substr(0, getter.size() - 2);
        const auto it = values.find(mnemonic);
        const std::string setter(c.setter().text);
        const std::string reply =
            it != values.end() ? mnemonic + it->second : setter.substr(0, setter.empty() ? 0 : setter.size() - 1);
        verdicts.push_back(c.verify_getter(reply));
    }
    generator.rewind();
    return verdicts;
}

}  // namespace stereo_amp_and_preamp_test
