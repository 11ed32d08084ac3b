/*
 * Tests the synced firmware manager of the k90t family against a scripted speaker. set_up_on runs
 * the manager's set-up stream through the test engine, where paired_speaker answers pairing and
 * channel queries and records control writes. The prepared tuple, whose third element holds the
 * context read during set-up, then goes to update_commands or to the resumable form. Before each
 * TEST_F, the fixture writes an update file named as the manager expects into a scratch folder.
 * shape cuts the resulting commands down to prefix and mnemonic so their order can be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/firmware_update.h"
#include "device/models/usb_device_table.h"
#include "model/version.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/harness/golden_list.h"
#include "profiles/harness/update_files.h"
#include "profiles/k90t/k90t.h"
#include "profiles/k90t/k90t_firmware_manager.h"

namespace {

using namespace vyk::keelsons_90t_detail;
using vyk::test::read_list;
using vyk::test::run_through_engine;
using strings = std::vector<std::string>;

// The first k90t profile's manager, cast by reference so any other manager type throws
// std::bad_cast instead of yielding null.
const k90t_synced_firmware_manager& manager() {
    return dynamic_cast<const k90t_synced_firmware_manager&>(
        *vyk::k90t_profiles().front()->get_firmware_manager());
}

// A speaker that answers "BTPAIR" and "CHAN" as scripted and echoes
// everything else it is sent.
vyk::test::device_script paired_speaker(std::string pairing, std::string channel) {
    // Held by shared pointer so every copy of the returned function shares the same registers, and
    // writes are seen by later queries.
    auto registers = std::make_shared<std::map<std::string, std::string>>();
    (*registers)["BTPAIR"] = std::move(pairing);
    (*registers)["CHAN"] = std::move(channel);
    return [registers](const std::string& sent) -> strings {
        // A query such as "CHAN?;" is answered with "CHAN" plus the stored value and ';'. An
        // unknown register answers with an empty value, since operator[] inserts one.
        if (sent.ends_with("?;")) {
            const std::string mnemonic = sent.substr(0, sent.size() - 2);
            return {mnemonic + (*registers)[mnemonic] + ";"};
        }
        (*registers)[sent.substr(0, sent.size() - 2)] = sent.substr(sent.size() - 2, 1);
        return {sent};
    };
}

// The set-up run on a scripted speaker, as the update procedure runs it.
vyk::firmware_manager::setup set_up_on(const std::string& pairing, const std::string& channel, strings* sent = nullptr) {
    auto prepared = manager().update_setup();
    // Only the first element of the prepared tuple is run; the whole tuple is returned so later
    // calls see the context this run filled.
    const auto run = run_through_engine(*std::get<0>(prepared), paired_speaker(pairing, channel));
    EXPECT_TRUE(run.ok);
    if (sent) *sent = run.sent;
    return prepared;
}

// The mnemonics of a stream, shortened to their prefix and command ("rPRGB").
strings shape(vyk::command_generator& stream) {
    strings out;
    for (const auto& c : read_list(stream)) {
        // Getter-only commands have an empty setter, so their query text is used instead.
        const std::string& text = c.setter.empty() ? c.getter : c.setter;
        const auto end = text.find("PRG");
        // Keeps everything up to one character past PRG, so "rPRGB10..." becomes "rPRGB" and
        // "PRGS11;" becomes "PRGS"; text without PRG is kept whole.
        out.push_back(end == std::string::npos ? text : text.substr(0, end + 4));
    }
    return out;
}

class k90t_firmware : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before each test with variant 4 and build 7268, the values the manager's file
        // checks expect.
        vyk::test::write_update_file(folder.path() / std::string(manager().plain().file_name()), 4, 7268,
                                     manager().plain().expected_product_id(), 200);
    }
    vyk::test::scratch_folder folder{"k90t_fw"};
};

}  // namespace

TEST(k90t_firmware_manager, files_carry_the_model_code_version_variant_and_usb_identity) {
    namespace usb = vyk::mini_pals::discovery_and_connection;
    const auto& m = manager();
    // The plain, left and right bases share one file and one identity.
    for (const auto* base : {&m.plain(), &m.left(), &m.right()}) {
        EXPECT_EQ(base->file_name(), "KLS90T v0.2.7268.upd");
        EXPECT_EQ(base->expected_variant(), 4u);
        EXPECT_EQ(base->block_size(), 128);
        // The product id puts the vendor id in the upper 16 bits and 0x0114 in the lower 16.
        EXPECT_EQ(base->expected_product_id(), (std::uint32_t{usb::strandel_usb_vendor_id} << 16) | 0x0114);
    }
    // One build below offers 0.2.7268; at the same build the third element of the offer is false.
    EXPECT_EQ(std::get<0>(m.update_offer(vyk::version_t{0, 2, 7267})), "0.2.7268");
    EXPECT_FALSE(std::get<2>(m.update_offer(vyk::version_t{0, 2, 7268})));
    EXPECT_TRUE(m.is_current(vyk::version_t{0, 2, 7268}));
    EXPECT_TRUE(m.offers_update_on_connect());
    EXPECT_FALSE(m.requires_host_minimum_check());
}

TEST(k90t_firmware_manager, set_up_takes_control_of_the_connected_speaker_or_of_both) {
    strings sent;
    auto paired = set_up_on("1", "R", &sent);
    // Paired: control is taken on both sides, left first, each write followed by its read-back.
    EXPECT_EQ(sent, (strings{"BTPAIR?;", "CHAN?;", "BTPAIR?;", "BTPAIR?;", "lCTRL1;", "lCTRL?;", "rCTRL1;",
                             "rCTRL?;"}));
    const auto* context = dynamic_cast<const k90t_firmware_update_context*>(std::get<2>(paired).get());
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->paired);
    EXPECT_EQ(context->channel, 'R');
    EXPECT_EQ(std::get<1>(paired), nullptr);
    auto unpaired = set_up_on("0", "L", &sent);
    // Unpaired: one unprefixed control write and read-back, between the pairing checks.
    EXPECT_EQ(sent, (strings{"BTPAIR?;", "CHAN?;", "BTPAIR?;", "CTRL1;", "CTRL?;", "BTPAIR?;"}));
    EXPECT_FALSE(dynamic_cast<const k90t_firmware_update_context&>(*std::get<2>(unpaired)).paired);
}

TEST_F(k90t_firmware, the_connected_speaker_is_finished_after_the_whole_far_speaker) {
    const strings whole_left{"lPRGS", "lPRGB", "lPRGB", "lPRGF"};
    const strings whole_right{"rPRGS", "rPRGB", "rPRGB", "rPRGF"};
    // Each row gives the pairing reply, the channel reply and the expected shape. Paired updates
    // start on the connected side, send the whole far side, then finish the connected side. A
    // channel other than R, as X shows, counts as left.
    const struct {
        const char* pairing;
        const char* channel;
        strings expected;
    } rows[] = {
        {"1", "R", {"rPRGS", "rPRGB", "rPRGB", "lPRGS", "lPRGB", "lPRGB", "lPRGF", "rPRGF"}},
        {"1", "L", {"lPRGS", "lPRGB", "lPRGB", "rPRGS", "rPRGB", "rPRGB", "rPRGF", "lPRGF"}},
        {"1", "X", {"lPRGS", "lPRGB", "lPRGB", "rPRGS", "rPRGB", "rPRGB", "rPRGF", "lPRGF"}},
        {"0", "R", {"PRGS", "PRGB", "PRGB", "PRGF"}},
    };
    for (const auto& r : rows) {
        auto prepared = set_up_on(r.pairing, r.channel);
        auto stream = manager().update_commands(folder.text(), vyk::version_t{0, 2, 0}, prepared);
        EXPECT_EQ(shape(*stream), r.expected) << r.pairing << r.channel;
        // Unpaired updates send one plain stream, not a merged one for two speakers.
        if (std::string(r.pairing) == "0") {
            EXPECT_EQ(dynamic_cast<vyk::merged_command_generator*>(stream.get()), nullptr);
        }
    }
}

TEST_F(k90t_firmware, both_speakers_resume_from_0_9_11_by_the_connected_speakers_version) {
    // The version passed is the connected speaker's. From 0.9.11 on, each side's stream starts
    // with a resume query, adding one command per side: 10 instead of 8.
    for (const auto& [version, resumed] : {std::pair{vyk::version_t{0, 9, 11}, true},
                                           std::pair{vyk::version_t{1, 0, 0}, true},
                                           std::pair{vyk::version_t{0, 9, 10}, false}}) {
        auto prepared = set_up_on("1", "L");
        const auto list = read_list(*manager().update_commands(folder.text(), version, prepared));
        ASSERT_EQ(list.size(), resumed ? 10u : 8u);
        EXPECT_EQ(list[0].getter == "lPRGR0?;", resumed);
        // With resume, the right side's resume query follows the left's resume query, start and
        // blocks, at index 4; without resume, index 3 must not hold it.
        EXPECT_EQ(list[resumed ? 4 : 3].getter == "rPRGR0?;", resumed);
    }
}

TEST_F(k90t_firmware, the_resumable_form_reads_the_set_ups_context) {
    const std::string path = (folder.path() / std::string(manager().plain().file_name())).string();
    const vyk::firmware_manager& m = manager();
    // Paired with the right side connected, the resumed stream starts and ends on the right
    // speaker; unpaired, it uses unprefixed commands.
    for (const auto& [pairing, first] : {std::pair{"1", "rPRGR"}, std::pair{"0", "PRGR"}}) {
        auto prepared = set_up_on(pairing, "R");
        std::uint32_t build = 0;
        // build receives the build number read from the update file.
        auto stream = m.resume_update_commands_in_context(path, vyk::version_t{0, 9, 11}, build,
                                                          std::get<2>(prepared).get());
        EXPECT_EQ(build, 7268u);
        EXPECT_EQ(shape(*stream).front(), first) << pairing;
        EXPECT_EQ(shape(*stream).back(), std::string(first) == "PRGR" ? "PRGF" : "rPRGF") << pairing;
    }
    // Without a context the pairing is unknown: the plain stream.
    std::uint32_t build = 0;
    EXPECT_EQ(shape(*m.resume_update_commands(path, vyk::version_t{0, 9, 11}, build)).front(), "PRGR");
}

TEST_F(k90t_firmware, a_file_of_another_product_stops_a_paired_update) {
    // Overwrites the fixture's file with a product id one above the expected one.
    vyk::test::write_update_file(folder.path() / std::string(manager().plain().file_name()), 4, 7268,
                                 manager().plain().expected_product_id() + 1, 200);
    auto prepared = set_up_on("1", "R");
    // The mismatch is thrown by update_commands itself, before a stream exists.
    EXPECT_THROW(manager().update_commands(folder.text(), vyk::version_t{0, 2, 0}, prepared), std::invalid_argument);
}
