// The multi-zone amplifiers' replies: the zone queries of the quick
// measurement (every zone's configuration and validity) with the validation
// that follows them, the chirp level and validity read back by the managers,
// and a stored measurement context with the configuration rows built over it.
//
// Input: byte 0, the options (bit 0: an eight-zone model); the rest are lines:
// one value text per zone query in list order (the reply is the query's
// mnemonic followed by the text), then the chirp level reply value, the
// validity reply value, and last the stored context as JSON.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "profiles/rzn/rzn.h"
#include "profiles/rzn/rzn_measurement_context.h"
#include "profiles/rzn/rzn_quick.h"
#include "stored_context_check.h"

namespace {

using namespace vyk::rzn_internal;
using VGR = vyk::command::VGR;

std::string_view next_line(std::string_view& text) {
    const auto end = text.find('\n');
    const auto line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    return line;
}

void check_zone_queries(const vyk::rzn& profile, std::string_view& text) {
    auto [list, context] = profile.pre_quick_measurement_commands();
    auto& quick = dynamic_cast<quick_measurement_context_implementation&>(*context);
    list->rewind();
    while (list->has_next()) {
        auto& query = list->next();
        const std::string getter(query.getter().text);
        const std::string reply = getter.substr(0, getter.size() - 2) + std::string(next_line(text));
        const VGR verdict = query.verify_getter(reply);
        VYK_FUZZ_CHECK(verdict == VGR::verified || verdict == VGR::rejected || verdict == VGR::not_mine);
    }
    const auto profiles = quick.speaker_profiles();
    VYK_FUZZ_CHECK(profiles.size() <= profile.zone_count());
    std::uint64_t previous = 0;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const auto& zone = quick.zone_of(profiles[i]);
        VYK_FUZZ_CHECK(zone.zone_index < profile.zone_count());
        VYK_FUZZ_CHECK(i == 0 || zone.zone_index > previous);
        VYK_FUZZ_CHECK(zone.name == profiles[i]->name());
        previous = zone.zone_index;
        VYK_FUZZ_CHECK(!quick.speakers(profiles[i]).empty());
        for (const auto* spkr : quick.speakers(profiles[i])) quick.sweep_commands(false, profiles[i], spkr);
    }
}

void check_managers(const vyk::rzn& profile, std::string_view level, std::string_view validity) {
    measurement_context_implementation context(profile.z8());
    double offset = 1.25;
    auto read = profile.make_auto_level_manager(&context)->update_chirp_level_offset(offset);
    const VGR level_verdict = read->next().verify_getter("Z1COFF" + std::string(level));
    VYK_FUZZ_CHECK(level_verdict == VGR::verified || offset == 1.25);
    bool uploaded = false;
    auto check = profile.get_auto_phase_manager()->check_uploaded_commands(context, uploaded);
    const VGR valid_verdict = check->next().verify_getter("Z1VYKVAL" + std::string(validity));
    VYK_FUZZ_CHECK(valid_verdict == VGR::verified || !uploaded);
}

void check_stored(const vyk::rzn& profile, std::string_view text) {
    const auto context = vyk::fuzz::check_stored(profile, text);
    if (!context) return;
    auto& c = dynamic_cast<measurement_context_implementation&>(*context);
    for (const auto& zone : c.zones) VYK_FUZZ_CHECK(zone.zone_index < profile.zone_count());
    const auto rows = c.customize();
    VYK_FUZZ_CHECK(c.measured_zone_index < c.zones.size());
    VYK_FUZZ_CHECK(rows.general.size() == 3);
    c.measurements();
    VYK_FUZZ_CHECK(c.measured_zone_number() >= 1 && c.measured_zone_number() <= profile.zone_count());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    std::string_view text = in.rest();
    const auto& profile = dynamic_cast<const vyk::rzn&>(*vyk::rzn_profiles().at((options & 1) ? 1 : 0));
    check_zone_queries(profile, text);
    const auto level = next_line(text);
    const auto validity = next_line(text);
    check_managers(profile, level, validity);
    check_stored(profile, text);
    return 0;
}
