// The one file that names every device family: each family hands out its
// static profiles, and this list puts them in registration order.
#include "profiles/catalog.h"

#include <cstddef>

#include "profiles/dqs_subs/dqs_subs.h"
#include "profiles/fw_only/fw_only.h"
#include "profiles/hx/hx_base.h"
#include "profiles/k90t/keelsons_90t.h"
#include "profiles/kvr_q2/kvr_q2_base.h"
#include "profiles/pe_esl/pe_esl.h"
#include "profiles/pe_tq_subs/pe_tq_subs.h"
#include "profiles/q4/kvr_q4_base.h"
#include "profiles/rzn/rzn_base.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp.h"
#include "profiles/usb_subs/usb_subs.h"

namespace vyk::profiles {
namespace {

using profile_list = std::vector<const target_profile*>;

void append(profile_list& to, const profile_list& from, std::size_t first, std::size_t count) {
    to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(first),
              from.begin() + static_cast<std::ptrdiff_t>(first + count));
}

profile_catalog make_catalog() {
    const auto& q4 = q4_profiles();
    const auto& q2 = q2_profiles();
    profile_catalog catalog;
    // The wireless speakers open the whole list.
    append(catalog.whole, hx_profiles(), 0, hx_profiles().size());
    append(catalog.whole, stereo_amp_and_preamp_profiles(), 0, 2);
    // The whole list keeps the q2 and q4 families in two runs each: the q2
    // receivers and processor, then the first seven q4 models among the
    // receivers; the four compact q2 products after the amplifiers, and the
    // q4 two-channel unit and its developer unit after the speakers and
    // subwoofers.
    append(catalog.whole, q2, 0, 7);
    append(catalog.whole, q4, 0, 7);
    // The multi-zone amplifiers: two runs of two, each before a firmware-only
    // product.
    append(catalog.whole, rzn_profiles(), 0, 2);
    append(catalog.whole, fw_only_profiles(), 0, 1);
    append(catalog.whole, rzn_profiles(), 2, 2);
    append(catalog.whole, fw_only_profiles(), 1, 1);
    append(catalog.whole, q2, 7, 4);
    append(catalog.whole, pe_esl_profiles(), 0, pe_esl_profiles().size());
    // The older USB subwoofers, then the HID subwoofers.
    append(catalog.whole, usb_subs_profiles(), 0, usb_subs_profiles().size());
    append(catalog.whole, pe_tq_subs_profiles(), 0, pe_tq_subs_profiles().size());
    // The speaker pair comes last among the speakers and subwoofers.
    append(catalog.whole, keelsons_90t_profiles(), 0, keelsons_90t_profiles().size());
    append(catalog.whole, q4, 7, 2);
    // The powered subwoofers are a list of their own (list kind 1).
    append(catalog.subwoofers, dqs_subs_profiles(), 0, dqs_subs_profiles().size());
    // The receivers: the q2 receivers and processor, then the whole q4 family.
    append(catalog.receivers, q2, 0, 7);
    append(catalog.receivers, stereo_amp_and_preamp_profiles(), 0, 2);
    append(catalog.receivers, q4, 0, q4.size());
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
