#include "dsp/fft_sine_table.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

#include "runtime/math_constants.h"

namespace vyk {
namespace {


// Newest published table; every older table stays alive (each new table is
// published together with a pointer to the one it replaces), so a reader that
// loaded an older pointer can finish its transform on it.
struct table_list {
    std::unique_ptr<const fft_sine_table> table;
    std::unique_ptr<const table_list> older;
};

constinit std::atomic<const fft_sine_table*> published_table{nullptr};
constinit std::mutex grow_mutex;
// Guarded by grow_mutex. Deliberately never freed: a thread may still be
// transforming while the process exits.
const table_list* all_tables = nullptr;

// Offset of stage L's rows in the stage row block: stages 8, 16, ... each take L doubles.
constexpr std::size_t stage_offset(int block_length) { return static_cast<std::size_t>(block_length) - 8; }

}  // namespace

fft_sine_table::fft_sine_table(int length)
    : length_(length), half_(length / 2), quarter_(length / 4), sines_(static_cast<std::size_t>(quarter_) + 1) {
    for (int j = 0; j <= quarter_; ++j) {
        sines_[static_cast<std::size_t>(j)] = std::sin(two_pi * static_cast<double>(j) / static_cast<double>(length_));
    }
    if (length_ >= 8) {
        stage_rows_.resize(stage_offset(length_) + static_cast<std::size_t>(length_));
        for (int block = 8; block <= length_; block *= 2) {
            const long q = block / 4;
            const long step = length_ / block;
            double* rows = stage_rows_.data() + stage_offset(block);
            for (long j = 0; j < q; ++j) {
                rows[j] = cosine_at(j * step);
                rows[q + j] = sine_at(j * step);
                rows[2 * q + j] = cosine_at(3 * j * step);
                rows[3 * q + j] = sine_at(3 * j * step);
            }
        }
    }
}

double fft_sine_table::sine_at(long t) const noexcept {
    const long q = t / quarter_;
    const long r = t % quarter_;
    const double magnitude = (q % 2 == 0) ? sines_[static_cast<std::size_t>(r)]
                                          : sines_[static_cast<std::size_t>(quarter_ - r)];
    return t > half_ ? -magnitude : magnitude;
}

fft_sine_table::stage_twiddles fft_sine_table::stage(int block_length) const noexcept {
    const double* rows = stage_rows_.data() + stage_offset(block_length);
    const std::size_t q = static_cast<std::size_t>(block_length) / 4;
    return {rows, rows + q, rows + 2 * q, rows + 3 * q};
}

const fft_sine_table& fft_sine_table::acquire(int n) {
    const fft_sine_table* current = published_table.load(std::memory_order_acquire);
    if (current != nullptr && current->length() >= n) {
        return *current;
    }
    std::lock_guard lock(grow_mutex);
    current = published_table.load(std::memory_order_acquire);
    if (current != nullptr && current->length() >= n) {
        return *current;
    }
    auto entry = std::make_unique<table_list>();
    entry->table = std::make_unique<const fft_sine_table>(n);
    entry->older.reset(all_tables);
    current = entry->table.get();
    all_tables = entry.release();
    published_table.store(current, std::memory_order_release);
    return *current;
}

}  // namespace vyk
