#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "transport/demo/device_shim_dqs.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/device_shim_ven_ia.h"

namespace vyk::fuzz {

/// The demo device variants the program makes: the five subwoofer types, the
/// receiver, the processor, the compact receiver and the amplifier.
inline constexpr int demo_variant_count = 9;

/// A steady clock that moves only when the fuzz target moves it.
struct manual_clock {
    std::shared_ptr<std::atomic<std::int64_t>> ms = std::make_shared<std::atomic<std::int64_t>>(1'000'000);
    device_shim::shim_clock source() const {
        return [ms = ms] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms->load())); };
    }
};

/// Loads variant `variant` from `file_name` in the log folder, as the program does.
inline std::unique_ptr<device_shim::device_shim> load_demo_variant(int variant, const std::string& file_name) {
    using namespace device_shim;
    if (variant < 5) return device_shim_dqs::make_shim(file_name, variant);
    if (variant == 5) return device_shim_kvrc11b::make_shim(file_name, false, false);
    if (variant == 6) return device_shim_kvrc11b::make_shim(file_name, true, false);
    if (variant == 7) return device_shim_kvrc11b::make_shim(file_name, true, true);
    return device_shim_ven_ia::make_shim(file_name);
}

/// Variant `variant` over `config`, saving to `path` when it stops (nothing when empty).
inline std::unique_ptr<device_shim::device_shim> make_demo_variant(int variant, const std::string& config,
                                                                   const manual_clock& clock,
                                                                   const std::string& path = "") {
    using namespace device_shim;
    std::istringstream in(config);
    if (variant < 5) return std::make_unique<device_shim_dqs>(path, variant, std::move(in), clock.source());
    if (variant == 5) return std::make_unique<device_shim_kvrc11b>(path, std::move(in), false, false);
    if (variant == 6) return std::make_unique<device_shim_kvrc11b>(path, std::move(in), true, false);
    if (variant == 7) return std::make_unique<device_shim_kvrc11b>(path, std::move(in), true, true);
    return std::make_unique<device_shim_ven_ia>(path, std::move(in));
}

}  // namespace vyk::fuzz
