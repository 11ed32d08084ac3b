// The HID subwoofers' stored measurement context: the only outside input the
// family reads itself (device replies go through the raw setters' check).
//
// Input: the stored context as JSON.

#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "profiles/pe_tq_subs/pe_tq_subs.h"
#include "stored_context_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vyk::fuzz::check_stored(*vyk::pe_tq_subs_profiles().front(), text);
    return 0;
}
