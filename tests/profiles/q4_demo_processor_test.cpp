/*
 * Drives the q4 profile's device operations through the command engine against the demo processor
 * shim: measurement-mode entry, speaker sweeps, chirp level, poke, erase and correction upload.
 * After each operation, plain queries read values back to check its effects. The fixture builds
 * the shim from inline JSON, picks the q4 profile whose model code matches the shim's model name,
 * and offers run, which executes a generator once and counts commands through the progress
 * callback. reported builds a query list, executes it, then rewinds it to collect each result in
 * order. The upload test builds the same upload again, reassembles the image from its block
 * commands, and checks its length and checksum against the startup command.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "device/commands/command_generators.h"
#include "device/commands/crc32_mpeg2.h"
#include "device/commands/hex_text.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/short_names.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_measurement_context.h"
#include "transport/connection_helper.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"

// The q4 profile's device operations run by the command engine against the
// demo processor. The processor reports that it is on, so entering measurement
// mode skips the 15 s power-on wait; the 5 s settling wait and the 1.7 s wait
// for a sweep to start are real.

namespace {

using vyk::test::strings;

class demo_processor : public ::testing::Test {
protected:
    // The name and upload stamp are preset so the erase test can see them cleared to empty.
    void SetUp() override {
        // No file: the configuration lives only as long as the test.
        shim = std::make_shared<vyk::device_shim::device_shim_kvrc11b>(
            "", std::istringstream(R"({"Z1POW": "1", "Z1VYKNAM": "Old", "Z1VYKUPL": "01/02/24 10.30"})"), true,
            false);
        engine = std::make_unique<vyk::connection_helper>(
            std::make_shared<vyk::device_shim::shim_connection>(shim, shim->describe(0)));
        // Only q4_profiles() is searched, with no catalog install; if several profiles share the
        // code, the last one wins.
        for (const auto* p : vyk::q4_profiles()) {
            if (p->model_code() == shim->model_name()) profile = dynamic_cast<const vyk::kvr_q4_base*>(p);
        }
        ASSERT_NE(profile, nullptr);
        ASSERT_EQ(profile->model_type(), 3);
    }

    // Runs the generator once, without retries; counts the commands that succeeded.
    bool run(std::unique_ptr<vyk::command_generator> generator, std::size_t* done = nullptr) {
        // The lambda captures the pointer by value, so the counter must outlive the run. A null
        // pointer leaves counting off.
        const auto once = engine->override_settings(
            {[done](std::size_t, std::size_t) {
                 if (done != nullptr) ++*done;
             },
             false, false});
        return engine->execute_with_retry(generator);
    }

    std::shared_ptr<vyk::device_shim::device_shim_kvrc11b> shim;
    std::unique_ptr<vyk::connection_helper> engine;
    const vyk::kvr_q4_base* profile = nullptr;
};

// The values the device reports for the mnemonics.
strings reported(vyk::connection_helper& engine, const strings& mnemonics) {
    // The lambda builds a basic_command_generator that turns into the base-class pointer on
    // return. It holds one query per mnemonic, labelled "query " plus the mnemonic.
    std::unique_ptr<vyk::command_generator> g = [&] {
        auto list = std::make_unique<vyk::basic_command_generator>();
        for (const auto& m : mnemonics) list->add_query(1, "query " + m, m);
        return list;
    }();
    EXPECT_TRUE(engine.execute_with_retry(g));
    strings values;
    // Execution leaves the generator at its end. Rewinding walks it again to read each query's
    // result in the order the mnemonics were given.
    g->rewind();
    while (g->has_next()) values.emplace_back(g->next().result());
    return values;
}

}  // namespace

TEST_F(demo_processor, enters_measurement_mode_sweeps_a_speaker_and_erases_the_correction) {
    std::size_t done = 0;
    ASSERT_TRUE(run(profile->measurement_mode_commands(true, false, nullptr), &done));
    // The count of 3 shows that power-on and its wait were left out, because the shim reports
    // Z1POW as 1.
    EXPECT_EQ(done, 3u) << "power check, settling wait and mode entry; power-on and its wait skipped";
    EXPECT_EQ(reported(*engine, {"Z1POW", "CTRL0"}), (strings{"1", "1"}));

    const vyk::q4_priv::kvr_q4_measurement_context context(profile->model_type());
    // Sweeping height_3_right sets Z1VYKCRP to 00040000, and sweeping none clears it to all zeros.
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::height_3_right(), false)));
    EXPECT_EQ(reported(*engine, {"Z1VYKCRP"}), strings{"00040000"});
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::none(), false)));
    EXPECT_EQ(reported(*engine, {"Z1VYKCRP"}), strings{"00000000"});

    double offset = -20.0;
    const auto level = profile->make_auto_level_manager(nullptr);
    // The offset is passed by reference: -20.0 requested comes back as -18.5, and the device then
    // reports Z1VYKCLO as -50.0.
    ASSERT_TRUE(run(level->set_chirp_level_commands(offset)));
    EXPECT_EQ(offset, -18.5);
    EXPECT_EQ(reported(*engine, {"Z1VYKCLO"}), strings{"-50.0"});
    // The offset is reset to 0.0 so the check below shows it was overwritten with -18.5, not left
    // alone.
    offset = 0.0;
    ASSERT_TRUE(run(level->update_chirp_level_offset(offset)));
    EXPECT_EQ(offset, -18.5);

    ASSERT_TRUE(run(profile->poke_commands()));
    ASSERT_TRUE(run(profile->erase_commands()));
    // After the erase the processor is out of measurement mode (CTRL0 0), the correction is marked
    // invalid, and the stamp and name set in SetUp are empty.
    EXPECT_EQ(reported(*engine, {"CTRL0", "Z1VYKVAL", "Z1VYKUPL", "Z1VYKNAM"}), (strings{"0", "0", "", ""}));
}

TEST_F(demo_processor, uploads_a_correction_and_marks_it_valid) {
    namespace s = vyk::speakers;
    namespace g = vyk::speaker_combinations;
    const vyk::q4_priv::kvr_q4_measurement_context context(profile->model_type());
    const auto& parameters = profile->dsp_parameters();
    vyk::profile_levels levels;
    vyk::profile_distances distances;
    vyk::profile_phase_filters phase;
    vyk::profile_customizations customizations;
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;
    vyk::profile_texts names;
    for (const auto* p : parameters.speaker_profiles) {
        // Only profile_1 is enabled; every profile keeps its own name.
        enables.insert_or_assign(p, p == vyk::speaker_profiles::profile_1());
        names.insert_or_assign(p, std::string(p->name()));
    }
    const auto* first = vyk::speaker_profiles::profile_1();
    auto& custom = customizations.find_or_insert(first);
    custom.speaker_combination_infos = {{g::fronts(), {80, {}}}, {g::centers(), {90, {}}}};
    custom.subwoofer_combination_infos = {{g::subwoofer_1(), {80}}};
    levels.insert_or_assign(first, {{78.0, 0.0}, {{s::front_left(), {0.0, -1.5}}, {s::subwoofer_1(), {0.0, 2.0}}}});
    distances.insert_or_assign(first, {{s::front_left(), 300.0}, {s::center(), 280.0}, {s::subwoofer_1(), 350.0}});
    phase.find_or_insert(first).insert_or_assign(g::subwoofer_1(), {80, 200.0});
    // One filter set of 15 identical biquads is used for front left, centre and subwoofer 1 at
    // each sampling frequency the profile lists.
    vyk::filter_set_t filter{0.5, std::vector<vyk::biquad_t>(15, vyk::biquad_t{1.5, -0.9, 0.2, -1.2, 0.4})};
    for (const auto* spkr : {s::front_left(), s::center(), s::subwoofer_1()}) {
        for (const auto* rate : parameters.sampling_frequencies) {
            filters.find_or_insert(first).find_or_insert(spkr).insert_or_assign(rate, filter);
        }
    }

    auto generator = profile->upload_commands(context,
        {"Demo Room", levels, 1, distances, phase, customizations, filters, enables, names});
    ASSERT_NE(generator, nullptr);
    std::size_t done = 0;
    ASSERT_TRUE(run(std::move(generator), &done));
    // The readback checks that the upload marked the correction valid and stored the room name,
    // the profile name and the values derived from the data above.
    EXPECT_EQ(reported(*engine, {"Z1VYKVAL", "Z1VYKNAM", "SSSP10", "SSSP11", "BMSP10", "LCSP15", "LPSP19"}),
              (strings{"1", "Demo Room", "Profile1", "1", "120", "-1.5", "56"}));

    // The image as the device received it, block after block, must be exactly
    // as long and carry exactly the checksum that the startup command states.
    generator = profile->upload_commands(context,
        {"Demo Room", levels, 1, distances, phase, customizations, filters, enables, names});
    // The upload is built again from the same input. A done count equal to its size means every
    // command of the first run succeeded.
    EXPECT_EQ(done, generator->size());
    std::vector<std::uint8_t> image;
    std::string startup;
    while (generator->has_next()) {
        const std::string text(generator->next().setter().text);
        if (text.starts_with("PRGF0")) startup = text;
        if (!text.starts_with("PRGB0")) continue;
        // A block text is parsed as "PRGB0", an 8-hex-digit offset, a 4-hex-digit length, then hex
        // pairs up to the final ';'; for example "PRGB0000000000100..." is 256 bytes at offset 0.
        // The offset must equal the bytes collected so far, so blocks must arrive in order without
        // gaps.
        ASSERT_EQ(vyk::hex_text::parse_strict(text.substr(5, 8)), image.size());
        const auto length = vyk::hex_text::parse_strict(text.substr(13, 4));
        std::vector<std::uint8_t> block;
        // The 17-character header and the trailing ';' make up the 18 characters left out here.
        ASSERT_TRUE(vyk::hex_text::decode_pairs(std::string_view(text).substr(17, text.size() - 18), block));
        ASSERT_EQ(length, block.size());
        image.insert(image.end(), block.begin(), block.end());
    }
    ASSERT_EQ(image.size(), 131076u);
    // The startup text is "PRGF0", then the image size and the crc32_msb_first of the image, each
    // as 8 upper-case hex digits. If no PRGF0 command was seen, startup stays empty and the
    // comparison fails.
    EXPECT_EQ(startup, fmt::format("PRGF0{:08X}{:08X};", image.size(), vyk::crc32_msb_first(image)));
}
