// The wireless speaker lists run through the real command engine against a
// scripted speaker (there is no demo wireless speaker).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <variant>
#include <string>
#include <vector>

#include "device/commands/crc32_mpeg2.h"
#include "device/commands/hex_text.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/hx/hx.h"
#include "profiles/hx/hx_contexts.h"
#include "profiles/hx/hx_test_support.h"
#include "profiles/hx/hx_upload.h"

namespace {

namespace s = vyk::speakers;
using strings = std::vector<std::string>;

// A wireless speaker: registers per mnemonic, setters echoed, program blocks
// collected; the correction switch reports itself in the short "VYK" form.
struct scripted_speaker {
    // Starting registers: subwoofer connected, switch at 2, control released, correction on. The
    // loop below matches by prefix in the map's alphabetical order, so no mnemonic may be the
    // start of another.
    std::map<std::string, std::string> registers{{"SUB", "1"}, {"LSR", "2"}, {"CTRL", "0"}, {"VYKEN", "1"},
                                                 {"VYKCRP", "0"}, {"Z1POW", "0"}, {"PRGS1", "0"}};
    // Every program block text received, in order, and the last finish text.
    strings blocks;
    std::string finish;

    vyk::test::device_script script() {
        return [this](const std::string& sent) -> strings {
            // Program blocks and the finish command are echoed and kept aside without touching a
            // register.
            if (sent.starts_with("PRGB")) {
                blocks.push_back(sent);
                return {sent};
            }
            if (sent.starts_with("PRGF")) {
                finish = sent;
                return {sent};
            }
            for (auto& [mnemonic, value] : registers) {
                if (!sent.starts_with(mnemonic)) continue;
                // Takes the text after the mnemonic without the final ';': 'SUB?;' gives '?' and
                // 'VYKEN0;' gives '0'.
                const std::string rest = sent.substr(mnemonic.size(), sent.size() - mnemonic.size() - 1);
                // Queries answer with the stored value. The correction switch answers in its short
                // form, e.g. 'VYK1;'.
                if (rest == "?") return {(mnemonic == "VYKEN" ? "VYK" : mnemonic) + value + ";"};
                // Any other text is stored as the new value and echoed as acknowledgement.
                value = rest;
                return {sent};
            }
            // Texts that match no mnemonic are answered with a leading '!'.
            return {"!" + sent};
        };
    }
};

using hx_test::regular;
using hx_test::single;

}  // namespace

TEST(hx_engine, the_configuration_queries_fill_the_context) {
    scripted_speaker speaker;
    auto [g, context] = regular().pre_measurement_commands();
    const auto run = vyk::test::run_through_engine(*g, speaker.script());
    ASSERT_TRUE(run.ok);
    // The pre-measurement list only queries. SUB1 and LSR2 yield a subwoofer and the right side
    // only.
    EXPECT_EQ(run.sent, (strings{"SUB?;", "LSR?;"}));
    const auto& hx = dynamic_cast<const vyk::hx::hx_measurement_context&>(*context);
    EXPECT_TRUE(hx.has_subwoofer);
    EXPECT_FALSE(hx.left);
    EXPECT_TRUE(hx.right);

    // With '2' stored, the SUB reply is refused, the run fails, and the fresh context keeps
    // has_subwoofer false.
    speaker.registers["SUB"] = "2";  // not a subwoofer state: the check fails
    auto [again, fresh] = regular().pre_measurement_commands();
    EXPECT_FALSE(vyk::test::run_through_engine(*again, speaker.script()).ok);
    EXPECT_FALSE(dynamic_cast<const vyk::hx::hx_measurement_context&>(*fresh).has_subwoofer);
}

TEST(hx_engine, measurement_mode_switches_the_correction_off_and_on_again) {
    scripted_speaker speaker;
    auto enter = regular().measurement_mode_commands(true, true, nullptr);
    auto run = vyk::test::run_through_engine(*enter, speaker.script());
    ASSERT_TRUE(run.ok);
    // Entering takes control and switches correction off, and the engine accepts the short 'VYK0'
    // reply to the VYKEN query. Leaving runs the same steps in reverse order.
    EXPECT_EQ(run.sent, (strings{"CTRL1;", "CTRL?;", "VYKEN0;", "VYKEN?;"}));
    auto leave = regular().measurement_mode_commands(false, true, nullptr);
    run = vyk::test::run_through_engine(*leave, speaker.script());
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.sent, (strings{"VYKEN1;", "VYKEN?;", "CTRL0;", "CTRL?;"}));
    EXPECT_EQ(speaker.registers["CTRL"], "0");
}

TEST(hx_engine, the_single_unit_sweeps_every_speaker_on_its_one_driver) {
    scripted_speaker speaker;
    vyk::hx::hx_measurement_context context(true);
    // The single unit sends sweep value 1 for every speaker tried here, and 0 for s::none().
    for (const auto* spkr : {s::bass_tower(), s::subwoofer(), s::front_right()}) {
        auto g = single().sweep_commands(context, spkr, false);
        const auto run = vyk::test::run_through_engine(*g, speaker.script());
        ASSERT_TRUE(run.ok);
        EXPECT_EQ(run.sent, (strings{"VYKCRP1;", "VYKCRP?;"})) << spkr->name();
    }
    auto stop = single().sweep_commands(context, s::none(), false);
    EXPECT_EQ(vyk::test::run_through_engine(*stop, speaker.script()).sent, (strings{"VYKCRP0;", "VYKCRP?;"}));
}

TEST(hx_engine, an_upload_writes_the_image_the_device_can_check) {
    scripted_speaker speaker;
    vyk::profile_levels levels;
    levels.insert_or_assign(vyk::speaker_profiles::profile_1(), vyk::levels_t{});
    vyk::profile_customizations customizations;
    customizations.insert_or_assign(vyk::speaker_profiles::profile_1(), vyk::customization_info{});
    vyk::profile_flags enables;
    enables.insert_or_assign(vyk::speaker_profiles::profile_1(), true);
    const vyk::profile_filter_sets filters;
    const vyk::hx::hx_measurement_context context(false);
    // Uses one profile with default levels and customization, enabled, and no filters. The run
    // starts with the erase command, and the device ends with PRGS1 at 1.
    auto g = regular().upload_commands(context, {"Room", levels, 1, {}, {}, customizations, filters, enables, {}});
    const auto run = vyk::test::run_through_engine(*g, speaker.script());
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.sent.front(), "PRGS11;");
    EXPECT_EQ(speaker.registers["PRGS1"], "1");
    ASSERT_EQ(speaker.blocks.size(), 14u);

    // What the device does with the blocks: check each block's CRC, put the
    // image together and compare its CRC and length with the header and the
    // finish command.
    std::vector<std::uint8_t> image;
    std::vector<std::uint8_t> header;
    for (const auto& text : speaker.blocks) {
        // In each block text, the first five characters and the final ';' are cut off. What
        // remains is 8 hex digits of address, 4 of byte count, 2 per data byte, and then the block
        // CRC.
        const std::string body = text.substr(5, text.size() - 6);
        const auto address = std::stoul(body.substr(0, 8), nullptr, 16);
        const auto count = std::stoul(body.substr(8, 4), nullptr, 16);
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(vyk::hex_text::decode_pairs(body.substr(12, 2 * count), bytes));
        EXPECT_EQ(std::stoul(body.substr(12 + 2 * count), nullptr, 16), vyk::crc32_msb_first(bytes));
        // Address 0 carries the 12-byte header. Data blocks must follow each other from address 12
        // without gaps.
        if (address == 0) {
            header = bytes;
        } else {
            EXPECT_EQ(address, 12 + image.size());
            image.insert(image.end(), bytes.begin(), bytes.end());
        }
    }
    const auto expected = vyk::hx::make_image(
        regular().dsp_parameters(), false,
        {.levels = levels, .customizations = customizations, .filters = filters, .profile_enables = enables});
    EXPECT_EQ(image, expected);
    ASSERT_EQ(header.size(), 12u);
    // Header words are little-endian: lowest byte first.
    const auto word = [&](std::size_t i) {
        return std::uint32_t{header[4 * i]} | std::uint32_t{header[4 * i + 1]} << 8 |
               std::uint32_t{header[4 * i + 2]} << 16 | std::uint32_t{header[4 * i + 3]} << 24;
    };
    // The header holds the image CRC, the total length including the 12 header bytes, and the
    // value 2.
    EXPECT_EQ(word(0), vyk::crc32_msb_first(image));
    EXPECT_EQ(word(1), image.size() + 12);
    EXPECT_EQ(word(2), 2u);
    char finish[32];
    // The finish text repeats length and CRC as 8 upper-case hex digits each. For example, a
    // 1000-byte image plus its header gives 1012, written 000003F4.
    std::snprintf(finish, sizeof finish, "PRGF11%08X%08X;", word(1), word(0));
    EXPECT_EQ(speaker.finish, finish);
}

TEST(hx_engine, the_correction_switch_property_reads_the_short_reply) {
    scripted_speaker speaker;
    const auto property = regular().lookup_property("vyk_eq");
    auto check = property->check_value();
    // The check accepts the short reply and reads the correction as on. Setting false sends VYKEN0
    // and its query and stores false.
    ASSERT_TRUE(vyk::test::run_through_engine(*check, speaker.script()).ok);
    EXPECT_TRUE(std::get<bool>(*property->value()));
    auto set = property->set_value(vyk::property_value(false));
    const auto run = vyk::test::run_through_engine(*set, speaker.script());
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.sent, (strings{"VYKEN0;", "VYKEN?;"}));
    EXPECT_FALSE(std::get<bool>(*property->value()));
}
