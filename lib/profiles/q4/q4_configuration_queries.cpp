/*
 * Builds the queries that read a q4 device's speaker configuration into the measurement context,
 * and the setters that write its selections back. build_queries adds amp and height selection
 * queries by model, then the distance and group queries of each profile, and last a units query.
 * The units query's handler converts each profile's front left distance from device steps to
 * display units. Because that query is appended after every distance query, the handler acts on
 * the distances those queries read. append_configuration_setters writes back only the selections
 * each model has, and skips any selection that holds none of its options.
 */
#include <fmt/format.h>

#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_tables.h"
#include "profiles/shared/distance_steps.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::q4_priv {
namespace {

namespace types = q4_model_types;

using command_list = std::vector<std::shared_ptr<command>>;

// The description is the label of the step, and command_text is the mnemonic queried.
void add_query(command_list& list, reply_parser parse, std::string description, std::string command_text) {
    list.push_back(make_selection_query(std::move(parse), std::move(description), std::move(command_text)));
}

// A selection goes out only when it holds one of its options: an unset member
// (never reported by the device, or missing from an older file) would be
// refused by the device after the coefficients are already erased, and the
// upload would stop half-way.
template <class E>
void add_setter(basic_command_generator& generator, const char* description, const char* mnemonic, E value) {
    if (auto text = selection_value_text(value)) {
        append_selection_setter(generator, description, mnemonic, std::move(*text));
    }
}

// The same rule for the amp selections, whose append functions supply their own description and
// mnemonic.
template <class E>
void add_setter(basic_command_generator& generator, void (*append)(basic_command_generator&, std::string), E value) {
    if (auto text = selection_value_text(value)) {
        append(generator, std::move(*text));
    }
}

}  // namespace

void kvr_q4_measurement_context::build_queries(std::vector<std::shared_ptr<command>>& list) {
    auto& c = config_;
    // The chirp offset is reset to -6.0 each time the queries are built, before any reply can
    // change it.
    c.chirp_level_offset = -6.0;
    // The number of height groups decides below whether Height 2 and Height 3 are queried, both as
    // selections and per profile.
    const int heights = q4_height_group_count(model_type_);

    // Only the c7 and c11 receivers have amp selections; c11 adds its two height amp queries.
    if (model_type_ == types::receiver_c7) {
        list.push_back(make_front_amp_query(selection_parser(c.front_amp_c7)));
        list.push_back(make_surround_amp_query(selection_parser(c.surround_amp_c7)));
        list.push_back(make_back_amp_query(selection_parser(c.back_amp_c7)));
    } else if (model_type_ == types::receiver_c11) {
        list.push_back(make_front_amp_query(selection_parser(c.front_amp_c11)));
        list.push_back(make_surround_amp_query(selection_parser(c.surround_amp_c11)));
        list.push_back(make_back_amp_query(selection_parser(c.back_amp_c11)));
        add_query(list, selection_parser(c.height1_amp_c11), "height 1 amp selection", "SSAMH1");
        add_query(list, selection_parser(c.height2_amp_c11), "height 2 selection", "SSAMH2");
    }

    // compact_mni reads its height choice through the surround amp query, and two_channel has no
    // height query. Every other model reads Height 1, and also Height 2 and Height 3 as its group
    // count allows.
    if (model_type_ == types::compact_mni) {
        list.push_back(make_surround_amp_query(selection_parser(c.height_1h_mni)));
    } else if (model_type_ != types::two_channel) {
        if (model_type_ == types::receiver_c5) {
            // c5 also reads a height selection of its own before Height 1.
            list.push_back(make_height_selection_query(selection_parser(c.height_1h)));
        }
        add_query(list, selection_parser(c.height1), "height 1 selection", "SS3DH1");
        if (heights > 1) {
            add_query(list, selection_parser(c.height2), "height 2 selection", "SS3DH2");
        }
        if (heights > 2) {
            add_query(list, selection_parser(c.height3), "height 3 selection", "SS3DH3");
        }
    }

    for (auto& entry : c.profiles) {
        const int n = q4_profile_number(entry.profile);
        // A two-channel profile reads its channel 1 distance and both channel types, sets ch2 to
        // true and skips the group queries below.
        if (model_type_ == types::two_channel) {
            add_query(list, make_number_reply_parser(entry.front_left_distance), "Ch1 distance check",
                      fmt::format("LPSP{}1", n));
            add_query(list, selection_parser(entry.ch1_type), "Ch1 speaker type check", "Z1SPT1");
            add_query(list, selection_parser(entry.ch2_type), "Ch2 speaker type check", "Z1SPT2");
            entry.ch2 = true;
            continue;
        }
        // Each mnemonic takes the profile number. For profile 2, the distance is LPSP25, the
        // subwoofer count SSSP21, and the group flags SSSP26 to SSSP29 and SSSP2A to SSSP2C.
        add_query(list, make_number_reply_parser(entry.front_left_distance), "front left distance check",
                  fmt::format("LPSP{}5", n));
        add_query(list, selection_parser(entry.subwoofers_count), "subwoofers_count speaker check",
                  fmt::format("SSSP{}1", n));
        add_query(list, make_bool_reply_parser(entry.surrounds), "surrounds speaker check", fmt::format("SSSP{}8", n));
        add_query(list, make_bool_reply_parser(entry.wides), "wides speaker check", fmt::format("SSSP{}6", n));
        add_query(list, make_bool_reply_parser(entry.centers), "centers speaker check", fmt::format("SSSP{}7", n));
        add_query(list, make_bool_reply_parser(entry.backs), "back speaker check", fmt::format("SSSP{}9", n));
        add_query(list, make_bool_reply_parser(entry.heights_1), "heights 1 speaker check", fmt::format("SSSP{}A", n));
        if (heights > 1) {
            add_query(list, make_bool_reply_parser(entry.heights_2), "heights 2 speaker check",
                      fmt::format("SSSP{}B", n));
        }
        if (heights > 2) {
            add_query(list, make_bool_reply_parser(entry.heights_3), "heights 3 speaker check",
                      fmt::format("SSSP{}C", n));
        }
    }

    // The reply goes through on_units_reply, so the units are stored and the distances converted
    // with them.
    add_query(list, [this](std::string_view text) { return on_units_reply(text); }, "Units", "GCDU");
}

bool kvr_q4_measurement_context::on_units_reply(std::string_view text) {
    // On a reply that cannot be parsed, the query fails and no distance is converted.
    if (!parse_distance_units_reply(text, config_.units)) {
        return false;  // the distances stay in device steps
    }
    const unit_format_table& table = q4_distance_unit_table();
    // Example: a profile holding 120 device steps gets the value that the table's conversion gives
    // from the device key to the display key of the units read.
    const int from = device_distance_key(config_.units);
    const int to = display_distance_key(config_.units);
    for (auto& entry : config_.profiles) {
        entry.front_left_distance = convert_distance(table, entry.front_left_distance, from, to);
    }
    return true;
}

// Each model writes its selections in a fixed order. Any other model type, two_channel among them,
// gets no setter.
void kvr_q4_measurement_context::append_configuration_setters(basic_command_generator& generator) const {
    const auto& c = config_;
    switch (model_type_) {
        case types::receiver_c5:
            add_setter(generator, "height selection", "SS3DHL", c.height_1h);
            // On c5, Height 1 is written only while the height selection is height_atmos.
            if (c.height_1h == Sound3DHeightSelection_1H::height_atmos) {
                add_setter(generator, "height 1 selection", "SS3DH1", c.height1);
            }
            break;
        case types::receiver_c7:
            add_setter(generator, append_front_amp_setter, c.front_amp_c7);
            add_setter(generator, append_surround_amp_setter, c.surround_amp_c7);
            add_setter(generator, append_back_amp_setter, c.back_amp_c7);
            add_setter(generator, "height 1 selection", "SS3DH1", c.height1);
            add_setter(generator, "height 2 selection", "SS3DH2", c.height2);
            break;
        case types::receiver_c11:
            // c11 writes its three amp selections, then its two height amps, then Height 1 to
            // Height 3.
            add_setter(generator, append_front_amp_setter, c.front_amp_c11);
            add_setter(generator, append_surround_amp_setter, c.surround_amp_c11);
            add_setter(generator, append_back_amp_setter, c.back_amp_c11);
            add_setter(generator, "height 1 amp selection", "SSAMH1", c.height1_amp_c11);
            add_setter(generator, "height 2 selection", "SSAMH2", c.height2_amp_c11);
            add_setter(generator, "height 1 selection", "SS3DH1", c.height1);
            add_setter(generator, "height 2 selection", "SS3DH2", c.height2);
            add_setter(generator, "height 3 selection", "SS3DH3", c.height3);
            break;
        case types::processor_e7:
        case types::processor_e9:
            add_setter(generator, "height 1 selection", "SS3DH1", c.height1);
            add_setter(generator, "height 2 selection", "SS3DH2", c.height2);
            add_setter(generator, "height 3 selection", "SS3DH3", c.height3);
            break;
        case types::compact_mni:
            // compact_mni writes its height choice through the surround amp setter, the same path
            // that build_queries reads it from.
            add_setter(generator, append_surround_amp_setter, c.height_1h_mni);
            break;
        default:
            break;
    }
}

}  // namespace vyk::q4_priv
