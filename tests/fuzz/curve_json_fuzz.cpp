// A curve as project files and curve exports hold it.

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "model/curve_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    vyk::CCurve curve;
    try {
        vyk::from_json(j, curve);
    } catch (const std::exception&) {
        return 0;
    }
    // What was read is written so that it reads back the same.
    const nlohmann::json written = curve;
    vyk::CCurve again;
    vyk::from_json(written, again);
    VYK_FUZZ_CHECK(nlohmann::json(again) == written);
    return 0;
}
