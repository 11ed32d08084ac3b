// The fitting solvers run thousands of times per design on storage sized once
// by the design: this program counts every allocation made while they run.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "calculation/cdsp_engine.h"

namespace {

// Only allocations made while this flag is set are counted, so building the curves, designing the
// correction and copying the grid beforehand add nothing to the total.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    // A zero-byte request still asks malloc for one byte, so a successful `new` of size zero gets
    // a real, non-null pointer.
    if (void* p = std::malloc(n == 0 ? 1 : n)) {
        return p;
    }
    // A failed allocation throws `std::bad_alloc`, as the replaced `operator new` must, rather
    // than returning null.
    throw std::bad_alloc();
}

}  // namespace

// Replacing the global forms sends every `new` in the program through `allocate`.
void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
// The blocks come from malloc, so every delete form, sized ones included, hands them back to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

TEST(correction_solvers, allocate_nothing_once_the_design_has_sized_their_storage) {
    std::vector<double> x, measured, flat;
    for (double f = 5.0; f <= 24000.0; f *= std::pow(2.0, 1.0 / 50.0)) {
        x.push_back(f);
        measured.push_back(1.0 + 0.5 * std::sin(std::log(f) * 4.0) / (1.0 + std::pow(30.0 / f, 2.0)));
        flat.push_back(1.0);
    }
    const std::vector<double> phase(x.size(), 0.0);
    vyk::CDSPEngine engine(48000.0);
    engine.SetBiquadCount(5);
    engine.m_Target = vyk::CCurve(x.size(), 0, vyk::cv_polar, flat.data(), phase.data(), x.data());
    std::array<double, 2> errors{};
    // Designing once sizes the engine's working storage and gives the starting set that the
    // counted calls reuse.
    engine.DesignCorrection(errors, vyk::CCurve(x.size(), 0, vyk::cv_polar, measured.data(), phase.data(), x.data()),
                            20.0, 20000.0, {});
    vyk::dense_matrix set = engine.BestSet();
    std::vector<double> gradient(20);
    // The grid is copied before counting starts, so this vector's own allocation is not counted.
    const std::vector<double> omega(engine.GridOmega().begin(), engine.GridOmega().end());

    counting = true;
    double cost = engine.FitError(set, 5);
    engine.ModelJacobian(set, 5);
    engine.FitGradient(set, 5, gradient.data());
    engine.RefineLevenbergMarquardt(5, set, cost, 1e-10);
    engine.RefineQuasiNewton(5, set, 1e-10, cost, 10);
    engine.FitError(set, 4);
    engine.PlaceBiquad(5, omega, 10, omega.size() / 2, 16.0);
    vyk::CDSPEngine::LimitPoleQ(5, set, 48000.0, 16.0);
    vyk::CDSPEngine::DropOutOfBandBiquads(5, set, 0.01, 0.02);
    counting = false;

    // Any allocation made by the calls between the two flag changes shows up here.
    EXPECT_EQ(allocations.load(), 0);
}
