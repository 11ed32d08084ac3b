/*
 * Checks the in-place power-of-two complex FFT, which takes separate real and imaginary arrays and
 * runs forward for any direction except -1; direction -1 runs backward and scales by 1 / n.
 * Results are compared with closed forms and numpy, and bit for bit with stagewise_fft, a
 * split-radix written out here that reads the same sine table. The instruction-set forms are
 * compared with each other and with stored FNV-1a digests of fixed inputs. The sine table is
 * shared by the whole process through fft_sine_table::acquire. The last tests follow it as it
 * grows, as smaller transforms reuse it, and as threads replace it while others transform.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <complex>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dsp/fft_radix2.h"
#include "dsp/fft_sine_table.h"
#include "reference/fft_reference.h"
#include "runtime/math_constants.h"

namespace {

using vyk::pi;

// Real and imaginary parts in separate arrays, the layout fft_radix2 takes.
struct test_signal {
    std::vector<double> re;
    std::vector<double> im;
};

// Seeded, so each seed gives the same input within a build; the bits come from the library's
// uniform_real_distribution, so these inputs serve only comparisons made in the same run, never
// the stored digests.
test_signal random_signal(int n, unsigned seed) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    test_signal s{std::vector<double>(static_cast<std::size_t>(n)), std::vector<double>(static_cast<std::size_t>(n))};
    for (int i = 0; i < n; ++i) {
        s.re[static_cast<std::size_t>(i)] = dist(gen);
        s.im[static_cast<std::size_t>(i)] = dist(gen);
    }
    return s;
}

// The transform written out stage by stage with the split-radix index rule and
// the quarter-wave lookup, the order in which the method is usually stated.
// The library runs the same butterflies depth first; the results must agree bit
// for bit.
void stagewise_fft(int direction, long n, double* x, double* y, const vyk::fft_sine_table& table) {
    // The backward transform is the forward one applied to the conjugate: the imaginary part is
    // negated here and again, with the 1 / n scale, at the end.
    const bool backward = direction == -1;
    if (backward) {
        for (long i = 0; i < n; ++i) {
            y[i] = -y[i];
        }
    }
    // A table built for the largest size serves any smaller stage through the stride big / length,
    // e.g. big = 8192 and length = 16 read every 512th entry.
    const long big = table.length();
    for (long length = n; length >= 4; length /= 2) {
        const long q = length / 4;
        for (long j = 0; j < q; ++j) {
            const long t1 = j * (big / length);
            const long t3 = 3 * j * (big / length);
            // For j = 0 the exact values 1 and 0 are used instead of table reads, and the
            // butterfly below takes its multiply-free branch.
            const double cc1 = j == 0 ? 1.0 : table.cosine_at(t1);
            const double ss1 = j == 0 ? 0.0 : table.sine_at(t1);
            const double cc3 = j == 0 ? 1.0 : table.cosine_at(t3);
            const double ss3 = j == 0 ? 0.0 : table.sine_at(t3);
            // Blocks start at is, id apart; is = 2 * id - length + j and id *= 4 then reach the
            // blocks split-radix leaves over. For n = 16 and length 4, blocks start at 0 and 8,
            // then at 12, and is = 60 ends the walk.
            long is = j;
            long id = 2 * length;
            while (is < n - 1) {
                for (long i0 = is; i0 < n - 1; i0 += id) {
                    const long i1 = i0 + q, i2 = i1 + q, i3 = i2 + q;
                    double r1 = x[i0] - x[i2];
                    x[i0] += x[i2];
                    double r2 = x[i1] - x[i3];
                    x[i1] += x[i3];
                    double s1 = y[i0] - y[i2];
                    y[i0] += y[i2];
                    double s2 = y[i1] - y[i3];
                    y[i1] += y[i3];
                    // s3, r1, s2 and r2 are the odd-quarter differences rotated by plus or minus
                    // i, which the two quarters need before their twiddles.
                    const double s3 = r1 - s2;
                    r1 = r1 + s2;
                    s2 = r2 - s1;
                    r2 = r2 + s1;
                    if (j == 0) {
                        x[i2] = r1;
                        y[i2] = -s2;
                        x[i3] = s3;
                        y[i3] = r2;
                    } else {
                        // The two quarters are multiplied by e^(-i theta) and e^(-3 i theta), the
                        // negative exponent that puts a tone e^(2 pi i k0 m / n) at bin k0.
                        x[i2] = r1 * cc1 - s2 * ss1;
                        y[i2] = -s2 * cc1 - r1 * ss1;
                        x[i3] = s3 * cc3 + r2 * ss3;
                        y[i3] = r2 * cc3 - s3 * ss3;
                    }
                }
                is = 2 * id - length + j;
                id = 4 * id;
            }
        }
    }
    // Length-2 butterflies on the pairs the walk left. For n = 16 they start at 0, 4, 8 and 12,
    // then at 6.
    long is = 0;
    long id = 4;
    while (is < n - 1) {
        for (long i0 = is; i0 < n; i0 += id) {
            const double xa = x[i0], ya = y[i0];
            x[i0] = xa + x[i0 + 1];
            x[i0 + 1] = xa - x[i0 + 1];
            y[i0] = ya + y[i0 + 1];
            y[i0 + 1] = ya - y[i0 + 1];
        }
        is = 2 * id - 2;
        id = 4 * id;
    }
    // Bit-reversal reorders the output; swapping only when i < j moves each pair once, and k
    // carries the reversed increment down from n / 2.
    long j = 0;
    for (long i = 0; i < n - 1; ++i) {
        if (i < j) {
            std::swap(x[i], x[j]);
            std::swap(y[i], y[j]);
        }
        long k = n / 2;
        while (k <= j) {
            j -= k;
            k /= 2;
        }
        j += k;
    }
    if (backward) {
        // Negating while scaling undoes the conjugation of the input done at the start.
        const double scale = 1.0 / static_cast<double>(n);
        for (long i = 0; i < n; ++i) {
            x[i] *= scale;
            y[i] *= -scale;
        }
    }
}

// memcmp compares bytes, so it tells 0.0 from -0.0, which EXPECT_EQ on doubles would not.
bool bitwise_equal(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// A signal whose bits depend on nothing but the standard's definition of the
// Mersenne twister: values k / 2^52 - 1 in [-1, 1).
test_signal exact_signal(int n, unsigned seed) {
    // gen() >> 11 leaves 53 bits, which a double holds exactly, so neither the shift nor the
    // scaling rounds.
    std::mt19937_64 gen(seed);
    test_signal s{std::vector<double>(static_cast<std::size_t>(n)), std::vector<double>(static_cast<std::size_t>(n))};
    for (auto* part : {&s.re, &s.im}) {
        for (double& v : *part) v = std::ldexp(static_cast<double>(gen() >> 11), -52) - 1.0;
    }
    return s;
}

// FNV-1a over the bytes of both arrays: any changed bit changes it.
std::uint64_t digest(const test_signal& s) {
    // The 64-bit FNV offset basis; 0x100000001b3 is the 64-bit FNV prime.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const auto* part : {&s.re, &s.im}) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(part->data());
        for (std::size_t i = 0; i < part->size() * sizeof(double); ++i) {
            h = (h ^ bytes[i]) * 0x100000001b3ULL;
        }
    }
    return h;
}

// The digests of exact_signal(2^e, e) after a forward and a backward transform,
// e = 1 .. 17, as the transform gave them before its small blocks were vectorised.
// The results of the transform are fixed: these never change.
struct stored_output {
    int log2n;
    std::uint64_t forward;
    std::uint64_t backward;
};
// Rows are looked up by log2n, not by position, so a missing row fails only its own size.
constexpr stored_output stored_outputs[] = {
    {1, 0x9ebc45119a9ef9b1ULL, 0xf21f38b5fbad72f1ULL},
    {2, 0x3e43158b5108d6bfULL, 0xaa83e394b090b6efULL},
    {3, 0x92ca8a8271304c67ULL, 0x77db9d24ad0d7b46ULL},
    {4, 0x96f58e83d904136aULL, 0x7f3536480894f2caULL},
    {5, 0x68506b0b54b7db0dULL, 0x1cb9fb097606042eULL},
    {6, 0xb46d7c58a5f74fffULL, 0x02c6810c5c202b85ULL},
    {7, 0x34b694d4e08b10a9ULL, 0xd6e3436b616a0869ULL},
    {8, 0xb8ccadcce7c84d46ULL, 0xed73e3f3b99f5e32ULL},
    {9, 0xc6fb8f79b985e448ULL, 0x4aa42fa63834808dULL},
    {10, 0xec94b36760dccaf7ULL, 0x7984ff72644f26f1ULL},
    {11, 0x7f738e72014d5136ULL, 0x2c8a2878cf9f7929ULL},
    {12, 0x349dfc25714e38e3ULL, 0x85af04ea9be1b672ULL},
    {13, 0x42fa17561f9ffb95ULL, 0xe19ed5330b41b879ULL},
    {14, 0xaff9d48cc6902f7eULL, 0x578f2b5c6f770432ULL},
    {15, 0x33fd47bceffaa528ULL, 0x8d9fb1a1b92ca1fbULL},
    {16, 0x22ecd86a510ef300ULL, 0x17fd2c44502fb711ULL},
    {17, 0xa8d0c6e9e4b96edcULL, 0x464b7aeac41387a9ULL},
};

}  // namespace

TEST(fft_radix2, rejects_sizes_that_are_not_powers_of_two) {
    // n = 1 is rejected along with 0, negatives and non-powers; the unchanged arrays show the
    // check comes before any write.
    for (const int n : {0, 1, -4, 6, 12}) {
        std::vector<double> re{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        std::vector<double> im{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        const auto re0 = re;
        const auto im0 = im;
        EXPECT_EQ(vyk::fft_radix2(0, n, re.data(), im.data()), -1) << n;
        EXPECT_EQ(re, re0) << n;
        EXPECT_EQ(im, im0) << n;
    }
}

TEST(fft_radix2, closed_forms) {
    // n = 2: only the length-2 butterfly.
    double re2[2] = {3.0, 1.0};
    double im2[2] = {-1.0, 2.0};
    ASSERT_EQ(vyk::fft_radix2(0, 2, re2, im2), 0);
    EXPECT_EQ(re2[0], 4.0);
    EXPECT_EQ(re2[1], 2.0);
    EXPECT_EQ(im2[0], 1.0);
    EXPECT_EQ(im2[1], -3.0);

    for (const int n : {4, 8, 64, 1024}) {
        const auto un = static_cast<std::size_t>(n);
        // Unit impulse at 0: all ones.
        std::vector<double> re(un, 0.0), im(un, 0.0);
        re[0] = 1.0;
        ASSERT_EQ(vyk::fft_radix2(0, n, re.data(), im.data()), 0);
        for (std::size_t k = 0; k < un; ++k) {
            EXPECT_NEAR(re[k], 1.0, 1e-15) << n << " " << k;
            EXPECT_NEAR(im[k], 0.0, 1e-15) << n << " " << k;
        }
        // Constant 1: n at bin 0, zero elsewhere.
        re.assign(un, 1.0);
        im.assign(un, 0.0);
        ASSERT_EQ(vyk::fft_radix2(0, n, re.data(), im.data()), 0);
        EXPECT_NEAR(re[0], n, 1e-12);
        for (std::size_t k = 1; k < un; ++k) {
            EXPECT_NEAR(std::hypot(re[k], im[k]), 0.0, 1e-12) << n << " " << k;
        }
        // A single complex tone e^(2 pi i k0 m / n): n at bin k0 only; the sign of the
        // exponent fixes the forward convention.
        const int k0 = n / 4 + 1;
        for (int m = 0; m < n; ++m) {
            re[static_cast<std::size_t>(m)] = std::cos(2 * pi * k0 * m / n);
            im[static_cast<std::size_t>(m)] = std::sin(2 * pi * k0 * m / n);
        }
        ASSERT_EQ(vyk::fft_radix2(0, n, re.data(), im.data()), 0);
        for (int k = 0; k < n; ++k) {
            const double expected = k == k0 ? n : 0.0;
            // Tolerance grows with n because the peak value and its rounding error grow with n.
            EXPECT_NEAR(re[static_cast<std::size_t>(k)], expected, 1e-9 * n) << n << " " << k;
            EXPECT_NEAR(im[static_cast<std::size_t>(k)], 0.0, 1e-9 * n) << n << " " << k;
        }
    }
}

TEST(fft_radix2, matches_numpy_in_both_directions) {
    using namespace dsp_reference;
    const int n = fft_n;
    // 1 and 5 expect the forward reference, as any direction other than -1 does.
    for (const int direction : {0, 1, 5, -1}) {
        std::vector<double> re(fft_in_re, fft_in_re + n), im(fft_in_im, fft_in_im + n);
        ASSERT_EQ(vyk::fft_radix2(direction, n, re.data(), im.data()), 0);
        const double* want_re = direction == -1 ? fft_backward_re : fft_forward_re;
        const double* want_im = direction == -1 ? fft_backward_im : fft_forward_im;
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(re[static_cast<std::size_t>(k)], want_re[k], 1e-13) << direction << " " << k;
            EXPECT_NEAR(im[static_cast<std::size_t>(k)], want_im[k], 1e-13) << direction << " " << k;
        }
    }
}

TEST(fft_radix2, forward_then_backward_returns_the_input) {
    const int n = 1 << 14;
    const test_signal in = random_signal(n, 7);
    test_signal s = in;
    ASSERT_EQ(vyk::fft_radix2(0, n, s.re.data(), s.im.data()), 0);
    ASSERT_EQ(vyk::fft_radix2(-1, n, s.re.data(), s.im.data()), 0);
    for (std::size_t i = 0; i < in.re.size(); ++i) {
        ASSERT_NEAR(s.re[i], in.re[i], 1e-13) << i;
        ASSERT_NEAR(s.im[i], in.im[i], 1e-13) << i;
    }
}

TEST(fft_radix2, equals_the_stagewise_split_radix_bit_for_bit) {
    // One table of 2^13 serves every n through the stride.
    const vyk::fft_sine_table big(1 << 13);
    for (int n = 2; n <= (1 << 13); n *= 2) {
        for (const int direction : {0, -1}) {
            // The seed mixes in the direction, so forward and backward get different inputs.
            const test_signal in = random_signal(n, static_cast<unsigned>(n + direction));
            test_signal expected = in;
            stagewise_fft(direction, n, expected.re.data(), expected.im.data(), big);
            test_signal got = in;
            ASSERT_EQ(vyk::fft_radix2(direction, n, got.re.data(), got.im.data()), 0);
            EXPECT_TRUE(bitwise_equal(got.re, expected.re)) << n << " " << direction;
            EXPECT_TRUE(bitwise_equal(got.im, expected.im)) << n << " " << direction;
        }
    }
}

// Each form against the stored outputs, and against the plain form for any
// x86-64, bit for bit at every size up to 2^17.
TEST(fft_radix2, every_form_gives_the_stored_outputs_bit_for_bit) {
    using vyk::detail::fft_form;
    // Collects each size's digests in the stored_outputs row format, printed at the end if
    // anything failed.
    std::string table;
    for (int e = 1; e <= 17; ++e) {
        const int n = 1 << e;
        const test_signal in = exact_signal(n, static_cast<unsigned>(e));
        std::uint64_t got[2] = {};
        for (const int direction : {0, -1}) {
            test_signal plain = in;
            // The sse2 form is the plain reference; the wider form is compared with it only where
            // the CPU runs it.
            ASSERT_EQ(vyk::detail::fft_radix2_with(fft_form::sse2, direction, n, plain.re.data(), plain.im.data()), 0);
            for (const fft_form form : {fft_form::avx}) {
                if (!vyk::detail::fft_form_supported(form)) continue;
                test_signal wide = in;
                ASSERT_EQ(vyk::detail::fft_radix2_with(form, direction, n, wide.re.data(), wide.im.data()), 0);
                EXPECT_TRUE(bitwise_equal(wide.re, plain.re) && bitwise_equal(wide.im, plain.im))
                    << "form " << static_cast<int>(form) << ", n " << n << ", direction " << direction;
            }
            test_signal chosen = in;
            ASSERT_EQ(vyk::fft_radix2(direction, n, chosen.re.data(), chosen.im.data()), 0);
            EXPECT_TRUE(bitwise_equal(chosen.re, plain.re) && bitwise_equal(chosen.im, plain.im));
            // Digests come from the plain result, so the stored rows pin sse2, and the chosen and
            // wide forms are tied to it bit for bit.
            got[direction == -1 ? 1 : 0] = digest(plain);
        }
        char line[96];
        std::snprintf(line, sizeof line, "    {%d, 0x%016llxULL, 0x%016llxULL},\n", e,
                      static_cast<unsigned long long>(got[0]), static_cast<unsigned long long>(got[1]));
        table += line;
        const auto* stored = std::find_if(std::begin(stored_outputs), std::end(stored_outputs),
                                          [e](const stored_output& s) { return s.log2n == e; });
        if (stored == std::end(stored_outputs)) {
            ADD_FAILURE() << "no stored output for n " << n;
            continue;
        }
        EXPECT_EQ(got[0], stored->forward) << "forward, n " << n;
        EXPECT_EQ(got[1], stored->backward) << "backward, n " << n;
    }
    if (HasFailure()) std::printf("The digests this build gives:\n%s", table.c_str());
}

// The start-up choice runs only the widest form the CPU has; each form is run
// here by name so that the narrower one is checked on any machine.
class fft_radix2_form : public ::testing::TestWithParam<vyk::detail::fft_form> {};

TEST_P(fft_radix2_form, equals_the_stagewise_split_radix_bit_for_bit) {
    const auto form = GetParam();
    if (!vyk::detail::fft_form_supported(form)) {
        GTEST_SKIP() << "this CPU cannot run the form";
    }
    const vyk::fft_sine_table big(1 << 17);
    for (int n = 2; n <= (1 << 17); n *= 2) {
        for (const int direction : {0, -1}) {
            const test_signal in = random_signal(n, static_cast<unsigned>(3 * n + direction));
            test_signal expected = in;
            stagewise_fft(direction, n, expected.re.data(), expected.im.data(), big);
            test_signal got = in;
            ASSERT_EQ(vyk::detail::fft_radix2_with(form, direction, n, got.re.data(), got.im.data()), 0);
            EXPECT_TRUE(bitwise_equal(got.re, expected.re)) << n << " " << direction;
            EXPECT_TRUE(bitwise_equal(got.im, expected.im)) << n << " " << direction;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(forms, fft_radix2_form,
                         ::testing::Values(vyk::detail::fft_form::sse2, vyk::detail::fft_form::avx),
                         [](const auto& info) {
                             // Names each instance by its form instead of by the parameter's
                             // index.
                             return info.param == vyk::detail::fft_form::avx ? std::string("avx") : std::string("sse2");
                         });

TEST(fft_radix2, table_grows_to_the_largest_size_and_is_reused) {
    // The table is shared by the whole process: start above whatever earlier
    // transforms in this process left behind.
    const int n_big = std::max(4096, 2 * vyk::fft_sine_table::acquire(2).length());
    test_signal s = random_signal(n_big, 1);
    ASSERT_EQ(vyk::fft_radix2(0, n_big, s.re.data(), s.im.data()), 0);
    const vyk::fft_sine_table& after_big = vyk::fft_sine_table::acquire(2);
    EXPECT_EQ(after_big.length(), n_big);
    // The table holds a quarter wave, n / 4 + 1 sines, whose last entry is 1.0.
    EXPECT_EQ(after_big.sines().size(), static_cast<std::size_t>(n_big / 4 + 1));

    // A smaller transform steps through the big table: same result as a table of its own size.
    const int n_small = n_big / 4;
    const test_signal in = random_signal(n_small, 2);
    test_signal expected = in;
    // The reference uses a table of exactly n_small, so equal bits show that striding the big
    // table changes nothing.
    stagewise_fft(0, n_small, expected.re.data(), expected.im.data(), vyk::fft_sine_table(n_small));
    test_signal got = in;
    ASSERT_EQ(vyk::fft_radix2(0, n_small, got.re.data(), got.im.data()), 0);
    // The same address shows that the smaller transform built no new table.
    EXPECT_EQ(&vyk::fft_sine_table::acquire(2), &after_big);
    EXPECT_TRUE(bitwise_equal(got.re, expected.re));
    EXPECT_TRUE(bitwise_equal(got.im, expected.im));

    s = random_signal(2 * n_big, 3);
    ASSERT_EQ(vyk::fft_radix2(0, 2 * n_big, s.re.data(), s.im.data()), 0);
    EXPECT_EQ(vyk::fft_sine_table::acquire(2).length(), 2 * n_big);
    // The replaced table is still readable.
    EXPECT_EQ(after_big.length(), n_big);
    EXPECT_EQ(after_big.sines()[n_big / 4], 1.0);
}

TEST(fft_radix2, threads_growing_the_table_at_once_get_exact_results) {
    // Each thread walks up through the sizes, so the shared table is replaced while
    // other threads transform with it.
    constexpr int max_log2 = 15;
    // The expected results come from a private table before any thread starts, so they do not
    // depend on the shared one.
    const vyk::fft_sine_table reference_table(1 << max_log2);
    std::vector<test_signal> inputs, expected;
    for (int e = 1; e <= max_log2; ++e) {
        inputs.push_back(random_signal(1 << e, static_cast<unsigned>(100 + e)));
        expected.push_back(inputs.back());
        stagewise_fft(0, 1 << e, expected.back().re.data(), expected.back().im.data(), reference_table);
    }
    constexpr int thread_count = 8;
    // Each thread writes only its own slot, and the counts are checked after the joins.
    std::vector<int> failures(thread_count, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                // The start size depends on thread and round, so the threads reach each new size,
                // and grow the table, at different moments.
                for (int e = 1 + (t + round) % 3; e <= max_log2; ++e) {
                    // Copied each time because the transform works in place.
                    test_signal s = inputs[static_cast<std::size_t>(e - 1)];
                    if (vyk::fft_radix2(0, 1 << e, s.re.data(), s.im.data()) != 0 ||
                        !bitwise_equal(s.re, expected[static_cast<std::size_t>(e - 1)].re) ||
                        !bitwise_equal(s.im, expected[static_cast<std::size_t>(e - 1)].im)) {
                        ++failures[static_cast<std::size_t>(t)];
                    }
                }
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    for (int t = 0; t < thread_count; ++t) {
        EXPECT_EQ(failures[static_cast<std::size_t>(t)], 0) << t;
    }
}
