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
// cache.
//
// Two vector layouts keep every lane's arithmetic that of the scalar method:
// - Within a block of more than 16 points the butterflies of consecutive j
//   touch consecutive elements, so they run several at a time, one j a lane.
// - The blocks of 16 and 8 points left at the bottom are gathered several at
//   a time and transposed, one block a lane: each butterfly of the small block
//   then runs once for all of them, with the twiddles broadcast.
// Every vector operation is the scalar operation lane by lane (no fused
// multiply-add: the library is built without contraction), so every form of
// the transform gives the same bits.

namespace vyk {
namespace {

using twiddles = fft_sine_table::stage_twiddles;

typedef double v2d __attribute__((vector_size(16)));
typedef double v4d __attribute__((vector_size(32)));
typedef long long v2i __attribute__((vector_size(16)));
typedef long long v4i __attribute__((vector_size(32)));

template <typename T>
constexpr long lanes = sizeof(T) / sizeof(double);

template <typename T>
[[gnu::always_inline]] inline void load(T& v, const double* p) {
    __builtin_memcpy(&v, p, sizeof v);
}
template <typename T>
[[gnu::always_inline]] inline void store(double* p, const T& v) {
    __builtin_memcpy(p, &v, sizeof v);
}

// `s` in every lane of v (a double or a vector of them).
template <typename T>
[[gnu::always_inline]] inline void splat(T& v, double s) {
    if constexpr (lanes<T> == 1) {
        v = s;
    } else {
        for (long i = 0; i < lanes<T>; ++i) {
            v[i] = s;
        }
    }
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
template <typename T>
[[gnu::always_inline]] inline void plain_butterfly(T& x0, T& x1, T& x2, T& x3, T& y0, T& y1, T& y2, T& y3) {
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
    x2 = r1;
    y2 = -t2;
    x3 = t3;
    y3 = r2;
}

// Length-2 butterfly.
template <typename T>
[[gnu::always_inline]] inline void pair_butterfly(T& x0, T& x1, T& y0, T& y1) {
    const T xa = x0;
    const T ya = y0;
    x0 = xa + x1;
    x1 = xa - x1;
    y0 = ya + y1;
    y1 = ya - y1;
}

// Butterflies j = 0 .. q-1 of one block, W at a time in vectors of type V
// (q a multiple of W). Lane 0 of the first group is j = 0, whose butterfly has
// twiddles of 1 and is taken from the unmultiplied values, as in the scalar form.
template <typename V, typename M>
[[gnu::always_inline]] inline void butterfly_group(double* x, double* y, long q, long j, const twiddles& tw,
                                                   bool first) {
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
    if (first) {
        V px0 = x0, px1 = x1, px2 = x2, px3 = x3, py0 = y0, py1 = y1, py2 = y2, py3 = y3;
        plain_butterfly(px0, px1, px2, px3, py0, py1, py2, py3);
        twiddled_butterfly(x0, x1, x2, x3, y0, y1, y2, y3, c1, s1, c3, s3);
        M plain{};
        plain[0] = -1;
        x2 = plain ? px2 : x2;
        y2 = plain ? py2 : y2;
        x3 = plain ? px3 : x3;
        y3 = plain ? py3 : y3;
    } else {
        twiddled_butterfly(x0, x1, x2, x3, y0, y1, y2, y3, c1, s1, c3, s3);
    }
    store(x + j, x0);
    store(x + q + j, x1);
    store(x + 2 * q + j, x2);
    store(x + 3 * q + j, x3);
    store(y + j, y0);
    store(y + q + j, y1);
    store(y + 2 * q + j, y2);
    store(y + 3 * q + j, y3);
}

template <typename V, typename M>
[[gnu::always_inline]] inline void block_butterflies(double* x, double* y, long q, const twiddles& tw) {
    butterfly_group<V, M>(x, y, q, 0, tw, true);
    for (long j = lanes<V>; j < q; j += lanes<V>) {
        butterfly_group<V, M>(x, y, q, j, tw, false);
    }
}

// The twiddles of the small blocks' butterflies with j > 0, in every lane:
// j = 1 of a block of 8 and j = 1 .. 3 of a block of 16 (those a transform of
// n points has).
template <typename T>
struct small_twiddles {
    T c8[4];
    T c16[4][4];

    small_twiddles(const fft_sine_table& table, long n) {
        if (n >= 8) {
            const twiddles tw8 = table.stage(8);
            splat(c8[0], tw8.cos1[1]);
            splat(c8[1], tw8.sin1[1]);
            splat(c8[2], tw8.cos3[1]);
            splat(c8[3], tw8.sin3[1]);
        }
        if (n >= 16) {
            const twiddles tw16 = table.stage(16);
#pragma GCC unroll 16
            for (int j = 1; j < 4; ++j) {
                splat(c16[j][0], tw16.cos1[j]);
                splat(c16[j][1], tw16.sin1[j]);
                splat(c16[j][2], tw16.cos3[j]);
                splat(c16[j][3], tw16.sin3[j]);
            }
        }
    }
};

// Whole blocks of 4, 8 and 16 points, on elements of type T: one block when T
// is a double, one block a lane when it is a vector.
template <typename T>
[[gnu::always_inline]] inline void small_block4(T* x, T* y) {
    plain_butterfly(x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3]);
    pair_butterfly(x[0], x[1], y[0], y[1]);
}

template <typename T>
[[gnu::always_inline]] inline void small_block8(T* x, T* y, const small_twiddles<T>& tw) {
    plain_butterfly(x[0], x[2], x[4], x[6], y[0], y[2], y[4], y[6]);
    twiddled_butterfly(x[1], x[3], x[5], x[7], y[1], y[3], y[5], y[7], tw.c8[0], tw.c8[1], tw.c8[2], tw.c8[3]);
    pair_butterfly(x[4], x[5], y[4], y[5]);
    pair_butterfly(x[6], x[7], y[6], y[7]);
    small_block4(x, y);
}

template <typename T>
[[gnu::always_inline]] inline void small_block16(T* x, T* y, const small_twiddles<T>& tw) {
    plain_butterfly(x[0], x[4], x[8], x[12], y[0], y[4], y[8], y[12]);
#pragma GCC unroll 16
    for (int j = 1; j < 4; ++j) {
        twiddled_butterfly(x[j], x[4 + j], x[8 + j], x[12 + j], y[j], y[4 + j], y[8 + j], y[12 + j], tw.c16[j][0],
                           tw.c16[j][1], tw.c16[j][2], tw.c16[j][3]);
    }
    small_block4(x + 8, y + 8);
    small_block4(x + 12, y + 12);
    small_block8(x, y, tw);
}

// Transposes W rows of W doubles held in vectors: out[i][b] = in[b][i].
template <typename V>
[[gnu::always_inline]] inline void transpose(const V* in, V* out) {
    if constexpr (lanes<V> == 2) {
        out[0] = __builtin_shufflevector(in[0], in[1], 0, 2);
        out[1] = __builtin_shufflevector(in[0], in[1], 1, 3);
    } else {
        const V t0 = __builtin_shufflevector(in[0], in[1], 0, 4, 2, 6);
        const V t1 = __builtin_shufflevector(in[0], in[1], 1, 5, 3, 7);
        const V t2 = __builtin_shufflevector(in[2], in[3], 0, 4, 2, 6);
        const V t3 = __builtin_shufflevector(in[2], in[3], 1, 5, 3, 7);
        out[0] = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
        out[1] = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
        out[2] = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
        out[3] = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
    }
}

// The K elements of W blocks, block b at blocks[b], as K vectors: lane b of
// element k is blocks[b][k].
template <typename V, long K>
[[gnu::always_inline]] inline void gather_blocks(double* const* blocks, V* elements) {
    constexpr long W = lanes<V>;
#pragma GCC unroll 16
    for (long g = 0; g < K; g += W) {
        V rows[W];
#pragma GCC unroll 16
        for (long b = 0; b < W; ++b) {
            load(rows[b], blocks[b] + g);
        }
        transpose(rows, elements + g);
    }
}

// The inverse of gather_blocks.
template <typename V, long K>
[[gnu::always_inline]] inline void scatter_blocks(const V* elements, double* const* blocks) {
    constexpr long W = lanes<V>;
#pragma GCC unroll 16
    for (long g = 0; g < K; g += W) {
        V rows[W];
        transpose(elements + g, rows);
#pragma GCC unroll 16
        for (long b = 0; b < W; ++b) {
            store(blocks[b] + g, rows[b]);
        }
    }
}

// Small blocks of length K waiting until there are W of them, one for each lane.
template <typename V, long K>
struct small_block_batch {
    double* x[lanes<V>];
    double* y[lanes<V>];
    long count = 0;

    [[gnu::always_inline]] inline void add(double* bx, double* by, const small_twiddles<V>& tw) {
        x[count] = bx;
        y[count] = by;
        if (++count == lanes<V>) {
            run(tw);
        }
    }

    // Runs the waiting blocks; lanes without a block work on zeros and are dropped.
    [[gnu::always_inline]] inline void finish(const small_twiddles<V>& tw) {
        if (count == 0) {
            return;
        }
        double spare[2][K] = {};
        for (; count < lanes<V>; ++count) {
            x[count] = spare[0];
            y[count] = spare[1];
        }
        run(tw);
    }

    [[gnu::always_inline]] inline void run(const small_twiddles<V>& tw) {
        V ex[K];
        V ey[K];
        gather_blocks<V, K>(x, ex);
        gather_blocks<V, K>(y, ey);
        if constexpr (K == 16) {
            small_block16(ex, ey, tw);
        } else {
            small_block8(ex, ey, tw);
        }
        scatter_blocks<V, K>(ex, x);
        scatter_blocks<V, K>(ey, y);
        count = 0;
    }
};

// A whole transform of at most 16 points, on local copies.
[[gnu::always_inline]] inline void small_transform(double* x, double* y, long n, const small_twiddles<double>& tw) {
    double lx[16];
    double ly[16];
    __builtin_memcpy(lx, x, sizeof(double) * static_cast<std::size_t>(n));
    __builtin_memcpy(ly, y, sizeof(double) * static_cast<std::size_t>(n));
    switch (n) {
    case 16:
        small_block16(lx, ly, tw);
        break;
    case 8:
        small_block8(lx, ly, tw);
        break;
    case 4:
        small_block4(lx, ly);
        break;
    default:
        pair_butterfly(lx[0], lx[1], ly[0], ly[1]);
        break;
    }
    __builtin_memcpy(x, lx, sizeof(double) * static_cast<std::size_t>(n));
    __builtin_memcpy(y, ly, sizeof(double) * static_cast<std::size_t>(n));
}

// All butterflies of a transform of length n > 16, depth first: a block of
// length L > 16, then its two quarters and its half (kept on an explicit
// stack), down to blocks of 16 (the halves) and 8 (the quarters of 32), which
// are batched.
template <typename V, typename M>
[[gnu::always_inline]] inline void split_radix(double* x, double* y, long n, const fft_sine_table& table,
                                               const small_twiddles<V>& tw) {
    struct block {
        long offset;
        long length;
    };
    block pending[128];  // at most two entries per halving
    int top = 0;
    pending[top++] = {0, n};
    small_block_batch<V, 16> batch16;
    small_block_batch<V, 8> batch8;
    while (top > 0) {
        const block b = pending[--top];
        double* bx = x + b.offset;
        double* by = y + b.offset;
        long length = b.length;
        if (length == 8) {
            batch8.add(bx, by, tw);
            continue;
        }
        while (length > 16) {
            const long q = length / 4;
            block_butterflies<V, M>(bx, by, q, table.stage(static_cast<int>(length)));
            pending[top++] = {bx - x + 2 * q, q};
            pending[top++] = {bx - x + 3 * q, q};
            length /= 2;
        }
        batch16.add(bx, by, tw);
    }
    batch16.finish(tw);
    batch8.finish(tw);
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
// written once. An index is split into (high, middle, low) with 3 bits at each
// end; reversal maps tile `middle` onto tile reverse(middle), transposing it
// with its rows and columns reversed. Each pair of tiles is read into vectors,
// rows in reversed order, transposed and written back: column lo of the
// reordered tile is row reverse(lo) of its partner.
template <typename V>
[[gnu::always_inline]] inline void bit_reverse_tiled(double* a, int log2n) {
    constexpr long tile = 8;
    constexpr long W = lanes<V>;
    constexpr long per_row = tile / W;
    constexpr std::array<std::uint32_t, tile> rev = {0, 4, 2, 6, 1, 5, 3, 7};
    const int middle_bits = log2n - 6;
    const int high_shift = log2n - 3;
    const std::uint32_t middle_count = std::uint32_t{1} << middle_bits;
    auto row = [&](std::uint32_t hi, std::uint32_t middle) { return a + ((hi << high_shift) | (middle << 3)); };
    // Tile `middle` as its partner's rows.
    auto read = [&](V (&t)[tile][per_row], std::uint32_t middle) {
        V m[tile][per_row];
#pragma GCC unroll 16
        for (long i = 0; i < tile; ++i) {
#pragma GCC unroll 16
            for (long v = 0; v < per_row; ++v) {
                load(m[i][v], row(rev[i], middle) + v * W);
            }
        }
#pragma GCC unroll 16
        for (long bi = 0; bi < per_row; ++bi) {
#pragma GCC unroll 16
            for (long bj = 0; bj < per_row; ++bj) {
                V in[W];
                V out[W];
#pragma GCC unroll 16
                for (long k = 0; k < W; ++k) {
                    in[k] = m[bi * W + k][bj];
                }
                transpose(in, out);
#pragma GCC unroll 16
                for (long k = 0; k < W; ++k) {
                    t[rev[bj * W + k]][bi] = out[k];
                }
            }
        }
    };
    auto write = [&](const V (&t)[tile][per_row], std::uint32_t middle) {
#pragma GCC unroll 16
        for (long r = 0; r < tile; ++r) {
#pragma GCC unroll 16
            for (long v = 0; v < per_row; ++v) {
                store(row(static_cast<std::uint32_t>(r), middle) + v * W, t[r][v]);
            }
        }
    };
    V first[tile][per_row];
    V second[tile][per_row];
    for (std::uint32_t middle = 0; middle < middle_count; ++middle) {
        const std::uint32_t partner = reverse_bits(middle, middle_bits);
        if (partner < middle) {
            continue;
        }
        read(first, middle);
        if (partner == middle) {
            write(first, middle);
        } else {
            read(second, partner);
            write(first, partner);
            write(second, middle);
        }
    }
}

template <typename V>
[[gnu::always_inline]] inline void bit_reverse(int n, double* x, double* y) {
    const int log2n = std::countr_zero(static_cast<std::uint32_t>(n));
    if (log2n >= 6) {
        bit_reverse_tiled<V>(x, log2n);
        bit_reverse_tiled<V>(y, log2n);
    } else {
        bit_reverse_simple(x, log2n);
        bit_reverse_simple(y, log2n);
    }
}

template <typename V, typename M>
[[gnu::always_inline]] inline void transform(double* x, double* y, int n, const fft_sine_table& table) {
    if (n <= 16) {
        small_transform(x, y, n, small_twiddles<double>(table, n));
    } else {
        split_radix<V, M>(x, y, n, table, small_twiddles<V>(table, n));
    }
    bit_reverse<V>(n, x, y);
}

using transform_fn = void (*)(double*, double*, int, const fft_sine_table&);

void transform_sse2(double* x, double* y, int n, const fft_sine_table& table) {
    transform<v2d, v2i>(x, y, n, table);
}

[[gnu::target("avx")]] void transform_avx(double* x, double* y, int n, const fft_sine_table& table) {
    transform<v4d, v4i>(x, y, n, table);
}

bool cpu_has_avx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

const transform_fn transform_in_place = cpu_has_avx() ? transform_avx : transform_sse2;

[[gnu::always_inline]] inline int run_fft(transform_fn core, int direction, int n, double* re, double* im) {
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
    core(re, im, n, table);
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
