// The whole calculation of a small project, from its measurements to the
// coefficients the device receives, written out exactly and compared with the
// copy kept in golden/calculation_dump.txt: every level, customization value,
// error, filter gain and coefficient as a hexadecimal double ("%a"), and every
// intermediate curve as a 64-bit hash of its bits. The calculation's results
// are fixed, so a change of any bit anywhere fails here. It runs once on the
// vector forms of the design's kernels and once on the plain forms.
//
// Both runs, the plain one too, compare on this machine's libm: glibc may pick
// other versions of sin, cos, exp, log and pow on a processor without FMA, so
// there a dump could differ from the golden copy whatever our kernels do.
//
// The project passes through every kind of design: crossed-over and
// full-range speakers (with and without a natural roll-off, one corrected
// only up to 4 kHz), subwoofers with their own level below the band and a
// woofer with a band of its own, a profile without subwoofers, section counts
// of 3, 5 and 10, a design at 96 kHz moved to 44.1 and 48 kHz, and a third profile
// measured like the first, whose designs are the first profile's again.
//
// To write a new golden copy after a deliberate change of the results, run the
// test with VYK_CALCULATION_DUMP_OUT set to a file name (the dump is written
// there as well) and look at every difference before copying it over.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculation/bass_management.h"
#include "calculation/combine_positions.h"
#include "calculation/correction_curves.h"
#include "calculation/correction_optimisation.h"
#include "calculation/customization_detection.h"
#include "calculation/filter_coefficients.h"
#include "calculation/grid_kernels.h"
#include "calculation/profile_mapping.h"
#include "calculation/speaker_levels.h"
#include "calculation_fixture.h"
#include "model/sampling_frequency.h"
#include "synthetic_room.h"

namespace {

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
namespace p = vyk::speaker_profiles;
namespace f = vyk::sampling_frequencies;
namespace calc = vyk::calculations;

/// Profiles 1 and 3 have subwoofers, profile 2 has none. The fronts may play
/// full range; the subwoofers get fewer sections than the rest.
class identity_context : public calculation_fixture::offering_context {
public:
    std::vector<const vyk::speaker_profile*> speaker_profiles(
        const std::vector<const vyk::speaker_profile*>&) const override {
        return {p::profile_1(), p::profile_2(), p::profile_3()};
    }
    const vyk::crossover_option_set& crossover_options(const vyk::speaker_profile*,
                                                       const vyk::speaker_combination* combination) const override {
        return combination == c::fronts() ? fronts_ : others_;
    }
    int available_filter_count(const vyk::speaker_profile*, const vyk::speaker* spkr, const vyk::measurement_context&,
                               int n) const override {
        if (spkr == s::left_woofer()) {
            return 3;
        }
        return spkr->is_subwoofer() ? 5 : n;
    }

private:
    vyk::crossover_option_set fronts_{1, vyk::make_stepped_int_range(40, 200, 10, {}),
                                      vyk::make_stepped_int_range(15, 100, 5, {})};
    vyk::crossover_option_set others_{0, vyk::make_stepped_int_range(40, 200, 10, {}), {}};
};

struct identity_environment : calculation_fixture::environment {
    identity_environment() {
        parameters.sampling_frequencies = {f::khz_44_1(), f::khz_96(), f::khz_48()};
        parameters.speaker_combinations = {c::fronts(), c::centers(), c::surrounds(), c::subwoofers()};
        parameters.min_eq_hz = 15.0;
        parameters.max_eq_hz = 20000.0;
        parameters.filter_count = 10;
    }
    calc::calculator_base_args args() { return {&pool, &log, &parameters, &context}; }

    identity_context context;
};

/// A 4096-point transform of a 48 kHz sweep, from 11.7 Hz to 22.8 kHz.
constexpr synthetic_room::bins fixture_bins{48000.0 / 4096.0, 1, 1950};

calc::measurements_t fixture_measurements() {
    calc::measurements_t m;
    const std::vector<const vyk::speaker*> with_subwoofers{s::front_left(), s::front_right(), s::center(),
                                                           s::subwoofer(), s::left_woofer()};
    m.insert_or_assign(p::profile_1(), synthetic_room::measurements(with_subwoofers, 3, fixture_bins));
    m.insert_or_assign(p::profile_2(), synthetic_room::measurements(
                                           {s::front_left(), s::front_right(), s::center(), s::surround_left()}, 2,
                                           fixture_bins));
    m.insert_or_assign(p::profile_3(), synthetic_room::measurements(with_subwoofers, 3, fixture_bins));
    return m;
}

/// Writes the dump line by line.
class dump_writer {
public:
    void line(const std::string& text) { out_ << text << '\n'; }

    static std::string hex(double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%a", v);
        return buffer;
    }

    /// FNV-1a over the bits of the curve's points, values, format and domain.
    static std::string hash(const vyk::CCurve& curve) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        const auto mix = [&h](std::uint64_t word) {
            for (int byte = 0; byte < 8; ++byte) {
                h ^= (word >> (8 * byte)) & 0xffu;
                h *= 0x100000001b3ull;
            }
        };
        mix(static_cast<std::uint64_t>(curve.m_ivIndex.domain));
        mix(static_cast<std::uint64_t>(curve.m_cvData.format));
        for (const auto* values : {&curve.m_ivIndex.values, &curve.m_cvData.RealVect, &curve.m_cvData.ImagVect}) {
            mix(values->size());
            for (const double v : *values) {
                mix(std::bit_cast<std::uint64_t>(v));
            }
        }
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
        return std::to_string(curve.size()) + " points " + buffer + " \"" + curve.m_Text + "\"";
    }

    void curves(const std::string& what, const calc::speaker_curves& table) {
        for (const auto& [spkr, curve] : table) {
            line("  " + what + " \"" + std::string(spkr->name()) + "\" " + hash(curve));
        }
    }

    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

std::string name(const auto* object) { return "\"" + std::string(object->name()) + "\""; }

/// The calculation as the program runs it after the measurements changed,
/// then the calculation of every profile.
std::string calculate_and_dump() {
    identity_environment env;
    const auto args = env.args();
    const std::pair<double, double> microphone{10.0, 22000.0};
    const calc::measurements_t measured = fixture_measurements();

    const auto combined = calc::combine_all_profiles(args, measured);
    const auto mapping = calc::make_speaker_mapping(args, measured);
    auto curves = calc::filter_measurements_to_configuration(combined, mapping);
    const auto levels = calc::fill_missing_levels_for_profiles(args, {}, curves);
    const auto balanced = calc::balance_all_profiles(args, curves, levels);
    auto customizations = calc::auto_detect_after_reconfiguration(args, {}, balanced, levels);
    // The user's choices on profile 2: the centre runs full range without a
    // roll-off, and the surrounds are corrected only up to 4 kHz.
    auto& chosen = customizations.at(p::profile_2()).speaker_combination_infos;
    chosen.at(c::centers()).high_pass_order_ordinal = vyk::speaker_info_t::order_t{1};
    chosen.at(c::surrounds()).max_eq_fs = 4000;
    chosen.at(c::fronts()).max_eq_fs = 20000;
    const auto bass_managed = calc::make_bass_managed_all_profiles(args, balanced, customizations, levels);
    const auto targets = calc::make_targets_all_profiles(args, balanced, customizations, levels);

    // As the program calculates every profile: each distinct design once.
    calc::design_cache designs;
    dump_writer dump;
    for (const auto& [profile, profile_balanced] : balanced) {
        dump.line("profile " + name(profile));
        dump.curves("combined", combined.at(profile));
        const vyk::levels_t& profile_levels = levels.at(profile);
        dump.line("  reference level " + dump_writer::hex(profile_levels.reference_level.db_spl) + " " +
                  dump_writer::hex(profile_levels.reference_level.db_offset));
        for (const auto& [spkr, level] : profile_levels.speaker_level) {
            dump.line("  level " + name(spkr) + " " + dump_writer::hex(level.db_spl) + " " +
                      dump_writer::hex(level.db_offset));
        }
        dump.curves("balanced", profile_balanced);
        const vyk::customization_info& customization = customizations.at(profile);
        const vyk::room_curve_t& room = customization.room_curve;
        dump.line("  room " + std::to_string(room.deep_bass_boost_fmid) + " " +
                  dump_writer::hex(room.deep_bass_boost_level) + " " + std::to_string(room.room_gain_f_mid) + " " +
                  dump_writer::hex(room.room_gain_level) + " " + std::to_string(room.high_freq_tilt_freq) + " " +
                  dump_writer::hex(room.high_freq_tilt_level));
        for (const auto& [combination, info] : customization.speaker_combination_infos) {
            dump.line("  speaker info " + name(combination) + " fx " + std::to_string(info.fx) + " order " +
                      std::to_string(static_cast<int>(info.high_pass_order_ordinal)) + " q " +
                      dump_writer::hex(info.low_pass_q) + " max " + std::to_string(info.max_eq_fs));
        }
        for (const auto& [combination, info] : customization.subwoofer_combination_infos) {
            dump.line("  subwoofer info " + name(combination) + " fx " + std::to_string(info.fx) + " order " +
                      std::to_string(static_cast<int>(info.high_pass_order_ordinal)) + " high pass " +
                      std::to_string(info.high_pass_freq) + " min " + std::to_string(info.min_eq_freq));
        }
        dump.curves("bass managed", bass_managed.at(profile));
        dump.curves("target", targets.at(profile));

        const calc::optimization_result optimisation = calc::optimize(args)(
            profile_balanced, microphone, profile_levels.reference_level, customization, profile, &designs);
        dump.line("  errors " + dump_writer::hex(optimisation.error_before) + " " +
                  dump_writer::hex(optimisation.error_after));
        dump.curves("correction", optimisation.correction_curves);
        dump.curves("eq", calc::eq_curves(args, optimisation));
        dump.curves("corrected", calc::corrected_curves(args, bass_managed.at(profile), optimisation));
        for (const auto& [spkr, per_rate] : calc::make_filter_coefficients(args, optimisation)) {
            for (const auto& [rate, set] : per_rate) {
                dump.line("  filter " + name(spkr) + " " + name(rate) + " gain " + dump_writer::hex(set.gain));
                for (const vyk::biquad_t& q : set.sections) {
                    dump.line("    " + dump_writer::hex(q.b0) + " " + dump_writer::hex(q.b1) + " " +
                              dump_writer::hex(q.b2) + " " + dump_writer::hex(q.a1) + " " + dump_writer::hex(q.a2));
                }
            }
        }
    }
    return dump.text();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string read_golden() {
    std::ifstream in(VYK_CALCULATION_GOLDEN_DIR "/calculation_dump.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Fails with the first differing lines (and how many differ).
void expect_same_as_golden(const std::string& dump) {
    if (const char* out = std::getenv("VYK_CALCULATION_DUMP_OUT")) {
        std::ofstream(out, std::ios::binary) << dump;
    }
    const std::vector<std::string> expected = lines_of(read_golden());
    const std::vector<std::string> actual = lines_of(dump);
    ASSERT_FALSE(expected.empty()) << "no golden dump in " << VYK_CALCULATION_GOLDEN_DIR;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string e = i < expected.size() ? expected[i] : "(none)";
        const std::string a = i < actual.size() ? actual[i] : "(none)";
        if (e != a && ++differing <= 5) {
            ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << e << "\n  actual:   " << a;
        }
    }
    EXPECT_EQ(differing, 0u) << "of " << expected.size() << " lines";
}

/// Allows or forbids the vector kernels for one scope.
class kernel_forms {
public:
    explicit kernel_forms(bool vector) { vyk::grid_kernels::allow_vector_forms(vector); }
    ~kernel_forms() { vyk::grid_kernels::allow_vector_forms(true); }
    kernel_forms(const kernel_forms&) = delete;
    kernel_forms& operator=(const kernel_forms&) = delete;
};

}  // namespace

TEST(calculation_identity, every_result_bit_stays_as_it_was_with_the_vector_kernels) {
    if (vyk::grid_kernels::avx2() == nullptr) {
        GTEST_SKIP() << "this processor has no AVX2";
    }
    const kernel_forms forms(true);
    ASSERT_STREQ(vyk::grid_kernels::active().name, "avx2");
    expect_same_as_golden(calculate_and_dump());
}

TEST(calculation_identity, every_result_bit_stays_as_it_was_with_the_plain_kernels) {
    const kernel_forms forms(false);
    ASSERT_STREQ(vyk::grid_kernels::active().name, "plain");
    expect_same_as_golden(calculate_and_dump());
}
