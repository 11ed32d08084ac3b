/*
 * Checks the q4 property table by turning each looked-up property into a short text: its kind, its
 * mnemonic or value, its reply parser and how it is written. These texts are compared with
 * expected rows. described_property produces the text by probing the property. It casts to
 * concrete classes, feeds replies to find the parser, tries a write to see whether a static holds
 * it, and walks generators to list what would be sent. Probing changes the property, which is fine
 * because each lookup builds a new one. The tests cover the full processor table, the patterned
 * input and profile names, rows that differ by model type, hex-decoded input names, set-then-query
 * writes and every profile's bulk-read names.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/command_properties.h"
#include "device/fixed_properties.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_properties.h"

using namespace vyk;
using VGR = command::VGR;

namespace {

const char* value_type(const property_value& v) {
    // Indexed by the variant's alternative index, so this order must match property_value's
    // alternatives; a new alternative also needs a name here.
    static const char* const names[] = {"invalid", "none", "texts", "ints", "text", "version", "real", "int", "bool"};
    return names[v.index()];
}

// Which reply parser a property reads with, found by what it makes of a reply.
std::string parser_of(basic_property_impl& p) {
    // Replies are the mnemonic followed by the value. "1" is tried first. Only if that leaves the
    // value invalid is "1.2.3" tried, which a version parser reads; e.g. NMSVER ends up as
    // version.
    p.handle_message(p.mnemonic() + "1");
    if (std::holds_alternative<invalid_property>(*p.value())) {
        p.handle_message(p.mnemonic() + "1.2.3");
    }
    return value_type(*p.value());
}

// Lists each command's setter and getter text run together, then a space, starting from the
// generator's current position. A command that sends and asks gives "Z1VOL-30.2;Z1VOL?; ", while
// two separate commands give "FTGH1; FTGH?; ". A null generator gives "nothing".
std::string sent_by(command_generator* g) {
    if (g == nullptr) return "nothing";
    std::string out;
    while (g->has_next()) {
        const command& c = g->next();
        out += std::string(c.setter().text) + std::string(c.getter().text) + " ";
    }
    return out;
}

// One property as the table lists it: its kind, mnemonic or value, and how
// it is written.
std::string described_property(target_property& p) {
    if (auto* s = dynamic_cast<static_property_impl*>(&p)) {
        const std::string value = fmt::format("{} {}", value_type(*s->value()), property_value_to_string(*s->value()));
        // Writes 12345 and checks whether it was kept: settable if the value is now int 12345,
        // fixed otherwise.
        s->set_value(12345);
        const bool settable = std::holds_alternative<int>(*s->value()) && std::get<int>(*s->value()) == 12345;
        return "static " + value + (settable ? " settable" : " fixed");
    }
    // Calling set_value with monostate yields the generator, whose texts show what a command sends
    // or what a query refreshes.
    if (auto* c = dynamic_cast<command_property*>(&p)) return "command " + sent_by(c->set_value(std::monostate{}).get());
    if (auto* q = dynamic_cast<query_property*>(&p)) return "query " + sent_by(q->set_value(std::monostate{}).get());
    auto* b = dynamic_cast<basic_property_impl*>(&p);
    if (b == nullptr) return "unknown";
    std::string kind = "basic";
    // The first cast that succeeds decides the kind, so this order matters for any class that
    // matches more than one test.
    if (dynamic_cast<utf8_encoded_readonly_property*>(b)) {
        kind = "utf8";
    } else if (dynamic_cast<readonly_property_impl*>(b)) {
        kind = "readonly";
    } else if (dynamic_cast<ofsset_selection*>(b)) {
        kind = "selection";
    } else if (dynamic_cast<formated_basic_property_impl*>(b)) {
        // Shows how 2.25 is rendered: '2.2' rows keep one decimal and '2.25' rows keep two.
        kind = "formatted '" + b->value_text(2.25) + "'";
    }
    const bool readback = b->write_with_readback;
    const std::string mnemonic = b->mnemonic();
    // Properties without write_with_readback are marked set-then-query.
    return fmt::format("{} {} {}{}", kind, mnemonic, parser_of(*b), readback ? "" : " set-then-query");
}

// Returns "(none)" when there is no property for the name, and also checks that the property's key
// is exactly the name asked for.
std::string lookup(int model_type, const std::string& name) {
    auto p = q4_priv::q4_lookup_property(model_type, name);
    if (!p) return "(none)";
    EXPECT_EQ(p->key(), name);
    return described_property(*p);
}

using rows = std::vector<std::pair<std::string, std::string>>;

// The table for the processor (model type 3) in the order the names are tested.
const rows processor_table{
    {"vyk_eq", "basic Z1VYK bool"},
    {"vyk_val", "basic Z1VYKVAL bool"},
    {"supports_vyk_mobile", "static bool 0 fixed"},
    {"firmware_version", "basic NMSVER version"},
    {"product_variant", "static int 4 fixed"},
    {"product_variant_kvr_q1", "static bool 0 fixed"},
    {"is_5_1", "static bool 0 fixed"},
    {"num zones", "static int 2 fixed"},
    {"num_channels", "static int 0 fixed"},
    {"power", "basic Z1POW bool"},
    {"z2power", "basic Z2POW bool"},
    {"standby_ip_control", "static bool 1 settable"},
    {"max_input", "basic ICN int"},
    {"input", "selection Z1INP int"},
    {"z2input", "selection Z2INP int set-then-query"},
    {"volume", "formatted '2.2' Z1VOL real"},
    {"pvolume", "formatted '2.25' Z1PVOL real"},
    {"volume_mode", "basic GCMVS int"},
    {"mute", "basic Z1MUT bool"},
    {"brightness", "static int 1 settable"},
    {"sim up", "command Z1SIM0018; "},
    {"sim down", "command Z1SIM0019; "},
    {"sim left", "command Z1SIM0020; "},
    {"sim right", "command Z1SIM0021; "},
    {"sim select", "command Z1SIM0022; "},
    {"sim setup", "command Z1SIM0012; "},
    {"z2volume", "formatted '2.2' Z2VOL real"},
    {"z2pvolume", "basic Z2PVOL real"},
    {"z2mute", "basic Z2MUT bool"},
    {"audio_mode", "formatted '2.25' Z1ALM int set-then-query"},
    {"audio_mode_options", "static ints 0, 1, 2, 3, 4, 5, 6, 7, 8 fixed"},
    {"audio_mode_names",
     "static texts None, VelqorLogic-Cinema, VelqorLogic-Music, Dolby Surround, DTS Neural:X, DTS Virtual:X, "
     "All Channel Stereo, Mono, All Channel Mono fixed"},
    {"bass", "formatted '2.2' Z1TON0 real"},
    {"treble", "formatted '2.2' Z1TON1 real"},
    {"lt_balance", "formatted '2.2' Z1BAL real"},
    {"supports_first_time_setup_as_of_version", "static version 2.4.0 fixed"},
    {"fts_complete", "basic FTSC bool"},
    {"fts_token", "basic FTST text"},
    {"fts_googlehome", "basic FTGH bool set-then-query"},
    {"lt_sub", "formatted '2.2' Z1LEV1 real"},
    {"lt_fronts", "formatted '2.2' Z1LEV5 real"},
    {"lt_ch1", "formatted '2.2' Z1LEV1 real"},
    {"lt_ch2", "formatted '2.2' Z1LEV2 real"},
    {"lt_front_wides", "formatted '2.2' Z1LEV6 real"},
    {"lt_center", "formatted '2.2' Z1LEV7 real"},
    {"lt_surrounds", "formatted '2.2' Z1LEV8 real"},
    {"lt_backs", "formatted '2.2' Z1LEV9 real"},
    {"lt_lfe", "formatted '2.2' Z1LEVD real"},
    {"lt_heights1", "formatted '2.2' Z1LEVA real"},
    {"lt_heights2", "formatted '2.2' Z1LEVB real"},
    {"lt_heights3", "formatted '2.2' Z1LEVC real"},
    {"menu_state", "basic Z1SMD int"},
    {"z1_update_settings",
     "query ICN?; Z1POW?; IS1IN?;IS2IN?;IS3IN?;IS4IN?;IS5IN?; Z1POW?; IS6IN?;IS7IN?;IS8IN?;IS9IN?;IS10IN?; Z1POW?; "
     "IS11IN?;IS12IN?;IS13IN?;IS14IN?;IS15IN?; Z1POW?; IS16IN?;IS17IN?;IS18IN?;IS19IN?;IS20IN?; Z1POW?; "
     "IS21IN?;IS22IN?;IS23IN?;IS24IN?;IS25IN?; Z1POW?; IS26IN?;IS27IN?;IS28IN?;IS29IN?;IS30IN?; Z1POW?; "
     "Z1VOL?; Z1POW?; Z1PVOL?; Z1POW?; Z1MUT?; Z1POW?; Z1INP?; Z1POW?; IDS?; Z1POW?; "
     "Z1TON0?;Z1TON1?;Z1LEV1?;Z1LEV5?; Z1POW?; Z1LEV6?;Z1LEV7?;Z1LEV8?;Z1LEV9?; Z1POW?; "
     "Z1LEVA?;Z1LEVB?;Z1LEVC?;Z1LEVD?; Z1POW?; GCMVS?; Z1POW?; Z1POW?; Z1POW?; "},
    {"z2_update_settings",
     "query ICN?; Z2POW?; IS1IN?;IS2IN?;IS3IN?;IS4IN?;IS5IN?; Z2POW?; IS6IN?;IS7IN?;IS8IN?;IS9IN?;IS10IN?; Z2POW?; "
     "IS11IN?;IS12IN?;IS13IN?;IS14IN?;IS15IN?; Z2POW?; IS16IN?;IS17IN?;IS18IN?;IS19IN?;IS20IN?; Z2POW?; "
     "IS21IN?;IS22IN?;IS23IN?;IS24IN?;IS25IN?; Z2POW?; IS26IN?;IS27IN?;IS28IN?;IS29IN?;IS30IN?; Z2POW?; "
     "Z2VOL?; Z2POW?; Z2PVOL?; Z2POW?; Z2MUT?; Z2POW?; Z2INP?; Z2POW?; GCMVS?; Z2POW?; Z2POW?; Z2POW?; "},
    {"supported_services", "static texts Spotify, GoogleCast, Airplay fixed"},
    {"friendly_name", "basic GCDN text"},
};

}  // namespace

TEST(q4_property_table, the_processor_table_is_the_documented_one) {
    // Asserting the size makes a dropped or extra row fail instead of quietly testing fewer names.
    ASSERT_EQ(processor_table.size(), 56u);
    for (const auto& [name, expected] : processor_table) EXPECT_EQ(lookup(3, name), expected) << name;
}

TEST(q4_property_table, inputs_and_profile_names_follow_their_patterns) {
    // Property names count from 0 but mnemonics from 1, so i0n reads IS1IN and i29n reads IS30IN.
    for (int n = 0; n < 30; ++n) {
        const std::string i = std::to_string(n);
        const std::string input = std::to_string(n + 1);
        EXPECT_EQ(lookup(3, "i" + i + "n"), "basic IS" + input + "IN text");
        // Type 5 reads input names through the utf8 property.
        EXPECT_EQ(lookup(5, "i" + i + "n"), "utf8 IS" + input + "IN text");
        EXPECT_EQ(lookup(3, "i" + i + "dv"), "static bool 0 settable");
        EXPECT_EQ(lookup(3, "i" + i + "dvl"), "static int 0 settable");
        EXPECT_EQ(lookup(3, "i" + i + "sp"), "static int 0 settable");
        EXPECT_EQ(lookup(3, "i" + i + "vykeq"), "basic IS" + input + "VYK bool");
    }
    // Type 0 also has the thirtieth input's VYK flag.
    EXPECT_EQ(lookup(0, "i29vykeq"), "basic IS30VYK bool");
    for (int j = 0; j < 4; ++j) {
        const std::string name = "sp" + std::to_string(j) + "n";
        const std::string query = "SSSP" + std::to_string(j + 1) + "0";
        EXPECT_EQ(lookup(2, name), "basic " + query + " text");
        EXPECT_EQ(lookup(6, name), "utf8 " + query + " text");
    }
    // Lookup matches exact strings: out-of-range indexes, a negative index, a leading zero, a
    // trailing space, a different case and the empty name all find nothing.
    for (const char* unknown : {"i30n", "sp4n", "i-1n", "unknown", "", "vyk_eq ", "VYK_EQ", "i01n"}) {
        EXPECT_EQ(lookup(3, unknown), "(none)") << unknown;
    }
}

TEST(q4_property_table, model_dependent_rows_follow_the_model_type) {
    const struct {
        const char* name;
        // An empty entry means that type is not checked for that name.
        std::vector<std::string> by_type;  // model types 0 to 6
    } cases[] = {
        {"product_variant", {"static int 4 fixed", "static int 4 fixed", "static int 4 fixed", "static int 4 fixed",
                             "static int 4 fixed", "static int 4 fixed", "static int 5 fixed"}},
        {"is_5_1", {"static bool 0 fixed", "static bool 0 fixed", "static bool 0 fixed", "static bool 0 fixed",
                    "static bool 0 fixed", "static bool 1 fixed", "static bool 0 fixed"}},
        {"num zones", {"static int 1 fixed", "static int 2 fixed", "static int 2 fixed", "static int 2 fixed",
                       "static int 2 fixed", "static int 1 fixed", "static int 1 fixed"}},
        {"num_channels", {"static int 0 fixed", "static int 0 fixed", "static int 0 fixed", "static int 0 fixed",
                          "static int 0 fixed", "static int 0 fixed", "static int 2 fixed"}},
        {"supports_first_time_setup_as_of_version",
         {"static version 2.4.0 fixed", "static version 2.4.0 fixed", "static version 2.4.0 fixed",
          "static version 2.4.0 fixed", "static version 2.4.0 fixed", "static version 1.3.0 fixed",
          "static version 1.3.0 fixed"}},
        {"menu_state", {"basic Z1SMD int", "basic Z1SMD int", "basic Z1SMD int", "basic Z1SMD int", "basic Z1SMD int",
                        "static int 0 fixed", "static int 0 fixed"}},
        {"friendly_name", {"basic GCDN text", "basic GCDN text", "basic GCDN text", "basic GCDN text",
                           "basic GCDN text", "utf8 GCDN text", "utf8 GCDN text"}},
        {"audio_mode_options",
         {"static ints 0, 1, 2, 3, 4, 5, 6, 7, 8 fixed", "static ints 0, 1, 2, 3, 4, 5, 6, 7, 8 fixed",
          "static ints 0, 1, 2, 3, 4, 5, 6, 7, 8 fixed", "static ints 0, 1, 2, 3, 4, 5, 6, 7, 8 fixed",
          "static ints 0, 1, 2, 3, 4, 5, 6, 7, 8 fixed", "static ints 0, 1, 2, 3, 4, 5, 7, 8, 9 fixed",
          "static ints  fixed"}},
        {"z2_update_settings", {"query ", "", "", "", "", "query ", "query "}},
    };
    for (const auto& c : cases) {
        for (int type = 0; type < 7; ++type) {
            if (c.by_type[type].empty()) continue;
            EXPECT_EQ(lookup(type, c.name), c.by_type[type]) << c.name << " on model type " << type;
        }
    }
    // Type 5's nine names match its nine options, with "Automatic" added second; type 6 has no
    // modes at all.
    auto names = q4_priv::q4_lookup_property(5, "audio_mode_names");
    EXPECT_TRUE(property_value_equals(
        *names->value(), std::vector<std::string>{"None", "Automatic", "VelqorLogic-Cinema", "VelqorLogic-Music",
                                                  "Dolby Surround", "DTS Neural:X", "All Channel Stereo", "Mono",
                                                  "All Channel Mono"}));
    EXPECT_TRUE(property_value_equals(*q4_priv::q4_lookup_property(6, "audio_mode_names")->value(),
                                      std::vector<std::string>{}));
}

TEST(q4_property_table, a_compact_receivers_input_name_is_decoded_and_never_written) {
    auto p = q4_priv::q4_lookup_property(5, "i0n");
    // A null generator means the write is refused.
    EXPECT_EQ(p->set_value(std::string("Other")), nullptr);
    auto read = p->check_value();
    command& query = read->next();
    EXPECT_EQ(query.getter().text, "IS1IN?;");
    // The ten hex digits form five pairs, giving the five characters of "Input".
    EXPECT_EQ(query.verify_getter("IS1IN496E707574"), VGR::verified);
    EXPECT_TRUE(property_value_equals(*p->value(), std::string("Input")));
    // A reply that is not hexadecimal pairs is not taken for a name.
    EXPECT_EQ(p->check_value()->next().verify_getter("IS1IN4"), VGR::verified);
    EXPECT_TRUE(property_value_equals(*p->value(), std::string("Error")));
}

TEST(q4_property_table, set_then_query_properties_send_the_setter_unawaited_then_ask) {
    auto p = q4_priv::q4_lookup_property(3, "fts_googlehome");
    // fts_googlehome has no readback, so it sends its setter without waiting for a reply and then
    // queries separately.
    auto write = p->set_value(true);
    EXPECT_EQ(sent_by(write.get()), "FTGH1; FTGH?; ");
    write->rewind();
    EXPECT_FALSE(write->next().setter().wait_for_reply);
    auto input = q4_priv::q4_lookup_property(3, "z2input");
    // The selection adds one: value 2 is sent as Z2INP3.
    EXPECT_EQ(sent_by(input->set_value(2).get()), "Z2INP3; Z2INP?; ");
    auto mode = q4_priv::q4_lookup_property(3, "audio_mode");
    EXPECT_EQ(sent_by(mode->set_value(4).get()), "Z1ALM4; Z1ALM?; ");
    auto volume = q4_priv::q4_lookup_property(3, "volume");
    // The value -30.25 goes out as -30.2 because the format keeps one decimal; setter and query
    // here are one command.
    EXPECT_EQ(sent_by(volume->set_value(-30.25).get()), "Z1VOL-30.2;Z1VOL?; ");
}

TEST(q4_property_table, every_lookup_builds_a_new_property) {
    // Comparing pointers shows each lookup builds its own object, which the probing in
    // described_property depends on.
    EXPECT_NE(q4_priv::q4_lookup_property(3, "power"), q4_priv::q4_lookup_property(3, "power"));
}

TEST(q4_property_names, are_the_bulk_read_names_in_order_and_all_known) {
    std::vector<std::string> expected{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile",
                                      "product_variant", "power", "standby_ip_control", "max_input", "input",
                                      "volume", "mute", "brightness"};
    for (int n = 0; n < 30; ++n) {
        for (const char* suffix : {"n", "dv", "dvl", "sp"}) expected.push_back("i" + std::to_string(n) + suffix);
    }
    for (const char* name : {"sp0n", "sp1n", "sp2n", "sp3n"}) expected.emplace_back(name);
    // 12 fixed names, plus 30 inputs times 4 suffixes, plus 4 profile names, gives 136.
    ASSERT_EQ(expected.size(), 136u);
    for (const auto* profile : q4_profiles()) {
        EXPECT_EQ(profile->property_names(), expected) << profile->model_name();
        for (const auto& name : profile->property_names()) {
            EXPECT_NE(profile->lookup_property(name), nullptr) << name;
        }
    }
}
