/*
 * Tests the defaults of profile_dsp_parameters, the choice of the highest sampling rate, the
 * integer range builders behind crossover options, and two measurement binding factories. The rate
 * tests first give index_of_highest_rate a list of values and a projector. They then give
 * highest_sampling_frequency a parameter block whose list holds pointers to frequency objects. The
 * binding test reads bound rows back through a handler subclass that turns each visit into a text.
 * It also checks that setting a row's index writes through to the bound variable.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "device/crossover_option_set.h"
#include "device/measurement_bindings.h"
#include "device/profile_dsp_parameters.h"
#include "model/sampling_frequency.h"

namespace {

TEST(profile_dsp_parameters, defaults) {
    const vyk::profile_dsp_parameters block;
    EXPECT_TRUE(block.supports_correction);
    EXPECT_FALSE(block.measures_distances);
    EXPECT_FALSE(block.phase_filter_frequency);
    EXPECT_EQ(block.profile_name_limit, 8);
    EXPECT_TRUE(block.speaker_profiles.empty());
    EXPECT_TRUE(block.distance_units.keys.empty());
}

TEST(profile_dsp_parameters, highest_rate_takes_the_first_of_equals) {
    const std::vector<double> rates{32000, 44100, 48000, 88200, 96000, 176400, 192000};
    // The projector maps each element to the rate being compared; index 6 is the 192000 entry.
    EXPECT_EQ(vyk::index_of_highest_rate(rates, [](double r) { return r; }), 6u);
    const std::vector<double> twins{44100, 48000, 32000, 48000};
    // 48000 appears at index 1 and index 3; the earlier one wins, so ties keep the first.
    EXPECT_EQ(vyk::index_of_highest_rate(twins, [](double r) { return r; }), 1u);

    namespace sf = vyk::sampling_frequencies;
    vyk::profile_dsp_parameters block;
    block.sampling_frequencies = {sf::khz_32(), sf::khz_44_1(), sf::khz_48(), sf::khz_88_2(),
                                  sf::khz_96(),  sf::khz_176_4(), sf::khz_192()};
    EXPECT_EQ(vyk::highest_sampling_frequency(block), sf::khz_192());
    // This is a distinct object with the same rate. Results are compared by address, so getting
    // back sf::khz_48() shows that the first of the equal entries was taken.
    const vyk::basic_sampling_frequency second_48("48 kHz", 48000);
    block.sampling_frequencies = {sf::khz_32(), sf::khz_48(), &second_48, sf::khz_44_1()};
    EXPECT_EQ(vyk::highest_sampling_frequency(block), sf::khz_48());
    block.sampling_frequencies.clear();
    // An empty list has no highest rate, so the call throws std::out_of_range instead of returning
    // a value.
    EXPECT_THROW(vyk::highest_sampling_frequency(block), std::out_of_range);
}

TEST(crossover_option_set, ranges) {
    const auto wide = vyk::make_int_range(250, 350);
    // Both ends are included: 250..350 gives 101 values.
    EXPECT_EQ(wide.size(), 101u);
    // A start above the end gives an empty range, not an error.
    EXPECT_TRUE(vyk::make_int_range(5, 4).empty());
    const auto stepped = vyk::make_stepped_int_range(120, 300, 5, {});
    // Stepping from 120 to 300 by 5 gives (300 - 120) / 5 + 1 = 37 values, ending exactly at 300.
    EXPECT_EQ(stepped.size(), 37u);
    EXPECT_EQ(stepped.back(), 300);
    EXPECT_EQ(vyk::make_stepped_int_range(500, 500, 1, {}), std::vector<int>{500});
    // The extra list is appended after the stepped values as given, with no sorting and no removal
    // of duplicates: 20, 30, 40, then 15, 20.
    EXPECT_EQ(vyk::make_stepped_int_range(20, 40, 10, {15, 20}), (std::vector<int>{20, 30, 40, 15, 20}));
    // The step stops rather than wrapping: 2147483646 + 5 would pass the int maximum, so only the
    // start is returned.
    EXPECT_EQ(vyk::make_stepped_int_range(2147483646, 2147483647, 5, {}), std::vector<int>{2147483646});
    // A zero step would never advance, so it is refused with invalid_argument.
    EXPECT_THROW(vyk::make_stepped_int_range(1, 2, 0, {}), std::invalid_argument);

    const vyk::crossover_option_set set(1, vyk::make_int_range(20, 200), vyk::make_int_range(20, 200));
    // With 20..200 given for both lists, the constructor chooses 80 as default_frequency.
    EXPECT_EQ(set.default_frequency, 80);
    EXPECT_EQ(set.id, 1);
}

// A minimal type with a name() accessor, in the shape make_bool_binding accepts as the source of
// its label.
struct named {
    std::string n;
    std::string_view name() const { return n; }
};

// Records a text only for the ranged and bool row kinds. The other handlers are empty, so visiting
// those rows leaves seen unchanged.
struct label_reader : vyk::type_erased_bind_handler {
    std::string seen;
    void handle_static_text(vyk::basic_property<std::string>&, vyk::basic_property<bool>&) override {}
    void handle_real(vyk::basic_property<std::string>&, vyk::basic_property<bool>&, vyk::basic_property<double>&,
                     vyk::basic_property<vyk::value_descriptor_t<double>>&) override {}
    void handle_real_formatted(vyk::basic_property<std::string>&, vyk::basic_property<bool>&,
                               vyk::basic_property<double>&, vyk::basic_property<vyk::value_descriptor_t<double>>&,
                               std::function<std::string(double)>) override {}
    void handle_ranged(vyk::basic_property<std::string>& label, vyk::basic_property<bool>& enabled,
                       vyk::basic_property<int>& index,
                       vyk::basic_property<std::vector<std::string>>& names) override {
        // at() throws for an index outside the names list instead of reading past it. " disabled"
        // is appended only when enabled is false.
        seen = label.get() + " " + names.get().at(static_cast<std::size_t>(index.get())) +
               (enabled.get() ? "" : " disabled");
    }
    void handle_bool(vyk::basic_property<std::string>& label, vyk::basic_property<bool>&,
                     vyk::basic_property<bool>& value) override {
        seen = label.get() + (value.get() ? " on" : " off");
    }
    void handle_text(vyk::basic_property<std::string>&, vyk::basic_property<bool>&, vyk::basic_property<std::string>&,
                     const vyk::length_descriptor_t&) override {}
};

TEST(measurement_bindings, positions_and_on_off_rows) {
    std::size_t positions = 7;
    // The false argument appears as the row being disabled when it is read back.
    auto rows = vyk::make_number_of_positions_binding(positions, false);
    label_reader h;
    rows->accept(h);
    EXPECT_EQ(h.seen, "Number of positions 7 disabled");
    rows->index.set(5);
    // Setting index 5 changes the bound variable to 10, so here the index and the number of
    // positions differ by 5.
    EXPECT_EQ(positions, 10u);

    bool on = true;
    auto flag = vyk::make_bool_binding(on, named{"Fronts"}, true);
    flag->accept(h);
    EXPECT_EQ(h.seen, "Fronts on");
}

}  // namespace
