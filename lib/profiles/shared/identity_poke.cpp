/*
 * Builds the single-query poke list shared by families that answer the identity query.
 */
#include "profiles/shared/identity_poke.h"

namespace vyk {

std::unique_ptr<basic_command_generator> make_identity_poke_commands() {
    auto generator = std::make_unique<basic_command_generator>();
    generator->add_query(0, "poke", "IDS");
    return generator;
}

}  // namespace vyk
