// The one file that names every device family: each family hands out its
// static profiles, and this list puts them in registration order.
#include "profiles/catalog.h"

#include <vector>

#include "profiles/dqs_subs/dqs_subs.h"
#include "profiles/fw_only/fw_only.h"
#include "profiles/hx/hx.h"
#include "profiles/k90t/k90t.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/pe_esl/pe_esl.h"
#include "profiles/pe_tq_subs/pe_tq_subs.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_model.h"
#include "profiles/rzn/rzn.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp.h"
#include "profiles/usb_subs/usb_subs.h"

namespace vyk::profiles {
namespace {

using profile_list = std::vector<const target_profile*>;
using keep_test = bool (*)(const target_profile*);

// Appends the profiles of `from` that `keep` takes (all without one), in the
// family's own order. A run is told by what its models are, never by where
// they stand, so a model added to a family lands in its run and moves no other.
void append(profile_list& to, const profile_list& from, keep_test keep = nullptr) {
    for (const target_profile* profile : from) {
        if (keep == nullptr || keep(profile)) to.push_back(profile);
    }
}

constexpr int brand_velqor = 3;

bool velqor(const target_profile* profile) { return profile->brand() == brand_velqor; }
bool not_velqor(const target_profile* profile) { return !velqor(profile); }

bool q4_two_channel(const target_profile* profile) {
    return static_cast<const kvr_q4_base*>(profile)->model_type() == q4_priv::q4_model_types::two_channel;
}
bool not_q4_two_channel(const target_profile* profile) { return !q4_two_channel(profile); }

profile_catalog make_catalog() {
    const auto& q4 = q4_profiles();
    const auto& q2 = kvr_q2_profiles();
    profile_catalog catalog;
    // The wireless speakers open the whole list.
    append(catalog.whole, hx_profiles());
    append(catalog.whole, stereo_amp_and_preamp_profiles());
    // The whole list keeps the q2 and q4 families in two runs each: the q2
    // receivers and processor, then the q4 models but the two-channel ones;
    // the compact q2 products after the amplifiers, and the q4 two-channel
    // unit and its developer unit after the speakers and subwoofers.
    append(catalog.whole, q2, velqor);
    append(catalog.whole, q4, not_q4_two_channel);
    // The multi-zone amplifiers, one run per brand, each before the
    // firmware-only product of its brand.
    append(catalog.whole, rzn_profiles(), velqor);
    append(catalog.whole, fw_only_profiles(), velqor);
    append(catalog.whole, rzn_profiles(), not_velqor);
    append(catalog.whole, fw_only_profiles(), not_velqor);
    append(catalog.whole, q2, not_velqor);
    append(catalog.whole, pe_esl_profiles());
    // The older USB subwoofers, then the HID subwoofers.
    append(catalog.whole, usb_subs_profiles());
    append(catalog.whole, pe_tq_subs_profiles());
    // The speaker pair comes last among the speakers and subwoofers.
    append(catalog.whole, k90t_profiles());
    append(catalog.whole, q4, q4_two_channel);
    // The powered subwoofers are a list of their own (list kind 1).
    append(catalog.subwoofers, dqs_subs_profiles());
    // The receivers: the q2 receivers and processor, the stereo amplifier and
    // preamplifier, then the whole q4 family.
    append(catalog.receivers, q2, velqor);
    append(catalog.receivers, stereo_amp_and_preamp_profiles());
    append(catalog.receivers, q4);
    return catalog;
}

}  // namespace

const profile_catalog& program_catalog() {
    static const profile_catalog catalog = make_catalog();
    return catalog;
}

void install_program_catalog() {
    install_profile_catalog(program_catalog());
}

}  // namespace vyk::profiles
