// Opening a project read from a file: the record is tied to its device's
// profile and rebuilt up to each speaker profile's progress, over the real
// calculation chain with a q4 processor's configuration of a few speakers,
// short curves and a device that designs two sections at one rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/bass_management.h"
#include "calculation/combine_positions.h"
#include "calculation/customization_detection.h"
#include "calculation/profile_mapping.h"
#include "calculation/speaker_levels.h"
#include "calculation/synthetic_room.h"
#include "device/context_fixture.h"
#include "device/profile_catalog.h"
#include "device/profile_fixture.h"
#include "file_management/profile_shorthands.h"
#include "file_management/project_record.h"
#include "model/sampling_frequency.h"
#include "pals/common/logger.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_measurement_context.h"
#include "runtime/worker_threadpool.h"

using namespace vyk;
using vyk::testing::p1;
using vyk::testing::p2;
using vyk::testing::pos;

namespace {

// The demo processor's model type.
constexpr int processor_type = 3;

// A q4 processor that designs two sections at 48 kHz only, so that the
// calculation of a finished profile stays short.
const vyk::testing::fixture_profile& processor() {
    // Registered for the rest of the process, like the program's profiles.
    static const vyk::testing::fixture_profile* device = [] {
        // Starts from the parameters of the q4 profile whose model type is processor_type. If
        // several match, the last one wins; if none matches, the fixture's defaults stay.
        auto* d = new vyk::testing::fixture_profile(1, "KVR-O1", "Opening Processor");
        for (const auto* p : q4_profiles()) {
            const auto* q4 = dynamic_cast<const kvr_q4_base*>(p);
            if (q4 && q4->model_type() == processor_type) d->parameters = q4->dsp_parameters();
        }
        d->parameters.sampling_frequencies = {sampling_frequencies::khz_48()};
        d->parameters.filter_count = 2;
        return d;
    }();
    return *device;
}

// Fronts and one subwoofer, measured at one position, in Profile 1 and,
// when asked, Profile 2 as well.
std::unique_ptr<q4_priv::kvr_q4_measurement_context> small_configuration(bool two_profiles) {
    // Every profile entry gets one position, and every profile except P1, and P2 when two_profiles
    // is set, is disabled.
    auto context = std::make_unique<q4_priv::kvr_q4_measurement_context>(processor_type);
    for (auto& entry : context->configuration().profiles) {
        entry.num_pos = 1;
        entry.enabled = entry.profile == p1() || (two_profiles && entry.profile == p2());
    }
    return context;
}

// 11.7 Hz bins up to 22 kHz: short, yet enough for the bass detection.
constexpr synthetic_room::bins short_bins{48000.0 / 4096.0, 1, 1900};

// Collects the profile's speakers in the order they first appear in the plan, without repeats, and
// makes synthetic curves for them on short_bins.
calculations::speaker_measurements measured(const std::vector<measurement_info>& plan,
                                            const speaker_profile* profile) {
    std::vector<const speaker*> speakers;
    for (const auto& m : plan) {
        if (m.profile == profile && std::find(speakers.begin(), speakers.end(), m.spkr) == speakers.end()) {
            speakers.push_back(m.spkr);
        }
    }
    return synthetic_room::measurements(speakers, 1, short_bins);
}

// Gives 3.0, 3.4, 3.8 ms and so on in the measurements' iteration order, so each speaker gets a
// different delay.
speaker_delays delays_of(const calculations::speaker_measurements& m) {
    speaker_delays out;
    double delay = 3.0;
    for (const auto& [spkr, curves] : m) {
        (void)curves;
        out.insert_or_assign(spkr, delay);
        delay += 0.4;
    }
    return out;
}

// Fixture that owns a thread pool and a logger for the calculation chain. The catalog holding the
// test processor is installed once for the whole suite.
class opening : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static, so the catalog given to install_profile_catalog lives for the rest of the
        // process.
        static const profile_catalog catalog{{&processor()}, {}, {}};
        install_profile_catalog(catalog);
    }

    // Calculator arguments made from the test processor's parameters and the file's own
    // measurement context, which is null once a test resets it.
    calculations::calculator_base_args args(const file& f) {
        return {&pool, &log, &processor().dsp_parameters(), f.measurement_metadata.context.get()};
    }

    // A project as the wizard saves it with every profile at `progress`: the
    // measurements and delays, the default mapping, and the levels and
    // targets the wizard would have chosen by then.
    file saved_project(progress_t progress, bool two_profiles = false) {
        file f;
        f.measurement_metadata.model_name = std::string(processor().model_code());
        f.measurement_metadata.set_context(small_configuration(two_profiles), 1);
        f.measure_delays_ms = true;
        f.distance_units = distance_units::metric;
        // The profiles from initial_profile_progress each get synthetic measurements, delays and
        // the requested progress.
        for (const auto& [profile, initial] : f.measurement_metadata.initial_profile_progress()) {
            (void)initial;
            f.measurements.insert_or_assign(profile, measured(f.measurement_metadata.context->measurements(), profile));
            f.delays_ms.insert_or_assign(profile, delays_of(f.measurements.at(profile)));
            f.profile_progress.insert_or_assign(profile, progress);
        }
        // Each later stage needs the one before, following progress order. A mapping is made from
        // customizing_enables on, levels from customizing_levels on, and detected target
        // customizations from customizing_targets on.
        if (progress >= progress_t::customizing_enables) {
            f.speaker_mapping = calculations::make_speaker_mapping(args(f), f.measurements);
        }
        if (progress >= progress_t::customizing_levels) {
            for (const auto& [profile, m] : f.measurements) {
                auto curves = calculations::combine_all(args(f))(m, profile);
                f.levels.insert_or_assign(profile, calculations::compute_levels(args(f), curves, profile));
                if (progress >= progress_t::customizing_targets) {
                    const auto balanced = calculations::balance_all(args(f))(curves, f.levels.at(profile), profile);
                    f.target_customizations_map.insert_or_assign(
                        profile, calculations::auto_detect_with_existing(args(f), nullptr, balanced,
                                                                         f.levels.at(profile).reference_level, profile));
                }
            }
        }
        return f;
    }

    worker_threadpool pool{worker_threadpool_config{4, std::chrono::seconds(30)}};
    logger_handle log{"opening_test"};
};

// The same points and values for every speaker, in any order.
bool same_values_per_speaker(const speaker_curves& a, const speaker_curves& b) {
    // Matches curves by speaker key, so entry order does not matter. Curve names and formats are
    // not compared.
    if (a.size() != b.size()) return false;
    for (const auto& [spkr, curve] : a) {
        const CCurve* other = b.find(spkr);
        if (!other || curve.m_ivIndex.values != other->m_ivIndex.values ||
            curve.m_cvData.RealVect != other->m_cvData.RealVect ||
            curve.m_cvData.ImagVect != other->m_cvData.ImagVect) {
            return false;
        }
    }
    return true;
}

// Which derived containers hold an entry for a profile.
std::vector<std::string> derived_for(const file& f, const speaker_profile* p) {
    // Names are added in a fixed order, so the expected lists give them in that same order.
    std::vector<std::string> out;
    const auto add = [&](const char* name, bool present) {
        if (present) out.emplace_back(name);
    };
    add("combined", f.combined_curves.contains(p));
    add("profile", f.profile_curves.contains(p));
    add("delays", f.profile_delays.contains(p));
    add("balanced", f.balanced_curves.contains(p));
    add("distances", f.speaker_distances.contains(p));
    add("bass_managed", f.bass_managed_curves.contains(p));
    add("targets", f.target_curves.contains(p));
    add("optimisation", f.optimisation_results.contains(p));
    add("filters", f.filter_sets.contains(p));
    add("filter_response", f.filter_response_curves.contains(p));
    add("results", f.result_curves.contains(p));
    return out;
}

using names = std::vector<std::string>;

struct progress_case {
    progress_t saved;
    progress_t after;
    names derived;
};

// Lets gtest print a failing parameter as its saved progress number.
void PrintTo(const progress_case& c, std::ostream* os) { *os << "saved at " << static_cast<int>(c.saved); }

class opening_at_progress : public opening, public ::testing::WithParamInterface<progress_case> {};

}  // namespace

TEST_F(opening, an_unknown_model_is_refused_and_nothing_changes) {
    file f = saved_project(progress_t::customizing_targets);
    f.measurement_metadata.model_name = "KVR-NONE";
    // A successful open would snap 31.9 to 32.5, so an unchanged value shows that snapping did not
    // run.
    f.target_customizations_map.at(p1()).speaker_combination_infos.begin()->second.low_pass_q = 31.9;
    const file before = f;

    // An unknown model returns false and leaves the record as read: no parameters, no current
    // profile and nothing derived.
    EXPECT_FALSE(f.prepare_opened_file(pool, log));

    EXPECT_EQ(f.dsp_parameters, nullptr);
    EXPECT_EQ(f.target_customizations_map, before.target_customizations_map) << "not snapped";
    EXPECT_EQ(f.profile_progress, before.profile_progress);
    EXPECT_EQ(f.speaker_mapping, before.speaker_mapping);
    EXPECT_EQ(f.current_profile, nullptr);
    EXPECT_TRUE(derived_for(f, p1()).empty());
}

TEST_F(opening, a_project_without_configuration_is_usable_and_has_no_progress) {
    file f = saved_project(progress_t::customizing_targets);
    // Without a context the record still opens with the processor's parameters, but nothing is
    // there to derive progress from.
    f.measurement_metadata.context.reset();
    f.target_customizations_map.at(p1()).speaker_combination_infos.begin()->second.low_pass_q = 31.9;

    EXPECT_TRUE(f.prepare_opened_file(pool, log));

    EXPECT_EQ(f.dsp_parameters, &processor().dsp_parameters());
    EXPECT_TRUE(f.profile_progress.empty());
    EXPECT_EQ(f.min_profile_progress(), 0) << "the screen asks to resume measuring";
    EXPECT_EQ(f.target_customizations_map.at(p1()).speaker_combination_infos.begin()->second.low_pass_q, 31.9)
        << "nothing to snap against";
    EXPECT_TRUE(derived_for(f, p1()).empty());
}

TEST_F(opening, incomplete_measurements_put_their_profile_back_to_measuring_and_build_nothing_further) {
    file f = saved_project(progress_t::customizing_levels, true);
    auto& second = f.measurements.at(p2());
    const speaker* dropped = second.begin()->first;
    // P2 loses position 1 of one speaker, which makes its measurements incomplete.
    second.at(dropped).erase_if([](const auto& e) { return e.first == pos(1); });

    EXPECT_TRUE(f.prepare_opened_file(pool, log));

    EXPECT_EQ(f.profile_progress,
              (dictionary<const speaker_profile*, progress_t>{{p1(), progress_t::customizing_levels},
                                                               {p2(), progress_t::measuring}}));
    // The profile sent back to measuring becomes the current one.
    EXPECT_EQ(f.current_profile, p2());
    EXPECT_LT(f.min_profile_progress(), 2) << "the screen asks to resume measuring";
    // While P2 must be measured again, P1 keeps its customizing_levels progress but gets only
    // combined curves, three of them for the fronts and the subwoofer.
    EXPECT_EQ(derived_for(f, p1()), names{"combined"});
    EXPECT_TRUE(derived_for(f, p2()).empty());
    EXPECT_EQ(f.combined_curves.at(p1()).size(), 3u);
}

TEST_F(opening, a_missing_delay_counts_as_incomplete_only_when_delays_are_measured) {
    file f = saved_project(progress_t::customizing_enables);
    // Only the subwoofer's delay remains.
    f.delays_ms.at(p1()).erase_if([](const auto& e) { return !e.first->is_subwoofer(); });
    file without_delays = f;
    without_delays.measure_delays_ms = false;

    EXPECT_TRUE(f.prepare_opened_file(pool, log));
    EXPECT_EQ(f.profile_progress.at(p1()), progress_t::measuring);

    EXPECT_TRUE(without_delays.prepare_opened_file(pool, log));
    // Without measured delays the gap is ignored. P1 stays at customizing_enables and gets
    // combined and profile curves but no profile delays.
    EXPECT_EQ(without_delays.profile_progress.at(p1()), progress_t::customizing_enables);
    EXPECT_EQ(derived_for(without_delays, p1()), (names{"combined", "profile"}));
}

TEST_F(opening, measurements_without_any_profile_in_use_are_unusable) {
    file f = saved_project(progress_t::customizing_enables);
    for (auto& [profile, enabled] : f.speaker_mapping.profile_enables) {
        (void)profile;
        // With every profile disabled, no profile can go on, so opening fails and no progress is
        // kept.
        enabled = false;
    }
    EXPECT_FALSE(f.prepare_opened_file(pool, log));
    EXPECT_TRUE(f.profile_progress.empty());
}

TEST_F(opening, a_failure_inside_counts_as_unusable_and_keeps_what_was_built) {
    file f = saved_project(progress_t::customizing_levels);
    // With all levels removed, the rebuild fails after the curves and delays are built, and those
    // stay in the record.
    f.levels.erase_if([](const auto&) { return true; });

    EXPECT_FALSE(f.prepare_opened_file(pool, log));
    EXPECT_EQ(derived_for(f, p1()), (names{"combined", "profile", "delays"}));
}

TEST_F(opening, a_file_saved_before_any_mapping_gets_the_default_one) {
    file f = saved_project(progress_t::customizing_mappings);
    // Saved at customizing_mappings, the project has no mapping, because saved_project only makes
    // one from customizing_enables on.
    ASSERT_TRUE(f.speaker_mapping.profile_enables.empty());

    EXPECT_TRUE(f.prepare_opened_file(pool, log));
    EXPECT_EQ(f.speaker_mapping, calculations::make_speaker_mapping(args(f), f.measurements));
}

TEST_F(opening, without_measured_delays_no_delays_or_distances_are_built) {
    file f = saved_project(progress_t::customizing_levels);
    f.measure_delays_ms = false;

    EXPECT_TRUE(f.prepare_opened_file(pool, log));
    // No profile delays or distances are built, yet balanced curves still are.
    EXPECT_EQ(derived_for(f, p1()), (names{"combined", "profile", "balanced"}));
    EXPECT_TRUE(f.profile_delays.empty());
    EXPECT_TRUE(f.speaker_distances.empty());
}

TEST_P(opening_at_progress, builds_the_derived_containers_up_to_the_saved_progress) {
    const progress_case& c = GetParam();
    file f = saved_project(c.saved);

    ASSERT_TRUE(f.prepare_opened_file(pool, log));

    EXPECT_EQ(f.dsp_parameters, &processor().dsp_parameters());
    // customizing_mappings opens as customizing_enables. Every other saved value is kept.
    EXPECT_EQ(f.profile_progress, (dictionary<const speaker_profile*, progress_t>{{p1(), c.after}}));
    EXPECT_EQ(f.current_profile, p1());
    EXPECT_EQ(derived_for(f, p1()), c.derived);
    if (f.target_curves.contains(p1())) {
        // Opened targets come from the bass-managed curves until the profile's
        // calculation remakes them from the balanced ones. (Today's targets
        // read only the frequency axis, which bass management keeps, so the
        // two sources give the same curves.)
        const auto& made_from = c.after == progress_t::done ? f.balanced_curves : f.bass_managed_curves;
        EXPECT_TRUE(same_values_per_speaker(f.target_curves.at(p1()),
                                            calculations::make_targets(args(f))(made_from.at(p1()),
                                                                                f.target_customizations_map.at(p1()),
                                                                                f.levels.at(p1()), p1())));
    }
}

// The derived list grows with the saved progress. Combined, profile and delays come up to the
// speaker selection, balanced and distances come with levels, bass-managed and targets come with
// the target step, and the optimisation, filters and results come only with done.
INSTANTIATE_TEST_SUITE_P(
    every_value, opening_at_progress,
    ::testing::Values(
        progress_case{progress_t::customizing_mappings, progress_t::customizing_enables,
                      {"combined", "profile", "delays"}},
        progress_case{progress_t::customizing_enables, progress_t::customizing_enables,
                      {"combined", "profile", "delays"}},
        progress_case{progress_t::customizing_levels, progress_t::customizing_levels,
                      {"combined", "profile", "delays", "balanced", "distances"}},
        progress_case{progress_t::customizing_targets, progress_t::customizing_targets,
                      {"combined", "profile", "delays", "balanced", "distances", "bass_managed", "targets"}},
        progress_case{progress_t::calculate, progress_t::calculate,
                      {"combined", "profile", "delays", "balanced", "distances", "bass_managed", "targets"}},
        progress_case{progress_t::done,
                      progress_t::done,
                      {"combined", "profile", "delays", "balanced", "distances", "bass_managed", "targets",
                       "optimisation", "filters", "filter_response", "results"}}),
    [](const auto& info) { return "saved_at_" + std::to_string(static_cast<int>(info.param.saved)); });

namespace {

// Offers 80 and 90 Hz to crossovers and 40 to 60 Hz to full-range roll-offs.
class snapping_context : public vyk::testing::plan_context {
public:
    // Returns the same option set for every profile and combination.
    const crossover_option_set& crossover_options(const speaker_profile*, const speaker_combination*) const override {
        return options;
    }
    crossover_option_set options{0, {80, 90}, {40, 50, 60}};
};

// A file holding only the snapping context and P1's customization, which is all
// snap_customizations reads here.
file with_customization(const customization_info& c) {
    file f;
    f.measurement_metadata.set_context(std::make_unique<snapping_context>(), 0);
    f.target_customizations_map.insert_or_assign(p1(), c);
    return f;
}

speaker_info_t speaker_with(freq_t fx, int order, double q) {
    speaker_info_t info;
    info.fx = fx;
    info.high_pass_order_ordinal = speaker_info_t::order_t{order};
    info.low_pass_q = q;
    return info;
}

}  // namespace

TEST(snap_customizations, low_pass_q_takes_the_nearest_table_value_the_lower_one_at_halfway) {
    // The cases show that the table's ends clamp (40 → 32.5, 0.3 → 0.5), that values already in
    // the table stay, and that 31.25, halfway between 30.0 and 32.5, takes the lower 30.0.
    const struct {
        double saved, snapped;
    } cases[] = {{31.9, 32.5}, {30.1, 30.0}, {40.0, 32.5}, {0.3, 0.5},   {14.0, 14.0},
                 {32.5, 32.5}, {0.5, 0.5},   {31.25, 30.0}, {7.0, 7.18}};
    for (const auto& c : cases) {
        customization_info info;
        info.speaker_combination_infos.insert_or_assign(speaker_combinations::fronts(), speaker_with(80, 0, c.saved));
        file f = with_customization(info);
        f.snap_customizations();
        EXPECT_EQ(f.target_customizations_map.at(p1()).speaker_combination_infos.at(speaker_combinations::fronts())
                      .low_pass_q,
                  c.snapped)
            << c.saved;
    }
}

TEST(snap_customizations, crossovers_take_the_nearest_offered_frequency_the_lower_one_at_halfway) {
    namespace c = speaker_combinations;
    // Each row gives one saved frequency to fronts (order 0), centers (order 2) and subwoofers
    // (order 2). 85 and 45 sit halfway and take 80 and 40, while 20 clamps up to 80 or 40.
    const struct {
        freq_t saved, subwoofer, crossed_over, full_range;
    } cases[] = {
        // Crossovers from {80, 90}, full-range roll-offs from {40, 50, 60}.
        {83, 80, 80, 60}, {86, 90, 90, 60}, {85, 80, 80, 60}, {20, 80, 80, 40},
        {95, 90, 90, 60}, {90, 90, 90, 60}, {45, 80, 80, 40}, {56, 80, 80, 60},
    };
    for (const auto& k : cases) {
        customization_info info;
        info.speaker_combination_infos.insert_or_assign(c::fronts(), speaker_with(k.saved, 0, 30.0));
        info.speaker_combination_infos.insert_or_assign(c::centers(), speaker_with(k.saved, 2, 30.0));
        subwoofer_info_t sub;
        sub.fx = k.saved;
        sub.high_pass_order_ordinal = subwoofer_info_t::order_t{2};
        info.subwoofer_combination_infos.insert_or_assign(c::subwoofers(), sub);
        file f = with_customization(info);
        f.snap_customizations();
        const auto& out = f.target_customizations_map.at(p1());
        EXPECT_EQ(out.subwoofer_combination_infos.at(c::subwoofers()).fx, k.subwoofer) << k.saved;
        EXPECT_EQ(out.speaker_combination_infos.at(c::fronts()).fx, k.crossed_over) << k.saved;
        EXPECT_EQ(out.speaker_combination_infos.at(c::centers()).fx, k.full_range) << k.saved;
    }
}

TEST(snap_customizations, leaves_values_alone_without_a_configuration_or_an_offered_list) {
    customization_info info;
    info.speaker_combination_infos.insert_or_assign(speaker_combinations::fronts(), speaker_with(83, 2, 31.9));
    file without_context = with_customization(info);
    without_context.measurement_metadata.context.reset();
    without_context.snap_customizations();
    // Without a context the customization stays exactly as saved.
    EXPECT_EQ(without_context.target_customizations_map.at(p1()), info);

    file empty_list = with_customization(info);
    // With this list cleared, fx 83 has nothing to snap to, yet the Q table still moves 31.9 to
    // 32.5.
    static_cast<snapping_context&>(*empty_list.measurement_metadata.context).options.extra_values.clear();
    empty_list.snap_customizations();
    const auto& out = empty_list.target_customizations_map.at(p1()).speaker_combination_infos.at(
        speaker_combinations::fronts());
    EXPECT_EQ(out.fx, 83u) << "nothing offered to snap to";
    EXPECT_EQ(out.low_pass_q, 32.5);
}
