/*
 * Serves canned room responses in place of a microphone capture. The constructor files a list of
 * curves under each speaker in two tables, one full-range and one for subwoofers. Each table has a
 * speakers::none() entry holding one flat curve as its fallback. poll_for_fr holds each answer
 * back until delay_ms has passed since start() or the previous answer, then hands out that
 * speaker's next curve in turn. The take counter per speaker lives at namespace scope behind a
 * mutex, so it is shared by every recorder in the process.
 */
#include "audio/fake_audio_recorder.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "model/speaker.h"

namespace vyk {
namespace {

constexpr double grid_start_hz = 5.33416121472678;

// How many answers each speaker has had, over every demo recorder of the
// process: a new recorder goes on with a speaker's cycle where the last one
// stopped, and two procedures polling at once get distinct takes.
std::mutex take_mutex;
std::unordered_map<const speaker*, std::int32_t> take_counts;

// Uses the steady clock, so changes to the wall clock do not affect the delay.
std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Pairs one row of 146 dB levels with the 1/12-octave grid and names the curve after its owner; no
// imaginary vector is passed.
CCurve measured_curve(const demo_response& levels, const speaker* owner) {
    std::vector<double> x(demo_response_points);
    for (std::size_t i = 0; i < demo_response_points; ++i) {
        // Each step of 12 points doubles the frequency: point 12 lies at twice grid_start_hz,
        // point 24 at four times.
        x[i] = demo_response_frequency(i);
    }
    CCurve curve(demo_response_points, 0, cv_polar_db, levels.data(), nullptr, x.data());
    curve.m_Text = std::string(owner->name());
    return curve;
}

// The five curves of `group`, once for each speaker given, each named after it.
void add_group(fake_audio_recorder::curve_table& table, std::size_t group,
               std::initializer_list<const speaker*> owners) {
    for (const speaker* owner : owners) {
        std::vector<CCurve> curves;
        // at() throws std::out_of_range for a group number of 12 or more.
        for (const auto& levels : demo_response_db.at(group)) {
            curves.push_back(measured_curve(levels, owner));
        }
        table.emplace_back(owner, std::move(curves));
    }
}

}  // namespace

double demo_response_frequency(std::size_t i) {
    return grid_start_hz * std::pow(2.0, static_cast<double>(i) / 12.0);
}

// Groups 0 and 1 each serve four speakers, but every speaker gets its own copies of the five
// curves, so poll_for_fr can match on the speaker pointer alone.
fake_audio_recorder::fake_audio_recorder(std::int64_t delay_ms) : delay_ms_(delay_ms) {
    namespace s = speakers;
    speaker_curves_.emplace_back(s::none(), std::vector<CCurve>{CCurve::flat_log_grid(100, 24000.0, 75.0)});
    add_group(speaker_curves_, 0, {s::front_left(), s::left(), s::channel_1_speaker(), s::right_wide()});
    add_group(speaker_curves_, 1, {s::front_right(), s::right(), s::channel_2_speaker(), s::left_wide()});
    add_group(speaker_curves_, 2, {s::center()});
    add_group(speaker_curves_, 3, {s::surround_left()});
    add_group(speaker_curves_, 4, {s::surround_right()});
    add_group(speaker_curves_, 5, {s::back_left()});
    add_group(speaker_curves_, 6, {s::back_right()});
    add_group(speaker_curves_, 7, {s::height_1_left(), s::height_3_right()});
    add_group(speaker_curves_, 8, {s::height_1_right(), s::height_3_left()});
    add_group(speaker_curves_, 9, {s::height_2_left()});
    add_group(speaker_curves_, 10, {s::height_2_right()});

    subwoofer_curves_.emplace_back(s::none(), std::vector<CCurve>{CCurve::flat_log_grid(100, 24000.0, 95.0)});
    add_group(subwoofer_curves_, 11,
              {s::subwoofer(), s::subwoofer_1(), s::subwoofer_left(), s::subwoofer_2(), s::subwoofer_right(),
               s::left_woofer(), s::right_woofer(), s::subwoofer_3(), s::subwoofer_4(), s::channel_1_sub(),
               s::channel_2_sub()});
}

bool fake_audio_recorder::start() {
    last_answer_ns_ = now_ns();
    return true;
}

std::int32_t fake_audio_recorder::poll_for_fr(CCurve& response, const speaker* spkr, double /*level_db*/,
                                              const std::function<void()>& on_take_complete, double* snr) {
    // Example: delay_ms 250 needs 250,000,000 ns since the last answer; until then the callback is
    // not called and the take counter does not advance.
    if (now_ns() - last_answer_ns_ < delay_ms_ * 1'000'000) {
        return recorder_result::not_yet;
    }
    on_take_complete();
    std::int32_t n = 0;
    {
        std::lock_guard lock(take_mutex);
        // The count is read and bumped under one lock, so concurrent polls of the same speaker get
        // distinct take numbers.
        n = take_counts[spkr]++;
    }
    const curve_table& table = spkr->is_subwoofer() ? subwoofer_curves_ : speaker_curves_;
    const std::vector<CCurve>* curves = nullptr;
    const std::vector<CCurve>* fallback = nullptr;
    // The scan runs to the end of the table, so the last matching entry wins; a speaker absent
    // from the table falls back to the flat none() curve.
    for (const auto& [owner, list] : table) {
        if (owner == spkr) {
            curves = &list;
        }
        if (owner == speakers::none()) {
            fallback = &list;
        }
    }
    if (curves == nullptr) {
        if (fallback == nullptr) {
            throw std::out_of_range("no canned response");
        }
        curves = fallback;
    }
    // Cycles through the list: with five curves, the eighth take (n = 7) gets curve 2, while a
    // one-curve fallback always answers with that curve.
    response = (*curves)[static_cast<std::size_t>(n) % curves->size()];
    if (snr != nullptr) {
        *snr = 0.0;
    }
    // The next delay is measured from here, after the answer is built, not from the start of this
    // poll.
    last_answer_ns_ = now_ns();
    return recorder_result::delivered;
}

}  // namespace vyk
