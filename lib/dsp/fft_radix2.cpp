#include "dsp/fft_radix2.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "dsp/fft_sine_table.h"

// Split-radix decimation in frequency (Sorensen, Heideman and Burrus) followed
// by a bit-reversal permutation. The L-shaped butterflies are run depth first
// (a block of length L, then its half and its two quarters) rather than stage
// by stage; every butterfly sees the same inputs and does the same arithmetic
// in either order, so the result is identical and the working set stays in
// cache. Within a block the butterflies of consecutive j touch consecutive
// elements, which lets them run several at a time in vector registers.

namespace vyk {
namespace {

using twiddles = fft_sine_table::stage_twiddles;

typedef double v2d __attribute__((vector_size(16)));
typedef double v4d __attribute__((vector_size(32)));
typedef long long v2i __attribute__((vector_size(16)));
typedef long long v4i __attribute__((vector_size(32)));

template <typename T>
[[gnu::always_inline]] inline void load(T& v, const double* p) {
    __builtin_memcpy(&v, p, sizeof v);
}
template <typename T>
[[gnu::always_inline]] inline void store(double* p, const T& v) {
    __builtin_memcpy(p, &v, sizeof v);
}

// One L-shaped butterfly with the twiddles of a and 3a.
template <typename T>
[[gnu::always_inline]] inline void twiddled_butterfly(T& x0, T& x1, T& x2, T& x3, T& y0, T& y1, T& y2, T& y3,
                                                      const T& c1, const T& s1, const T& c3, const T& s3) {
    T r1 = x0 - x2;
    x0 = x0 + x2;
    T r2 = x1 - x3;
    x1 = x1 + x3;
    T t1 = y0 - y2;
    y0 = y0 + y2;
    T t2 = y1 - y3;
    y1 = y1 + y3;
    const T t3 = r1 - t2;
    r1 = r1 + t2;
    t2 = r2 - t1;
    r2 = r2 + t1;
    x2 = r1 * c1 - t2 * s1;
    y2 = -t2 * c1 - r1 * s1;
    x3 = t3 * c3 + r2 * s3;
    y3 = r2 * c3 - t3 * s3;
}

// The butterfly of j = 0: twiddles of 1, no multiplications.
[[gnu::always_inline]] inline void plain_butterfly(double* x, double* y, long q) {
    double& x0 = x[0];
    double& x1 = x[q];
    double& x2 = x[2 * q];
    double& x3 = x[3 * q];
    double& y0 = y[0];
    double& y1 = y[q];
    double& y2 = y[2 * q];
    double& y3 = y[3 * q];
    double r1 = x0 - x2;
    x0 = x0 + x2;
    double r2 = x1 - x3;
    x1 = x1 + x3;
    double t1 = y0 - y2;
    y0 = y0 + y2;
    double t2 = y1 - y3;
    y1 = y1 + y3;
    const double t3 = r1 - t2;
    r1 = r1 + t2;
    t2 = r2 - t1;
    r2 = r2 + t1;
    x2 = r1;
    y2 = -t2;
    x3 = t3;
    y3 = r2;
}

[[gnu::always_inline]] inline void scalar_butterfly(double* x, double* y, long q, long j, const twiddles& tw) {
    twiddled_butterfly(x[j], x[q + j], x[2 * q + j], x[3 * q + j], y[j], y[q + j], y[2 * q + j], y[3 * q + j],
                       tw.cos1[j], tw.sin1[j], tw.cos3[j], tw.sin3[j]);
}

// Butterflies j = 0 .. q-1 of one block, W at a time in vectors of type V
// (q a multiple of W). Lane 0 of the first group is j = 0, whose butterfly has
// twiddles of 1 and is taken from the unmultiplied values, as in the scalar form.
template <typename V, typename M, long W>
[[gnu::always_inline]] inline void block_butterflies(double* x, double* y, long q, const twiddles& tw) {
    M first_lane{};
    first_lane[0] = -1;
    const M no_lane{};
    for (long j = 0; j < q; j += W) {
        V x0, x1, x2, x3, y0, y1, y2, y3, c1, s1, c3, s3;
        load(x0, x + j);
        load(x1, x + q + j);
        load(x2, x + 2 * q + j);
        load(x3, x + 3 * q + j);
        load(y0, y + j);
        load(y1, y + q + j);
        load(y2, y + 2 * q + j);
        load(y3, y + 3 * q + j);
        load(c1, tw.cos1 + j);
        load(s1, tw.sin1 + j);
        load(c3, tw.cos3 + j);
        load(s3, tw.sin3 + j);
        const M plain = j == 0 ? first_lane : no_lane;
        V r1 = x0 - x2;
        x0 = x0 + x2;
        V r2 = x1 - x3;
        x1 = x1 + x3;
        V t1 = y0 - y2;
        y0 = y0 + y2;
        V t2 = y1 - y3;
        y1 = y1 + y3;
        const V t3 = r1 - t2;
        r1 = r1 + t2;
        t2 = r2 - t1;
        r2 = r2 + t1;
        x2 = plain ? r1 : r1 * c1 - t2 * s1;
        y2 = plain ? -t2 : -t2 * c1 - r1 * s1;
        x3 = plain ? t3 : t3 * c3 + r2 * s3;
        y3 = plain ? r2 : r2 * c3 - t3 * s3;
        store(x + j, x0);
        store(x + q + j, x1);
        store(x + 2 * q + j, x2);
        store(x + 3 * q + j, x3);
        store(y + j, y0);
        store(y + q + j, y1);
        store(y + 2 * q + j, y2);
        store(y + 3 * q + j, y3);
    }
}

// Length-2 butterfly at x[0], x[1].
[[gnu::always_inline]] inline void pair_butterfly(double* x, double* y) {
    const double xa = x[0];
    const double ya = y[0];
    x[0] = xa + x[1];
    x[1] = xa - x[1];
    y[0] = ya + y[1];
    y[1] = ya - y[1];
}

[[gnu::always_inline]] inline void block4(double* x, double* y) {
    plain_butterfly(x, y, 1);
    pair_butterfly(x, y);
}

[[gnu::always_inline]] inline void block8(double* x, double* y, const twiddles& tw8) {
    plain_butterfly(x, y, 2);
    scalar_butterfly(x, y, 2, 1, tw8);
    pair_butterfly(x + 4, y + 4);
    pair_butterfly(x + 6, y + 6);
    block4(x, y);
}

template <typename V, typename M, long W>
[[gnu::always_inline]] inline void block16(double* x, double* y, const twiddles& tw16, const twiddles& tw8) {
    // Worked on in local copies: no aliasing, so the compiler keeps the values in registers.
    double lx[16];
    double ly[16];
    __builtin_memcpy(lx, x, sizeof lx);
    __builtin_memcpy(ly, y, sizeof ly);
    block_butterflies<V, M, W>(lx, ly, 4, tw16);
    block4(lx + 8, ly + 8);
    block4(lx + 12, ly + 12);
    block8(lx, ly, tw8);
    __builtin_memcpy(x, lx, sizeof lx);
    __builtin_memcpy(y, ly, sizeof ly);
}

struct small_twiddles {
    twiddles tw8;
    twiddles tw16;
};

// All butterflies of a transform of length n, depth first: a block of length
// L > 16, then its two quarters and its half (kept on an explicit stack), down
// to blocks of at most 16 points, which are written out in full.
template <typename V, typename M, long W>
[[gnu::always_inline]] inline void split_radix(double* x, double* y, long n, const fft_sine_table& table,
                                               const small_twiddles& small) {
    struct block {
        long offset;
        long length;
    };
    block pending[128];  // at most two entries per halving
    int top = 0;
    pending[top++] = {0, n};
    while (top > 0) {
        const block b = pending[--top];
        double* bx = x + b.offset;
        double* by = y + b.offset;
        long length = b.length;
        while (length > 16) {
            const long q = length / 4;
            block_butterflies<V, M, W>(bx, by, q, table.stage(static_cast<int>(length)));
            pending[top++] = {bx - x + 2 * q, q};
            pending[top++] = {bx - x + 3 * q, q};
            length /= 2;
        }
        switch (length) {
        case 16:
            block16<V, M, W>(bx, by, small.tw16, small.tw8);
            break;
        case 8:
            block8(bx, by, small.tw8);
            break;
        case 4:
            block4(bx, by);
            break;
        case 2:
            pair_butterfly(bx, by);
            break;
        default:
            break;
        }
    }
}

constexpr std::array<std::uint8_t, 256> byte_reverse = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned r = 0;
        for (unsigned k = 0; k < 8; ++k) {
            r |= ((b >> k) & 1U) << (7 - k);
        }
        table[b] = static_cast<std::uint8_t>(r);
    }
    return table;
}();

// The lowest `bits` bits of v in reverse order.
inline std::uint32_t reverse_bits(std::uint32_t v, int bits) {
    if (bits == 0) {
        return 0;
    }
    const std::uint32_t r = (std::uint32_t{byte_reverse[v & 0xFF]} << 24) |
                            (std::uint32_t{byte_reverse[(v >> 8) & 0xFF]} << 16) |
                            (std::uint32_t{byte_reverse[(v >> 16) & 0xFF]} << 8) | std::uint32_t{byte_reverse[v >> 24]};
    return r >> (32 - bits);
}

// Bit-reversal permutation of a small array: element i swaps with element reverse(i).
void bit_reverse_simple(double* a, int log2n) {
    const auto n = std::uint32_t{1} << log2n;
    for (std::uint32_t i = 1; i + 1 < n; ++i) {
        const std::uint32_t j = reverse_bits(i, log2n);
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
}

// The same permutation done tile by tile so that every cache line is read and
// written once. An index is split into (high, middle, low) with `tile_bits`
// bits at each end; reversal maps tile `middle` onto tile reverse(middle),
// transposing it with its rows and columns reversed. Each pair of tiles is
// copied out and written back permuted.
void bit_reverse_tiled(double* a, int log2n) {
    constexpr int tile_bits = 3;
    constexpr int tile = 1 << tile_bits;
    constexpr std::array<std::uint32_t, tile> rev = {0, 4, 2, 6, 1, 5, 3, 7};
    const int middle_bits = log2n - 2 * tile_bits;
    const int high_shift = log2n - tile_bits;
    const std::uint32_t middle_count = std::uint32_t{1} << middle_bits;
    double first[tile][tile];
    double second[tile][tile];
    // Reads tile `middle` into buf already permuted: element (hi, lo) lands at
    // (reverse(lo), reverse(hi)), its place in the partner tile.
    auto load = [&](double (&buf)[tile][tile], std::uint32_t middle) {
#pragma GCC unroll 8
        for (std::uint32_t hi = 0; hi < tile; ++hi) {
            const double* row = a + ((hi << high_shift) | (middle << tile_bits));
#pragma GCC unroll 8
            for (std::uint32_t lo = 0; lo < tile; ++lo) {
                buf[rev[lo]][rev[hi]] = row[lo];
            }
        }
    };
    // Writes a permuted tile into tile `middle`, row by row.
    auto store = [&](const double (&buf)[tile][tile], std::uint32_t middle) {
#pragma GCC unroll 8
        for (std::uint32_t r = 0; r < tile; ++r) {
            __builtin_memcpy(a + ((r << high_shift) | (middle << tile_bits)), buf[r], sizeof buf[r]);
        }
    };
    for (std::uint32_t middle = 0; middle < middle_count; ++middle) {
        const std::uint32_t partner = reverse_bits(middle, middle_bits);
        if (partner < middle) {
            continue;
        }
        load(first, middle);
        if (partner == middle) {
            store(first, middle);
        } else {
            load(second, partner);
            store(first, partner);
            store(second, middle);
        }
    }
}

void bit_reverse(int n, double* x, double* y) {
    const int log2n = std::countr_zero(static_cast<std::uint32_t>(n));
    if (log2n >= 6) {
        bit_reverse_tiled(x, log2n);
        bit_reverse_tiled(y, log2n);
    } else {
        bit_reverse_simple(x, log2n);
        bit_reverse_simple(y, log2n);
    }
}

using transform_fn = void (*)(double*, double*, int, const fft_sine_table&, const small_twiddles&);

void transform_sse2(double* x, double* y, int n, const fft_sine_table& table, const small_twiddles& small) {
    split_radix<v2d, v2i, 2>(x, y, n, table, small);
    bit_reverse(n, x, y);
}

[[gnu::target("avx")]] void transform_avx(double* x, double* y, int n, const fft_sine_table& table,
                                          const small_twiddles& small) {
    split_radix<v4d, v4i, 4>(x, y, n, table, small);
    bit_reverse(n, x, y);
}

bool cpu_has_avx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

const transform_fn transform_in_place = cpu_has_avx() ? transform_avx : transform_sse2;

[[gnu::always_inline]] inline int run_fft(transform_fn transform, int direction, int n, double* re, double* im) {
    if (n <= 1) {
        return -1;
    }
    long size = 1;
    while (size < n) {
        size *= 2;
    }
    if (size != n) {
        return -1;
    }
    const fft_sine_table& table = fft_sine_table::acquire(n);

    const bool backward = direction == -1;
    if (backward) {
        for (int i = 0; i < n; ++i) {
            im[i] = -im[i];
        }
    }
    small_twiddles small{};
    if (n >= 8) {
        small.tw8 = table.stage(8);
    }
    if (n >= 16) {
        small.tw16 = table.stage(16);
    }
    transform(re, im, n, table, small);
    if (backward) {
        const double scale = 1.0 / n;
        const double negative_scale = -scale;
        for (int i = 0; i < n; ++i) {
            re[i] *= scale;
            im[i] *= negative_scale;
        }
    }
    return 0;
}

}  // namespace

int fft_radix2(int direction, int n, double* re, double* im) {
    return run_fft(transform_in_place, direction, n, re, im);
}

namespace detail {

bool fft_form_supported(fft_form form) { return form == fft_form::sse2 || cpu_has_avx(); }

int fft_radix2_with(fft_form form, int direction, int n, double* re, double* im) {
    return run_fft(form == fft_form::avx ? transform_avx : transform_sse2, direction, n, re, im);
}

}  // namespace detail

}  // namespace vyk
