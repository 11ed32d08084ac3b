/*
 * Holds fixed elevation section coefficients per sampling rate and returns them rescaled for one
 * rate. The table is a function-local static built on first use and only read after that.
 * elevation_sections_for copies the matching rows, multiplies the DC gains of the sections they
 * hold and divides that product out of the last numerator.
 */
#include "profiles/shared/receiver_tables.h"

#include <cstddef>

#include "model/sampling_frequency.h"

namespace vyk {

const lookup_table<sampling_frequency, std::vector<double>>& elevation_section_table() {
    namespace sf = sampling_frequencies;
    // Each row holds ten numbers, two sections of five. Keys are the static rate objects, which
    // elevation_sections_for compares by address.
    static const lookup_table<sampling_frequency, std::vector<double>> table{
        {sf::khz_48(),
         {0.9495188263, -1.0842109408, 0.5415192233, -1.0564061362, 0.5224899958, 0.6879167214, -0.0820442113,
          0.0024462455, 0.2889172385, 0.0602320585}},
        {sf::khz_44_1(),
         {0.9435036767, -0.9907897774, 0.5064111533, -0.9574367585, 0.4838624039, 0.6724903832, -0.1224908577,
          0.0055777787, 0.2107386427, 0.0111026939}},
        {sf::khz_32(),
         {0.924056617, -0.5393241969, 0.3981350095, -0.4750548142, 0.3919133511, 0.7062042628, 0.1718152017,
          0.0104503984, 0.5258924105, 0.0691407069}},
        {sf::khz_96(),
         {0.8222839357, -1.1773970587, 0.460912128, -1.1073516596, 0.3532414628, 0.990241171, -0.6240377278,
          0.5173394743, -0.5902846683, 0.5413337048}},
        {sf::khz_88_2(),
         {0.9697693161, -1.5444247177, 0.7213382838, -1.5472756305, 0.7151171499, 0.8352794966, -0.6350291087,
          0.1588933066, -0.4196463243, 0.1961417774}},
        {sf::khz_64(),
         {0.959607055, -1.3285889288, 0.6224940476, -1.3132636523, 0.6056832182, 0.7705290242, -0.2165621443,
          0.0152165463, 0.1144269827, 0.113899465}},
        {sf::khz_192(),
         {0.8980681019, -1.5370116109, 0.6722646669, -1.5141687834, 0.5931755962, 1.0031053586, -1.4434432674,
          0.7259556059, -1.4351466631, 0.7373575688}},
        {sf::khz_176_4(),
         {0.8901323314, -1.5009612705, 0.6494370936, -1.4745092504, 0.5660214452, 1.0028456607, -1.3759287888,
          0.7057132206, -1.3662171888, 0.7182704813}},
        {sf::khz_128(),
         {0.82904674, -1.2857071177, 0.517278863, -1.2447080812, 0.3873246396, 1.0530225766, -0.6930304551,
          0.1399037771, -0.6813732575, 0.2045835513}},
    };
    return table;
}

std::vector<double> elevation_sections_for(const sampling_frequency* rate, bool wanted) {
    std::vector<double> sections;
    if (!wanted) {
        return sections;
    }
    // Every row of the rate is appended, not only the first, and the copy leaves the table
    // untouched.
    for (const auto& [row_rate, row] : elevation_section_table()) {
        if (row_rate == rate) {
            sections.insert(sections.end(), row.begin(), row.end());
        }
    }
    // Returning here keeps the scaling below from indexing an empty vector.
    if (sections.empty()) {
        return sections;
    }
    constexpr std::size_t section_size = 5;
    double dc_gain = 1.0;
    std::size_t last = 0;
    // A section's DC gain is (b0 + b1 + b2) / (1 + a1 + a2), its response at z = 1, and the
    // product over sections is the cascade's gain. Trailing values short of a whole section are
    // skipped. `last` ends on the first index of the final whole section: 5 for ten values.
    for (std::size_t i = 0; i + section_size <= sections.size(); i += section_size) {
        dc_gain *= (sections[i] + sections[i + 1] + sections[i + 2]) / (1.0 + sections[i + 3] + sections[i + 4]);
        last = i;
    }
    const double scale = 1.0 / dc_gain;
    // Only b0, b1 and b2 of the last section are scaled. This divides out the cascade's DC gain
    // once and leaves every pole as it was.
    for (std::size_t k = 0; k < 3; ++k) {
        sections[last + k] *= scale;
    }
    return sections;
}

}  // namespace vyk
