/*
 * Tests the steps that make_bass_managed and make_targets return, each called with speaker curves,
 * a customization, levels and a profile, plus their all-profile forms. balanced() gives four
 * speakers at distinct levels with a phase ramp, and shaped_customization crosses the fronts at 80
 * Hz, keeps the centers with order 3 at 40 Hz and gives the subwoofers a 90 Hz crossover. Bass
 * management is checked against an analogue Butterworth high-pass and a subwoofer gain, and
 * targets against an AutoDetector at 48 kHz. A missing combination info, customization or level
 * set makes the whole call throw std::out_of_range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "calculation/auto_detector.h"
#include "calculation/bass_management.h"
#include "calculation_fixture.h"
#include "model/sampling_frequency.h"

using calculation_fixture::flat_curve;
using calculation_fixture::profile;
using vyk::CCurve;
using vyk::customization_info;
using vyk::levels_t;
using vyk::speaker_info_t;
using vyk::subwoofer_info_t;
using vyk::calculations::make_bass_managed;
using vyk::calculations::make_targets;
using vyk::calculations::speaker_curves;

namespace {

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;

// The expectations below are all worked at 48000 Hz although 32 kHz comes first in this list.
struct three_rate_environment : calculation_fixture::environment {
    three_rate_environment() {
        namespace f = vyk::sampling_frequencies;
        parameters.sampling_frequencies = {f::khz_32(), f::khz_48(), f::khz_44_1()};
    }
};

// Ordinal 0 is the case the fronts test shows being high-passed at fx.
speaker_info_t crossed_over(vyk::freq_t fx) {
    speaker_info_t info;
    info.fx = fx;
    info.high_pass_order_ordinal = static_cast<speaker_info_t::order_t>(0);
    return info;
}

speaker_info_t full_range(vyk::freq_t fx, std::int32_t order) {
    speaker_info_t info = crossed_over(fx);
    // The centers use this with order 3, which the second test shows passing through unchanged.
    info.high_pass_order_ordinal = static_cast<speaker_info_t::order_t>(order);
    return info;
}

customization_info shaped_customization() {
    customization_info c;
    c.room_curve.room_gain_level = 4.0;
    c.room_curve.deep_bass_boost_level = 2.0;
    c.room_curve.high_freq_tilt_level = -1.5;
    c.speaker_combination_infos.insert_or_assign(c::fronts(), crossed_over(80));
    c.speaker_combination_infos.insert_or_assign(c::centers(), full_range(40, 3));
    vyk::subwoofer_info_t sub;
    sub.fx = 90;
    sub.high_pass_order_ordinal = static_cast<subwoofer_info_t::order_t>(2);
    sub.high_pass_freq = 20;
    c.subwoofer_combination_infos.insert_or_assign(c::subwoofers(), sub);
    return c;
}

// Reference 72 dB plus offset 1.5 dB with no per-speaker entries; the targets test expects their
// sum passed on to the detector.
const levels_t levels{{72.0, 1.5}, {}};  // target level 73.5 dB

/// A balanced curve in dB form: level `db` and a phase that varies.
CCurve balanced_at(double db) {
    // A magnitude of 10^(db / 20) reads back as db after conversion, e.g. 70 dB gives about
    // 3162.28.
    CCurve curve = flat_curve(std::pow(10.0, db / 20.0));
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // A phase ramp from -0.5 rising 0.01 per point, so a step that touches the phase shows in
        // the ImagVect checks.
        curve.m_cvData.ImagVect[i] = 0.01 * static_cast<double>(i) - 0.5;
    }
    curve.m_cvData.to_polar_db();
    return curve;
}

// Distinct levels let each output be matched to its own input; the insertion order here is the
// order the second test expects back.
speaker_curves balanced() {
    speaker_curves out;
    out.insert_or_assign(s::front_left(), balanced_at(70.0));
    out.insert_or_assign(s::front_right(), balanced_at(71.0));
    out.insert_or_assign(s::center(), balanced_at(72.0));
    out.insert_or_assign(s::subwoofer(), balanced_at(80.0));
    return out;
}

/// |H| of the analogue second-order Butterworth high-pass at fx, taken at f.
double analogue_highpass_db(double f, double fx) { return -10.0 * std::log10(1.0 + std::pow(fx / f, 4.0)); }

// Walks b's entries in step with a's, so both maps must list the same speakers in the same order.
// Values are compared exactly, with no tolerance.
void expect_same_curves(const speaker_curves& a, const speaker_curves& b) {
    ASSERT_EQ(a.size(), b.size());
    auto other = b.begin();
    for (const auto& [spkr, curve] : a) {
        EXPECT_EQ(spkr, other->first);
        EXPECT_EQ(curve.m_Text, other->second.m_Text);
        EXPECT_EQ(curve.m_ivIndex.values, other->second.m_ivIndex.values);
        EXPECT_EQ(curve.m_cvData.RealVect, other->second.m_cvData.RealVect);
        EXPECT_EQ(curve.m_cvData.ImagVect, other->second.m_cvData.ImagVect);
        ++other;
    }
}

}  // namespace

TEST(make_bass_managed, crosses_a_speaker_over_with_a_butterworth_high_pass_flat_at_the_top) {
    three_rate_environment env;
    const speaker_curves in = balanced();
    const speaker_curves out = make_bass_managed(env.args())(in, shaped_customization(), levels, profile());

    const CCurve& front = out.at(s::front_left());
    const CCurve& before = in.at(s::front_left());
    ASSERT_EQ(front.size(), before.size());
    EXPECT_EQ(front.m_cvData.format, vyk::cv_polar_db);
    // The impulse-invariant Butterworth pair normalised at fs / 2 follows the
    // analogue high-pass |H|^2 = 1 / (1 + (fx / f)^4) to within 1e-6 dB over
    // the whole band: about -3 dB at 80 Hz, 12 dB per octave below, 0 dB at
    // the top.
    for (std::size_t i = 0; i < front.size(); ++i) {
        const double f = front.m_ivIndex.values[i];
        const double change = front.m_cvData.RealVect[i] - before.m_cvData.RealVect[i];
        // The input's phase ramp is not carried over: the crossed-over front has a phase of
        // exactly 0.
        EXPECT_EQ(front.m_cvData.ImagVect[i], 0.0) << f;
        // At f = 80 the formula gives -10 log10(2), about -3.01 dB. At 40 Hz, (80 / 40)^4 = 16
        // gives -10 log10(17), about -12.30 dB. Near 20 kHz the change is about 0.
        EXPECT_NEAR(change, analogue_highpass_db(f, 80.0), 1e-6) << f;
    }
    // Exactly 0 dB at fs / 2.
    vyk::CCurve nyquist(1, 0, vyk::cv_polar, nullptr, nullptr, std::vector<double>{24000.0}.data());
    nyquist.m_cvData.RealVect = {1.0};
    const vyk::full_speaker_customization_info full{{}, crossed_over(80), c::fronts()};
    // The high-pass is called directly here, so the normalisation point is checked to 1e-12 rather
    // than the 1e-6 used across the band.
    EXPECT_NEAR(vyk::calculations::apply_bass_management_highpass(nyquist, full, 48000.0).m_cvData.RealVect[0], 0.0,
                1e-12);
}

TEST(make_bass_managed, keeps_a_full_range_speaker_and_raises_a_subwoofer_by_the_room_gain) {
    three_rate_environment env;
    const speaker_curves in = balanced();
    const speaker_curves out = make_bass_managed(env.args())(in, shaped_customization(), levels, profile());

    ASSERT_EQ(out.size(), 4u);
    // The same order balanced() inserted the speakers in.
    const std::vector<const vyk::speaker*> expected_order{s::front_left(), s::front_right(), s::center(),
                                                          s::subwoofer()};
    auto expected = expected_order.begin();
    for (const auto& entry : out) {
        EXPECT_EQ(entry.first, *expected++);
    }
    const CCurve& centre = out.at(s::center());
    const CCurve& sub = out.at(s::subwoofer());
    for (std::size_t i = 0; i < centre.size(); ++i) {
        // The centers (order 3 at 40 Hz) are left as they came, in both level and phase.
        EXPECT_NEAR(centre.m_cvData.RealVect[i], in.at(s::center()).m_cvData.RealVect[i], 1e-12);
        EXPECT_NEAR(centre.m_cvData.ImagVect[i], in.at(s::center()).m_cvData.ImagVect[i], 1e-12);
        // Exactly the room gain of 4 dB. The deep bass boost and tilt of the same room curve leave
        // no trace here.
        EXPECT_NEAR(sub.m_cvData.RealVect[i], in.at(s::subwoofer()).m_cvData.RealVect[i] + 4.0, 1e-12);
        EXPECT_NEAR(sub.m_cvData.ImagVect[i], in.at(s::subwoofer()).m_cvData.ImagVect[i], 1e-12);
    }
}

TEST(make_targets, asks_the_detector_for_each_speakers_target_named_after_its_combination) {
    three_rate_environment env;
    const speaker_curves in = balanced();
    const customization_info cust = shaped_customization();
    const speaker_curves out = make_targets(env.args())(in, cust, levels, profile());

    // The reference targets are computed independently at 48000 Hz with the same room curve and
    // the 73.5 dB target level.
    const vyk::AutoDetector detector(48000.0);
    const vyk::room_curve_t room = cust.room_curve;
    struct row {
        const vyk::speaker* spkr;
        const char* name;
        CCurve expected;
    };
    for (const auto& r : {
             // Both fronts share the fronts' info and name. The center uses the centers' info, and
             // the subwoofer goes through SubwooferTarget with the subwoofers' info.
             row{s::front_left(), "Fronts Target", detector.SpeakerTarget(in.at(s::front_left()), crossed_over(80),
                                                                           73.5, room)},
             row{s::front_right(), "Fronts Target", detector.SpeakerTarget(in.at(s::front_right()), crossed_over(80),
                                                                            73.5, room)},
             row{s::center(), "Centers Target", detector.SpeakerTarget(in.at(s::center()), full_range(40, 3), 73.5,
                                                                        room)},
             row{s::subwoofer(), "Subwoofers Target",
                 detector.SubwooferTarget(in.at(s::subwoofer()),
                                          cust.subwoofer_combination_infos.at(c::subwoofers()), 73.5, room)},
         }) {
        const CCurve& target = out.at(r.spkr);
        EXPECT_EQ(target.m_Text, r.name);
        EXPECT_EQ(target.m_ivIndex.values, r.expected.m_ivIndex.values) << r.name;
        // Only the grid and real parts are compared, exactly; the imaginary parts are not checked.
        EXPECT_EQ(target.m_cvData.RealVect, r.expected.m_cvData.RealVect) << r.name;
    }
}

TEST(make_targets, a_speaker_whose_combination_has_no_info_makes_the_whole_step_throw) {
    three_rate_environment env;
    customization_info cust = shaped_customization();
    // With the centers' info gone, both steps throw for the whole call rather than skipping the
    // center.
    cust.speaker_combination_infos.erase_if([](const auto& e) { return e.first == c::centers(); });
    EXPECT_THROW(make_targets(env.args())(balanced(), cust, levels, profile()), std::out_of_range);
    EXPECT_THROW(make_bass_managed(env.args())(balanced(), cust, levels, profile()), std::out_of_range);
    cust = shaped_customization();
    // Without subwoofer info, bass management throws too, because the subwoofer's crossover cannot
    // be found.
    cust.subwoofer_combination_infos.clear();
    EXPECT_THROW(make_bass_managed(env.args())(balanced(), cust, levels, profile()), std::out_of_range);
}

TEST(make_bass_managed_all_profiles, computes_every_profile_and_needs_its_levels_and_customization) {
    namespace p = vyk::speaker_profiles;
    three_rate_environment env;
    vyk::calculations::profile_curves_t curves;
    // profile_3 is added to the curves first, while the customizations and levels list profile_1
    // first.
    curves.insert_or_assign(p::profile_3(), balanced());
    curves.insert_or_assign(p::profile_1(), balanced());
    vyk::calculations::profile_customizations_t customizations;
    customizations.insert_or_assign(p::profile_1(), shaped_customization());
    customizations.insert_or_assign(p::profile_3(), shaped_customization());
    vyk::calculations::profile_levels_t all_levels;
    all_levels.insert_or_assign(p::profile_1(), levels);
    all_levels.insert_or_assign(p::profile_3(), levels);

    const auto managed = vyk::calculations::make_bass_managed_all_profiles(env.args(), curves, customizations, all_levels);
    const auto targets = vyk::calculations::make_targets_all_profiles(env.args(), curves, customizations, all_levels);
    ASSERT_EQ(managed.size(), 2u);
    // The result follows the curves' order, since only there does profile_3 come first.
    EXPECT_EQ(managed.begin()->first, p::profile_3());
    expect_same_curves(
        managed.at(p::profile_1()),
        make_bass_managed(env.args())(curves.at(p::profile_1()), shaped_customization(), levels, profile()));
    // The single step gets profile_1 even when compared with profile_3's targets, so these curves
    // do not depend on that argument.
    expect_same_curves(targets.at(p::profile_3()),
                       make_targets(env.args())(curves.at(p::profile_3()), shaped_customization(), levels, profile()));

    // A profile that has curves but no customization makes the whole all-profile call throw.
    customizations.erase_if([](const auto& e) { return e.first == p::profile_3(); });
    EXPECT_THROW(vyk::calculations::make_targets_all_profiles(env.args(), curves, customizations, all_levels),
                 std::out_of_range);
    customizations.insert_or_assign(p::profile_3(), shaped_customization());
    // Likewise a profile with no levels, here for the bass-managed form.
    all_levels.erase_if([](const auto& e) { return e.first == p::profile_1(); });
    EXPECT_THROW(vyk::calculations::make_bass_managed_all_profiles(env.args(), curves, customizations, all_levels),
                 std::out_of_range);
}
