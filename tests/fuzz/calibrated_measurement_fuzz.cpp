// A microphone calibration file read as the recorder set-up reads it, its
// correction applied to every response a measurement records, and the
// measurement then taken through the wizard's steps and the calculation to
// the filters a device would receive; the project is saved and read back.
//
// Input: as the calibration file's own target: one option byte, serial
// numbers a and b (4 bytes each, little-endian), then the file. Option bit 0:
// the rest is the file before sealing (the harness enciphers it, sets its
// size field and appends its check value), so that what lies behind the
// check value is reached too.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/calibration_file.h"
#include "audio/calibration_file_writer.h"
#include "file_management/project_fixture.h"
#include "file_management/project_json.h"
#include "file_management/project_steps_fixture.h"
#include "fuzz_project.h"
#include "fuzz_support.h"

namespace {

using namespace project_steps_fixture;

struct program {
    vyk::fuzz::scratch_folder folder;
    environment env;
    // Stores the plan of its contexts, as a device profile stores its own.
    const vyk::testing::plan_device device{1, "KVR-T1", "Test Receiver"};
};

program& the_program() {
    static program p;
    return p;
}

// The levels the same measurement gets without a correction.
const vyk::file& uncorrected(program& p, const std::vector<planned_profile>& plan) {
    static const vyk::file project = [&] {
        vyk::file f = measured_project(p.env, plan, true);
        f.apply_speaker_profiles(p.env.args(f), f.speaker_mapping);
        f.calculate(p.env.args(f));
        return f;
    }();
    return project;
}

// Two speakers at two positions: the correction meets a speaker and a
// subwoofer, and the combining of positions.
const std::vector<planned_profile>& measured() {
    static const std::vector<planned_profile> plan{{p1(), {s::front_left(), s::subwoofer()}, 2}};
    return plan;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    program& p = the_program();
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    for (int i = 0; i < 4; ++i) a |= static_cast<std::uint32_t>(in.byte()) << (8 * i);
    for (int i = 0; i < 4; ++i) b |= static_cast<std::uint32_t>(in.byte()) << (8 * i);
    const std::string_view rest = in.rest();
    std::vector<std::uint8_t> file(rest.begin(), rest.end());
    if (options & 1) file = audio_test::seal_calibration_file(std::move(file), a, b);

    // The recorder set-up: the file named by its serial numbers.
    const std::string serial = std::to_string(a) + "_" + std::to_string(b) + ".cal";
    const auto path = p.folder.file(serial);
    vyk::fuzz::write_file(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    std::unique_ptr<vyk::ManagerImpl> correction;
    try {
        correction = vyk::make_file_correction(path.string(), serial);
    } catch (const std::runtime_error&) {
        return 0;  // refused: the measurement goes on without a correction
    }

    // Measured, every response corrected as the recorder hands it over, and
    // calculated as the wizard's steps and its calculating screen do. A step
    // that fails is reported to the user; what a step hands on must be sound.
    vyk::file project;
    try {
        project = measured_project(p.env, measured(), true, [&](vyk::CCurve& c) { correction->apply(c); });
        project.measurement_metadata.mic_eq_range = {correction->low_limit(), correction->high_limit()};
        project.measurement_metadata.model_name = "KVR-T1";
        project.apply_speaker_profiles(p.env.args(project), project.speaker_mapping);
        project.calculate(p.env.args(project));
    } catch (const std::exception&) {
        return 0;
    }
    vyk::fuzz::check_calculated(project);

    // The correction lowers or lifts a speaker's level about as far as its own
    // levels reach: every take is divided by them, and by nothing else
    // outside the correction's frequencies. Where the takes' points lie
    // further apart than the combining's smoothing window, a spline of their
    // levels stands in, which may overshoot the correction's levels by less
    // than their span.
    vyk::CCurve levels = correction->working_curve();
    levels.m_cvData.to_polar_db();
    const auto [lowest, highest] =
        std::minmax_element(levels.m_cvData.RealVect.begin(), levels.m_cvData.RealVect.end());
    const double span = *highest - *lowest;
    const vyk::file& plain = uncorrected(p, measured());
    for (const auto& [profile, profile_levels] : project.levels) {
        for (const auto& [spkr, level] : profile_levels.speaker_level) {
            const double moved = level.db_spl - plain.levels.at(profile).speaker_level.at(spkr).db_spl;
            VYK_FUZZ_CHECK(moved >= -*highest - span - 1e-6 && moved <= -*lowest + span + 1e-6);
        }
    }

    // Saved and opened again: what was written reads back the same.
    const auto lookup = [&p](std::string_view code) -> const vyk::target_profile* {
        return code == "KVR-T1" ? &p.device : nullptr;
    };
    const std::string text = vyk::write_project(project, lookup).dump();
    vyk::persisted_file again;
    bool read_back = true;
    try {
        vyk::read_project(nlohmann::json::parse(text), again, lookup);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the saved project does not read back: %s\n", e.what());
        read_back = false;
    }
    VYK_FUZZ_CHECK(read_back);
    VYK_FUZZ_CHECK(vyk::write_project(again, lookup).dump() == text);
    return 0;
}
