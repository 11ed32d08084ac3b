/*
 * Designs a correction filter for each speaker of one profile, then reports how much the filters
 * reduce the error. optimize fills one payload per balanced curve, posts each one to the thread
 * pool as an optimize_speaker call, and gathers the results into filter sets, correction curves
 * and an RMS error over the profile. Each optimize_speaker builds a target curve and a measured
 * curve for its speaker or subwoofer, derives the correction band and shaping options, and asks
 * design for the filter. design goes through a design_cache when one is given. Inputs that match
 * bit for bit are then designed once by one thread, and every other caller waits for that result.
 */
#include "calculation/correction_optimisation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "calculation/auto_detector.h"
#include "calculation/bass_management.h"
#include "calculation/cdsp_engine.h"
#include "model/sampling_frequency.h"
#include "pals/common/logger.h"
#include "runtime/math_constants.h"

namespace vyk::calculations {
namespace {

constexpr double quarter_octave_down = 0.8408964152537146;  // 2^(-1/4)
constexpr double lowest_full_range_edge = 15.0;
constexpr double lowest_subwoofer_edge = 12.613446228805719;  // 15 Hz a quarter octave down
constexpr double lowest_subwoofer_top = 226.27416997969522;   // 160 Hz half an octave up
// A natural roll-off of order k is corrected from fx / (a - (k - 1) b): fx / sqrt 2 at k = 3.
constexpr double rolloff_edge_base = 1.526716786;
// Worked through: at ordinal 3 the divisor is 1.526716786 - 2 × 0.056251612 = 1.414213562. At
// ordinal 2 it is 1.470465174, so fx = 100 gives a low edge of 68 Hz.
constexpr double rolloff_edge_step = 0.056251612;

// Reads the enum ordinal as a plain integer. correction_band and correction_design_options both
// branch on it: 0 and 1 are special cases, and 2 and above select the roll-off formula.
std::int32_t order_of(const speaker_info_t& info) { return static_cast<std::int32_t>(info.high_pass_order_ordinal); }

double rounded(double f) { return std::trunc(f + 0.5); }

using options_t = CDSPEngine::design_options;

// Runs one full design on a fresh engine at rate fs. DesignCorrection works over [band.first,
// band.second] and fills errors[0] and errors[1], which become the before and after errors.
// ArrangeBiquads runs before GetFilter, so the filter that is read out is the arranged one. The
// result's spkr stays null.
optimize_speaker::result make_design(std::uint64_t sections, const CCurve& target, const CCurve& measured,
                                     std::pair<double, double> band, options_t options, double fs) {
    CDSPEngine engine(fs);
    engine.SetBiquadCount(sections);
    engine.m_Target = target;
    std::array<double, 2> errors{};
    engine.DesignCorrection(errors, measured, band.first, band.second, options);
    engine.ArrangeBiquads();
    optimize_speaker::result out;
    engine.GetFilter(out.filter);
    // Moved out rather than copied, because the engine is discarded on return.
    out.correction = std::move(engine.m_Correction);
    out.error_before = errors[0];
    out.error_after = errors[1];
    return out;
}

/// The design through the calculation's cache, when there is one.
optimize_speaker::result design(design_cache* designs, std::uint64_t sections, const CCurve& target,
                                const CCurve& measured, std::pair<double, double> band, options_t options, double fs) {
    // Without a cache, every call designs afresh.
    if (designs == nullptr) {
        return make_design(sections, target, measured, band, options, fs);
    }
    // The key points at the caller's curves only for the lookup; the cache copies them when it
    // adds an entry. The lambda captures by reference, which is sound because get runs it before
    // returning.
    return designs->get({&target, &measured, band, options, sections, fs},
                        [&] { return make_design(sections, target, measured, band, options, fs); });
}

// Compares exact bits, so NaNs with equal bits match and 0.0 differs from -0.0. A cached design is
// therefore reused only for identical inputs. memcmp is skipped for empty vectors, whose data()
// may be null.
bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// Two curves match only when their index domain, data format, text, index values, and both real
// and imaginary parts are identical.
bool same_bits(const CCurve& a, const CCurve& b) {
    return a.m_ivIndex.domain == b.m_ivIndex.domain && a.m_cvData.format == b.m_cvData.format &&
           a.m_Text == b.m_Text && same_bits(a.m_ivIndex.values, b.m_ivIndex.values) &&
           same_bits(a.m_cvData.RealVect, b.m_cvData.RealVect) && same_bits(a.m_cvData.ImagVect, b.m_cvData.ImagVect);
}

// bit_cast compares representations, so -0.0 and 0.0 count as different and a NaN equals itself.
bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

/// Posts one design per speaker and keeps the payloads alive until they ran.
class design_fan_out : public calculator_base {
public:
    using calculator_base::calculator_base;

    template <class Payload>
    void post(worker_threadpool_waiter<optimize_speaker::result>& waiter, const Payload& payload) {
        // The payload is passed by reference, so it must stay alive and in place until the waiter
        // has collected every result.
        chain_on<optimize_speaker>(waiter, std::cref(payload));
    }
};

}  // namespace

/// One design: its inputs (the curves copied) and its result, made or to come.
struct design_cache::state {
    // Owns copies of its curves, so callers may free or change their own curves after get returns
    // without spoiling later lookups.
    struct entry {
        CCurve target;
        CCurve measured;
        inputs key;  // its curves point at the two above
        // Shared, so every caller with the same key waits on the one future that the making thread
        // fulfils.
        std::shared_future<optimize_speaker::result> result;

        // Options and section count compare with ==, while the doubles and curves compare by bits.
        // A band edge that differs only in its last bit therefore makes a new design.
        bool matches(const inputs& other) const {
            return same_bits(key.band.first, other.band.first) && same_bits(key.band.second, other.band.second) &&
                   key.options == other.options && key.sections == other.sections && same_bits(key.fs, other.fs) &&
                   same_bits(target, *other.target) && same_bits(measured, *other.measured);
        }
    };

    mutable std::mutex mutex;
    // Each entry is held by unique_ptr, so its address, and with it key's pointers into its own
    // curves, stays fixed when the vector grows. Entries are never removed.
    std::vector<std::unique_ptr<entry>> entries;
};

design_cache::design_cache() : state_(std::make_unique<state>()) {}

design_cache::~design_cache() = default;

// The first caller for a key lists an entry holding an unfulfilled future, then runs make outside
// the lock. Later callers with the same key find that entry and block in result.get until the
// future is fulfilled. The mutex covers only the scan and the insertion, so unrelated designs run
// in parallel.
optimize_speaker::result design_cache::get(const inputs& key, const std::function<optimize_speaker::result()>& make) {
    std::shared_future<optimize_speaker::result> result;
    std::promise<optimize_speaker::result> promise;
    bool mine = false;
    {
        const std::lock_guard lock(state_->mutex);
        // Linear scan; the first match wins.
        for (const auto& e : state_->entries) {
            if (e->matches(key)) {
                result = e->result;
                break;
            }
        }
        if (!result.valid()) {
            // Built whole before it is listed: a copy that throws leaves no
            // half-made entry behind.
            auto e = std::make_unique<state::entry>();
            e->target = *key.target;
            e->measured = *key.measured;
            e->key = key;
            e->key.target = &e->target;
            e->key.measured = &e->measured;
            // The future is attached before the entry is listed, so a thread that finds the entry
            // always gets a valid future.
            e->result = promise.get_future().share();
            result = e->result;
            state_->entries.push_back(std::move(e));
            mine = true;
        }
    }
    // A thread that found an existing entry leaves its own promise untouched, and that promise is
    // destroyed without its future ever being taken.
    if (mine) {
        try {
            promise.set_value(make());
        } catch (...) {
            // The exception is stored in the entry, so this caller and every later caller with the
            // same key rethrow it from get. The failed design is not made again.
            promise.set_exception(std::current_exception());
        }
    }
    // Blocks until the value or exception is set; each caller returns its own copy of the shared
    // result.
    return result.get();
}

// Counts entries, which includes designs still running and designs that failed.
std::size_t design_cache::designs_made() const {
    const std::lock_guard lock(state_->mutex);
    return state_->entries.size();
}

// Example: ordinal 0 with fx = 80 starts at rounded(80 × inv_sqrt2) = 57 Hz, and ordinal 1 keeps
// 15 Hz. The low edge is then raised to the microphone's low limit and to min_eq_hz. The high edge
// is the smallest of max_eq_hz, the microphone's high limit and max_eq_fs.
std::pair<double, double> correction_band(const speaker_info_t& info, std::pair<double, double> microphone,
                                          const profile_dsp_parameters& parameters) {
    const std::int32_t order = order_of(info);
    const double fx = info.fx;
    double low = lowest_full_range_edge;
    if (order == 0) {
        low = rounded(fx * inv_sqrt2);
    } else if (order >= 2) {
        low = rounded(fx / (rolloff_edge_base - (order - 1) * rolloff_edge_step));
    }
    low = std::max({low, microphone.first, parameters.min_eq_hz});
    const double high =
        std::min(parameters.max_eq_hz, std::min(microphone.second, static_cast<double>(info.max_eq_fs)));
    return {low, high};
}

std::pair<double, double> correction_band(const subwoofer_info_t& info, std::pair<double, double> microphone,
                                          const profile_dsp_parameters& parameters) {
    // High edge is fx × sqrt2, but never below 226.27 Hz. fx = 80 gives 113.1, so 226.27 applies,
    // while fx = 200 gives 282.8. Either result is then capped by the microphone and device
    // limits.
    const double high =
        std::min(parameters.max_eq_hz, std::min(microphone.second, std::max(info.fx * sqrt2, lowest_subwoofer_top)));
    // Low edge: min_eq_freq = 20 gives 16.82 Hz, while min_eq_freq = 12 gives 10.09, so the 12.61
    // floor applies. The result is then raised to the microphone's and device's lower limits.
    const double low = std::max({std::max(info.min_eq_freq * quarter_octave_down, lowest_subwoofer_edge),
                                 microphone.first, parameters.min_eq_hz});
    return {low, high};
}

CDSPEngine::design_options correction_design_options(const speaker_info_t& info, std::int32_t kind) {
    // Kinds 0 and 2 give fixed options whatever the ordinal. Any other kind, including values
    // outside 0 to 2, takes the default branch, where only the ordinal decides.
    switch (kind) {
        case 0: return {false, true, true, false, false};
        case 2: return {false, false, true, false, false};
        // A crossed-over speaker keeps its correction's own level below the
        // band; a full-range one tapers to flat right at the band's edge.
        default: return {order_of(info) == 0, false, order_of(info) != 0, false, false};
    }
}

// The info is unused: a subwoofer's options depend on kind alone.
CDSPEngine::design_options correction_design_options(const subwoofer_info_t& /*info*/, std::int32_t kind) {
    switch (kind) {
        case 0: return {false, true, true, false, false};
        case 2: return {false, false, true, false, false};
        default: return {true, false, false, false, false};
    }
}

double improvement_percent(double before, double after) {
    // The negated test also catches a negative or NaN before, and it avoids a division by zero.
    if (!(before > 0.0)) {
        return 0.0;
    }
    // Example: before 3 and after 2 give 33.333; times 10 this floors to 333, so the result is
    // 33.3. A worse after floors away from zero, so -12.34 becomes -12.4.
    return std::floor((before - after) * 100.0 / before * 10.0) * 0.1;
}

// Each call builds its own target and measured curves. Concurrent calls therefore share only the
// cache and what the payload's pointers refer to.
optimize_speaker::result optimize_speaker::operator()(const optimization_payload<speaker_info_t>& payload) {
    const speaker_info_t& info = *payload.info;
    const double level = payload.reference.total_db();
    const CCurve target = AutoDetector(payload.fs).SpeakerTarget(*payload.balanced, info, level, payload.room);
    // Passes the balanced curve through the speaker's bass-management high-pass before the design;
    // the third field of the high-pass argument is left null.
    const CCurve measured =
        apply_bass_management_highpass(*payload.balanced, {payload.room, info, nullptr}, payload.fs);
    result out = design(payload.designs, payload.sections, target, measured,
                        correction_band(info, payload.microphone_range, dsp_parameters()),
                        correction_design_options(info, payload.kind), payload.fs);
    // Set after the design because a cached result can be shared by speakers with identical inputs
    // and carries no speaker of its own.
    out.spkr = payload.spkr;
    return out;
}

optimize_speaker::result optimize_speaker::operator()(const optimization_payload<subwoofer_info_t>& payload) {
    const subwoofer_info_t& info = *payload.info;
    const double level = payload.reference.total_db();
    const CCurve target = AutoDetector(payload.fs).SubwooferTarget(*payload.balanced, info, level, payload.room);
    // A subwoofer's balanced curve is raised by the room gain instead of going through a
    // high-pass.
    const CCurve measured = raise_by_room_gain(*payload.balanced, payload.room);
    result out = design(payload.designs, payload.sections, target, measured,
                        correction_band(info, payload.microphone_range, dsp_parameters()),
                        correction_design_options(info, payload.kind), payload.fs);
    out.spkr = payload.spkr;
    return out;
}

// Dereferences profile for its name in the logs, so profile must not be null.
optimization_result optimize::operator()(const speaker_curves& balanced, std::pair<double, double> microphone_range,
                                         const level_t& reference, const customization_info& customization,
                                         const speaker_profile* profile, design_cache* designs) {
    // Every design of the profile uses the highest sampling frequency the device offers.
    const double fs = highest_sampling_frequency(dsp_parameters())->rate();
    const room_curve_t room = customization.room_curve;
    // Fallback cache that lives only for this call. Speakers of this profile with identical inputs
    // still share one design through it.
    design_cache profile_designs;
    if (designs == nullptr) {
        designs = &profile_designs;
    }

    // Every payload is in place before the first design starts.
    std::vector<optimize_speaker::optimization_payload<speaker_info_t>> speakers;
    std::vector<optimize_speaker::optimization_payload<subwoofer_info_t>> subwoofers;
    // Each vector is reserved for every curve, the most it can receive, so neither reallocates
    // while being filled.
    speakers.reserve(balanced.size());
    subwoofers.reserve(balanced.size());
    const auto fill = [&](auto& payload, const speaker* spkr, const CCurve& curve) {
        payload.balanced = &curve;
        payload.kind = spkr->kind();
        const int sections = context().available_filter_count(profile, spkr, context(), dsp_parameters().filter_count);
        // A zero or negative available count becomes zero sections.
        payload.sections = sections > 0 ? static_cast<std::uint64_t>(sections) : 0;
        payload.spkr = spkr;
        payload.reference = reference;
        payload.room = room;
        payload.microphone_range = microphone_range;
        payload.fs = fs;
        payload.designs = designs;
    };
    // Infos are looked up by the speaker's combination. .at throws std::out_of_range for a missing
    // one before anything is posted.
    for (const auto& [spkr, curve] : balanced) {
        const speaker_combination* c = spkr->combination();
        if (spkr->is_subwoofer()) {
            auto& payload = subwoofers.emplace_back();
            payload.info = &customization.subwoofer_combination_infos.at(c);
            fill(payload, spkr, curve);
        } else {
            auto& payload = speakers.emplace_back();
            payload.info = &customization.speaker_combination_infos.at(c);
            fill(payload, spkr, curve);
        }
    }

    std::vector<optimize_speaker::result> results;
    {
        design_fan_out fan_out(args());
        worker_threadpool_waiter<optimize_speaker::result> waiter(pool());
        auto next_speaker = speakers.cbegin();
        auto next_subwoofer = subwoofers.cbegin();
        // Walks balanced in the same order as the fill loop. Each iterator therefore advances
        // exactly as many times as its vector has payloads, and each post gets its own speaker's
        // payload.
        for (const auto& entry : balanced) {
            if (entry.first->is_subwoofer()) {
                fan_out.post(waiter, *next_subwoofer++);
            } else {
                fan_out.post(waiter, *next_speaker++);
            }
        }
        // The payload vectors and the cache are declared outside this block, so they outlive every
        // posted reference to them.
        waiter.get_all(results);
    }

    optimization_result out;
    double sum_before = 0.0;
    double sum_after = 0.0;
    for (auto& r : results) {
        VYK_LOG_INFO(log(), "After optimizing '{} {}' @ {} Hz, error improved from {:.4f} to {:.4f}.", profile->name(),
                     r.spkr->name(), fs, r.error_before, r.error_after);
        // Squares are summed so the profile error is an RMS over speakers. For example, errors of
        // 1 and 3 give sqrt((1 + 9) / 2) ≈ 2.236.
        sum_before += r.error_before * r.error_before;
        sum_after += r.error_after * r.error_after;
        out.filter_sets.insert_or_assign(r.spkr, std::move(r.filter));
        out.correction_curves.insert_or_assign(r.spkr, std::move(r.correction));
    }
    // A profile without speakers has nothing to improve: both errors stay 0.
    if (!results.empty()) {
        const auto n = static_cast<double>(results.size());
        out.error_before = std::sqrt(sum_before / n);
        out.error_after = std::sqrt(sum_after / n);
    }
    // Zero when there were no speakers or no error to begin with.
    const double improvement = improvement_percent(out.error_before, out.error_after);
    VYK_LOG_INFO(log(),
                 "After optimizing {} @ {} Hz, overall RMS error improved from {:.4f} to {:.4f} ({:.1f}% improvement)",
                 profile->name(), fs, out.error_before, out.error_after, improvement);
    return out;
}

}  // namespace vyk::calculations
