// The HID subwoofers' stored measurement context: the only outside input the
// family reads itself (device replies go through the raw setters' check).
//
// Input: the stored context as JSON.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "profiles/pe_tq_subs/pe_tq_subs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return 0;
    const auto& profile = *vyk::pe_tq_subs_profiles().front();
    try {
        const auto context = profile.read_measurement_context(j);
        nlohmann::json again;
        profile.write_measurement_context(again, *context);
        VYK_FUZZ_CHECK(profile.read_measurement_context(again)->equals(*context));
    } catch (const nlohmann::json::exception&) {
        // A count of the wrong JSON type refuses the file.
    } catch (const std::out_of_range&) {
        // So does a count below zero or beyond the count type.
    } catch (const std::invalid_argument&) {
        // Or one that is not a whole number.
    }
    return 0;
}
