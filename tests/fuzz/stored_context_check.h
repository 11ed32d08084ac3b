#pragma once

// The round trip every family's stored measurement context must survive.

#include <memory>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "device/measurement_context.h"
#include "device/target_profile.h"
#include "fuzz_support.h"

namespace vyk::fuzz {

/// Never thrown: the default for a reader that refuses a file only in the
/// ways every reader does.
struct no_other_refusal {};

/// Reads `text` as a context `profile` stored. A text that is not JSON, or
/// that the reader refuses (a member missing or of the wrong JSON type, a
/// number beyond its type or not whole, or an `Also` the reader may throw),
/// gives null. A context read is written again, and what was written must
/// read back as the same context; the target may check more of it.
template <class Also = no_other_refusal>
std::unique_ptr<vyk::measurement_context> check_stored(const vyk::target_profile& profile, std::string_view text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return nullptr;
    std::unique_ptr<vyk::measurement_context> context;
    try {
        context = profile.read_measurement_context(j);
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    } catch (const std::out_of_range&) {
        return nullptr;
    } catch (const std::invalid_argument&) {
        return nullptr;
    } catch (const Also&) {
        return nullptr;
    }
    nlohmann::json again;
    profile.write_measurement_context(again, *context);
    VYK_FUZZ_CHECK(profile.read_measurement_context(again)->equals(*context));
    return context;
}

}  // namespace vyk::fuzz
