#include "profiles/k90t/k90t_builders.h"

#include <memory>

#include "device/commands/command_kinds.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::keelsons_90t_detail {
namespace {

basic_pcommand_generator& add_check(basic_pcommand_generator& generator, reply_parser parse, const char* name,
                                    const char* mnemonic) {
    return generator.add(std::make_unique<command_parser_impl>(std::move(parse), 0, name, mnemonic));
}

}  // namespace

basic_pcommand_generator& add_pairing_check(basic_pcommand_generator& generator, bool& paired) {
    return add_check(generator, make_bool_reply_parser(paired), "pairing check", "BTPAIR");
}

basic_pcommand_generator& add_channel_check(basic_pcommand_generator& generator, char& channel) {
    return add_check(generator, make_char_reply_parser(channel), "primary l/r check", "CHAN");
}

basic_pcommand_generator& add_friendly_name_check(basic_pcommand_generator& generator, std::string& name) {
    return add_check(generator, make_text_reply_parser(name), "friendly name check", "IDF");
}

}  // namespace vyk::keelsons_90t_detail
