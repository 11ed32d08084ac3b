/*
 * Defines the eleven device sample rates as function-local statics, each built on the first call
 * of its accessor, and finds them by exact name.
 */
#include "model/sampling_frequency.h"

#include <array>

#include "model/name_lookup.h"

namespace vyk {

namespace sampling_frequencies {
// Each accessor returns the address of one object, so repeated calls and lookup yield the same
// pointer for a rate.
#define VYK_SAMPLING_FREQUENCY(accessor, text, hz)              \
    const basic_sampling_frequency* accessor() {                \
        static const basic_sampling_frequency f{text, hz};      \
        return &f;                                              \
    }
VYK_SAMPLING_FREQUENCY(khz_32, "32 kHz", 32000.0)
VYK_SAMPLING_FREQUENCY(khz_44_1, "44.1 kHz", 44100.0)
VYK_SAMPLING_FREQUENCY(khz_48, "48 kHz", 48000.0)
VYK_SAMPLING_FREQUENCY(khz_64, "64 kHz", 64000.0)
VYK_SAMPLING_FREQUENCY(khz_88_2, "88.2 kHz", 88200.0)
VYK_SAMPLING_FREQUENCY(khz_96, "96 kHz", 96000.0)
VYK_SAMPLING_FREQUENCY(khz_128, "128 kHz", 128000.0)
VYK_SAMPLING_FREQUENCY(khz_176_4, "176.4 kHz", 176400.0)
VYK_SAMPLING_FREQUENCY(khz_192, "192 kHz", 192000.0)
VYK_SAMPLING_FREQUENCY(khz_46_875, "46.875 kHz", 46875.0)
VYK_SAMPLING_FREQUENCY(khz_3, "3 kHz", 3000.0)
#undef VYK_SAMPLING_FREQUENCY
}  // namespace sampling_frequencies

const basic_sampling_frequency* basic_sampling_frequency::lookup(std::string_view name) {
    using namespace sampling_frequencies;
    // Holds every accessor defined above, so each rate can be found by name and the first lookup
    // builds all eleven; no older names are accepted.
    static const std::array all{khz_32(),  khz_44_1(), khz_48(),  khz_64(),     khz_88_2(), khz_96(),
                                khz_128(), khz_176_4(), khz_192(), khz_46_875(), khz_3()};
    return detail::find_by_name<basic_sampling_frequency>(name, all, {},
                                                         "Invalid name lookup in basic_sampling_frequency::lookup");
}

}  // namespace vyk
