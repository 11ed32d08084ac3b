/*
 * Fixes the description and mnemonic for each amplifier and height selection. Every setter and
 * query then goes through append_selection_setter or make_selection_query, so all of them share
 * reply mode 1. It also builds the subwoofer-count row from a maximum.
 */
#include "profiles/q4/q4_selections.h"

#include "profiles/shared/reply_parsers.h"

namespace vyk::q4_priv {
namespace {

// Reply mode 1 for every selection setter and query built here.
constexpr int reply_mode = 1;

}  // namespace

void append_front_amp_setter(basic_command_generator& generator, std::string value) {
    append_selection_setter(generator, "front amp selection", "SSAMF", std::move(value));
}

void append_surround_amp_setter(basic_command_generator& generator, std::string value) {
    append_selection_setter(generator, "surround amp selection", "SSAMS", std::move(value));
}

void append_back_amp_setter(basic_command_generator& generator, std::string value) {
    append_selection_setter(generator, "back amp selection", "SSAMB", std::move(value));
}

void append_selection_setter(basic_command_generator& generator, std::string description, std::string mnemonic,
                             std::string value) {
    generator.add(reply_mode, std::move(description), std::move(mnemonic), std::move(value));
}

std::shared_ptr<command_parser_impl> make_front_amp_query(command_parser_impl::parser parse) {
    return make_selection_query(std::move(parse), "front amp selection", "SSAMF");
}

std::shared_ptr<command_parser_impl> make_surround_amp_query(command_parser_impl::parser parse) {
    return make_selection_query(std::move(parse), "surround amp selection", "SSAMS");
}

std::shared_ptr<command_parser_impl> make_back_amp_query(command_parser_impl::parser parse) {
    return make_selection_query(std::move(parse), "back amp selection", "SSAMB");
}

std::shared_ptr<command_parser_impl> make_height_selection_query(command_parser_impl::parser parse) {
    return make_selection_query(std::move(parse), "height selection", "SS3DHL");
}

std::shared_ptr<command_parser_impl> make_selection_query(command_parser_impl::parser parse, std::string description,
                                                          std::string command_text) {
    return std::make_shared<command_parser_impl>(std::move(parse), reply_mode, std::move(description),
                                                 std::move(command_text));
}

// The loop is inclusive: a maximum of 2 offers None, One and Two. Texts are resolved before the
// row exists, so an option past "Four" throws and leaves no row.
std::unique_ptr<selection_row<SubwoofersCount>> make_subwoofers_count_row(std::string label, SubwoofersCount& member,
                                                                          int maximum) {
    std::vector<SubwoofersCount> allowed;
    for (int v = 0; v <= maximum; ++v) {
        allowed.push_back(static_cast<SubwoofersCount>(v));
    }
    return detail::make_row(std::move(label), member, allowed);
}

}  // namespace vyk::q4_priv
