/*
 * Tests the ESL firmware manager by building each model's manager and checking the commands it
 * would send. Both inner managers read the same update file, but the primary sends it in 128-byte
 * blocks and the second speaker in 64-byte blocks. For a pair, the second speaker's whole stream
 * is nested inside the primary's, just before the primary's finish. The resume step appears only
 * for a device that reports 99.99.99. A file with another product id is refused with
 * std::invalid_argument. The helper shape reduces each command to its mnemonic, plus the block
 * byte count, so whole streams can be compared as short lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "device/firmware_update.h"
#include "model/version.h"
#include "profiles/harness/golden_list.h"
#include "profiles/harness/short_names.h"
#include "profiles/harness/update_files.h"
#include "profiles/pe_esl/pe_esl.h"
#include "profiles/pe_esl/pe_esl_contexts.h"

namespace {

using vyk::pe_esl_synced_firmware_manager;
using vyk::test::expect_golden_list;
using vyk::test::read_list;
using vyk::test::strings;

// Looks the profile up by model code and casts its firmware manager to the synced type. An unknown
// code throws std::invalid_argument carrying the code. The reference dynamic_cast throws
// std::bad_cast if the manager is of another type.
const pe_esl_synced_firmware_manager& manager(std::string_view code) {
    for (const auto* p : vyk::pe_esl_profiles()) {
        if (p->model_code() == code) {
            return dynamic_cast<const pe_esl_synced_firmware_manager&>(*p->get_firmware_manager());
        }
    }
    throw std::invalid_argument(std::string(code));
}

// Each command as its mnemonic up to the program command, with the byte count
// of a block ("F1PRGB 0040").
strings shape(vyk::command_generator& stream) {
    strings out;
    for (const auto& c : read_list(stream)) {
        // Set commands are shown by their setter text; query-only commands fall back to the
        // getter.
        const std::string& text = c.setter.empty() ? c.getter : c.setter;
        const auto at = text.find("PRG");
        if (at == std::string::npos) {
            out.push_back(text);
        } else if (text.compare(at, 4, "PRGB") == 0) {
            // Keeps the text through "PRGB", then takes the four characters that start 13 past the
            // "P". For "F1PRGB…", at is 2, so the count is read from offset 15.
            out.push_back(text.substr(0, at + 4) + " " + text.substr(at + 5 + 8, 4));
        } else {
            // Start, finish and resume commands keep only their mnemonic, e.g. "PRGS", "F1PRGF" or
            // "PRGR".
            out.push_back(text.substr(0, at + 4));
        }
    }
    return out;
}

class pe_esl_firmware : public ::testing::Test {
protected:
    // ESL13 and its pair share the file "ESL13 v0.1.9434.upd" of product id 3.
    void write(std::uint32_t product_id = 3) {
        // Variant 2, build 9434 and product id 3 are what the managers expect. The 200 matches
        // what the block streams below add up to: 128 + 72 for the primary and 3 × 64 + 8 for the
        // second speaker.
        vyk::test::write_update_file(folder.path() / "ESL13 v0.1.9434.upd", 2, 9434, product_id, 200);
    }
    vyk::test::scratch_folder folder{"pe_esl_fw"};
    // A default setup, passed unchanged to every update_commands call.
    vyk::firmware_manager::setup prepared;
};

}  // namespace

TEST(pe_esl_firmware_manager, both_inner_managers_take_the_singles_file_the_second_in_blocks_of_64) {
    for (const char* code : {"ESL13", "ESL13x2"}) {
        const auto& m = manager(code);
        for (const auto* base : {&m.primary(), &m.second_speaker()}) {
            EXPECT_EQ(base->file_name(), "ESL13 v0.1.9434.upd") << code;
            EXPECT_EQ(base->expected_variant(), 2u);
            EXPECT_EQ(base->expected_product_id(), 3u);
            EXPECT_EQ(base->file_version(), (vyk::version_t{0, 1, 9434}));
        }
        // Only the block size tells the two inner managers apart; file, variant, product id and
        // version are shared.
        EXPECT_EQ(m.primary().block_size(), 128);
        EXPECT_EQ(m.second_speaker().block_size(), 64);
        // The third element of update_offer says whether an update is offered: build 9433 is older
        // than the file's 9434, so it is; the same build is not.
        EXPECT_TRUE(std::get<2>(m.update_offer(vyk::version_t{0, 1, 9433})));
        EXPECT_FALSE(std::get<2>(m.update_offer(vyk::version_t{0, 1, 9434})));
        EXPECT_TRUE(m.is_current(vyk::version_t{0, 1, 9434}));
        EXPECT_TRUE(m.offers_update_on_connect());
        EXPECT_FALSE(m.requires_host_minimum_check());
    }
}

TEST(pe_esl_firmware_manager, set_up_enters_mode_on_the_primary_first) {
    const auto golden = [](const std::string& prefix) {
        return vyk::test::golden_command{prefix + "VYKREQ1;", prefix + "VYKREQ?;", "Entering VYK mode"};
    };
    // update_setup returns the commands to send before the update, those to send after, and a
    // context. For the pair the after-list is null.
    auto [pair_before, pair_after, pair_context] = manager("ESL9x2").update_setup();
    // The primary enters VYK mode first, then the second speaker, addressed with the "F1" prefix.
    // The single speaker gets only the unprefixed entry.
    expect_golden_list(pair_before.get(), {golden(""), golden("F1")});
    EXPECT_EQ(pair_after, nullptr);
    EXPECT_NE(pair_context, nullptr);
    auto [single_before, single_after, single_context] = manager("ESL9").update_setup();
    expect_golden_list(single_before.get(), {golden("")});
}

TEST_F(pe_esl_firmware, a_single_speaker_gets_the_primarys_stream_unmerged) {
    write();
    auto stream = manager("ESL13").update_commands(folder.text(), vyk::version_t{0, 1, 0}, prepared);
    // A single speaker's stream is not wrapped in a merged_command_generator.
    EXPECT_EQ(dynamic_cast<vyk::merged_command_generator*>(stream.get()), nullptr);
    // 200 bytes in blocks of 128: 0x80 = 128, then 0x48 = 72.
    EXPECT_EQ(shape(*stream), (strings{"PRGS", "PRGB 0080", "PRGB 0048", "PRGF"}));
}

TEST_F(pe_esl_firmware, a_pair_sends_the_second_speakers_whole_stream_before_the_primarys_finish) {
    write();
    auto stream = manager("ESL13x2").update_commands(folder.text(), vyk::version_t{0, 1, 0}, prepared);
    // Primary start and blocks, then the second speaker's full run (start, three 64-byte blocks, 8
    // bytes, finish), and only then the primary's finish.
    EXPECT_EQ(shape(*stream), (strings{"PRGS", "PRGB 0080", "PRGB 0048", "F1PRGS", "F1PRGB 0040", "F1PRGB 0040",
                                       "F1PRGB 0040", "F1PRGB 0008", "F1PRGF", "PRGF"}));
}

// Kept as the speakers behave: no device version reaches 99.99.99, so the
// resume step is only sent to a device that reports that very version.
TEST_F(pe_esl_firmware, the_resume_step_only_from_99_99_99) {
    write();
    for (const auto& [version, resumed] :
         {std::pair{vyk::version_t{0, 1, 9434}, false}, std::pair{vyk::version_t{99, 99, 99}, true}}) {
        // Each pass builds a fresh stream for the reported device version.
        const auto list = shape(*manager("ESL13x2").update_commands(folder.text(), version, prepared));
        // With 99.99.99 the primary's resume step leads the stream and the second speaker gets
        // exactly one resume step; with 0.1.9434 neither appears.
        EXPECT_EQ(list.front() == "PRGR", resumed);
        EXPECT_EQ(std::count(list.begin(), list.end(), "F1PRGR"), resumed ? 1 : 0);
    }
    std::uint32_t build = 0;
    const std::string path = (folder.path() / "ESL13 v0.1.9434.upd").string();
    // resume_update_commands takes the file path directly and reports the file's build through the
    // out-parameter.
    auto resumable = manager("ESL13x2").resume_update_commands(path, vyk::version_t{99, 99, 99}, build);
    EXPECT_EQ(build, 9434u);
    EXPECT_EQ(shape(*resumable).front(), "PRGR");
    // The resumed stream starts with the primary's resume and still ends with the primary's
    // finish.
    EXPECT_EQ(shape(*resumable).back(), "PRGF");
}

TEST_F(pe_esl_firmware, a_file_of_another_product_is_refused_before_anything_is_sent) {
    // Product id 4 against the expected 3.
    write(4);
    for (const char* code : {"ESL13", "ESL13x2"}) {
        try {
            // The call must throw from update_commands itself, for the single and for the pair, so
            // no stream is returned.
            manager(code).update_commands(folder.text(), vyk::version_t{0, 1, 0}, prepared);
            ADD_FAILURE() << code << ": a file of another product was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(),
                         "Invalid firmware update file (the firmware update file is meant for a different product)");
        }
    }
}
