/*
 * Tests the JSON readers and writers for dictionaries, model names and scalars. Dictionaries are
 * written as arrays of key/value objects and read back through a key reader and a value reader
 * passed in by the caller. Names resolve through the current serializer, which a test may install
 * and which a guard clears on scope exit. A small device serializer narrows profile names and adds
 * a speaker alias. Error checks pin the exact nlohmann::json type_error ids and messages that the
 * readers let through.
 */
#include <gtest/gtest.h>

#include <future>
#include <limits>
#include <string>

#include "file_management/dictionary_json.h"
#include "file_management/scalar_json.h"
#include "model/current_serializer.h"
#include "model/sampling_frequency.h"

using namespace vyk;
using json = nlohmann::json;
using lookup_error = target_profile_serializer::lookup_error;

namespace {

// A device whose files name only "Profile 1" and the front speakers.
struct narrow_profile final : target_profile_serializer {
    // Any name other than "Profile 1" fails with the device label as what() and the rejected name
    // kept, as name_json checks.
    const speaker_profile* lookup_speaker_profile(std::string_view name) const override {
        if (name == "Profile 1") return speaker_profiles::profile_1();
        throw lookup_error("narrow profile", name);
    }
    const measurement_position* lookup_measurement_position(std::string_view name) const override {
        return basic_measurement_position::lookup(name);
    }
    const sampling_frequency* lookup_sampling_frequency(std::string_view name) const override {
        return basic_sampling_frequency::lookup(name);
    }
    const speaker_combination* lookup_speaker_combination(std::string_view name) const override {
        return basic_speaker_combination::lookup(name);
    }
    const speaker* lookup_speaker(std::string_view name) const override {
        // Built-in lookup refuses "L", so this alias only works while this device is current.
        if (name == "L") return speakers::left();  // a name of its own
        return basic_speaker::lookup(name);
    }
};

// Formats json type errors as "id:what", any other exception as "other:what", and returns "no
// error" if the reader succeeds, so tests can compare whole messages as strings.
std::string type_error_of(const json& j, auto reader) {
    try {
        reader(j);
    } catch (const json::type_error& e) {
        return std::to_string(e.id) + ":" + e.what();
    } catch (const std::exception& e) {
        return std::string("other:") + e.what();
    }
    return "no error";
}

// Profile keys with boolean values, the shape most reading tests use.
auto read_bools(const json& j) {
    return dictionary_from_json(j, speaker_profile_from_json, [](const json& v) { return v.get<bool>(); });
}

struct serializer_reset {
    // The destructor runs even when an ASSERT returns early, so no test leaves its serializer
    // installed for the next one.
    ~serializer_reset() { set_current_serializer(nullptr); }
};

}  // namespace

TEST(dictionary_json, writes_key_value_arrays_in_entry_order_and_reads_them_back) {
    dictionary<const speaker_profile*, dictionary<const speaker_combination*, bool>> enables;
    // Profile 2 goes in before Profile 1, so the expected output shows insertion order rather than
    // sorted order.
    enables.insert_or_assign(speaker_profiles::profile_2(), {{speaker_combinations::fronts(), true},
                                                            {speaker_combinations::subwoofers(), false}});
    // An empty inner dictionary is written as [].
    enables.insert_or_assign(speaker_profiles::profile_1(), {});
    const auto inner_writer = [](const auto& inner) { return dictionary_to_json(inner, [](bool b) { return json(b); }); };
    const json j = dictionary_to_json(enables, inner_writer);
    EXPECT_EQ(j.dump(), R"([{"key":"Profile 2","value":[{"key":"Fronts","value":true},{"key":"Subwoofers","value":false}]},)"
                        R"({"key":"Profile 1","value":[]}])");
    const auto back = dictionary_from_json(j, speaker_profile_from_json, [](const json& v) {
        return dictionary_from_json(v, speaker_combination_from_json, [](const json& b) { return b.get<bool>(); });
    });
    EXPECT_EQ(back, enables);
}

TEST(dictionary_json, reading_forms_and_failures) {
    // Null and an empty array both read as an empty dictionary.
    EXPECT_TRUE(read_bools(json(nullptr)).empty());
    EXPECT_TRUE(read_bools(json::array()).empty());
    // An object: its member values in member-name order.
    const auto from_object = read_bools(json::parse(
        R"({"b":{"key":"Profile 2","value":false},"a":{"key":"Profile 3","value":true}})"));
    ASSERT_EQ(from_object.size(), 2u);
    // Member "a" sorts before "b", so Profile 3 comes first even though it is written second.
    EXPECT_EQ(from_object.entries()[0].first, speaker_profiles::profile_3());
    // A lone entry object is read member by member, so its members are no entries.
    EXPECT_EQ(type_error_of(json::parse(R"({"key":"Profile 1","value":true})"), read_bools),
              "304:[json.exception.type_error.304] cannot use at() with string");
    // Duplicates: the first wins, a malformed later one still fails the read.
    const auto dup = read_bools(json::parse(R"([{"key":"Profile 1","value":true},{"key":"Profile 1","value":false}])"));
    // The second "Profile 1" entry is dropped, and the kept value is the first one's true.
    ASSERT_EQ(dup.size(), 1u);
    EXPECT_TRUE(dup.entries()[0].second);
    // The later duplicate's value is still read as a bool, so 1 fails the whole read.
    EXPECT_EQ(type_error_of(json::parse(R"([{"key":"Profile 1","value":true},{"key":"Profile 1","value":1}])"), read_bools),
              "302:[json.exception.type_error.302] type must be boolean, but is number");
    EXPECT_EQ(type_error_of(json::parse(R"([{"key":3,"value":true}])"), read_bools),
              "302:[json.exception.type_error.302] type must be string, but is number");
    EXPECT_EQ(type_error_of(json::parse(R"([5])"), read_bools),
              "304:[json.exception.type_error.304] cannot use at() with number");
    // A missing "value" member surfaces as json::out_of_range from at().
    EXPECT_THROW(read_bools(json::parse(R"([{"key":"Profile 1"}])")), json::out_of_range);
    // An unknown profile name fails in the key reader with lookup_error.
    EXPECT_THROW(read_bools(json::parse(R"([{"key":"Profile 9","value":true}])")), lookup_error);
}

TEST(name_json, names_resolve_through_the_current_serializer) {
    serializer_reset reset;
    EXPECT_EQ(speaker_profile_from_json(json("Profile 4")), speaker_profiles::profile_4());
    // With no device installed, only the built-in names resolve.
    EXPECT_THROW(speaker_from_json(json("L")), lookup_error);

    narrow_profile device;
    set_current_serializer(&device);
    EXPECT_EQ(speaker_from_json(json("L")), speakers::left());
    EXPECT_EQ(speaker_profile_from_json(json("Profile 1")), speaker_profiles::profile_1());
    try {
        speaker_profile_from_json(json("Profile 4"));  // known statically, not to this device
        FAIL();
    } catch (const lookup_error& e) {
        EXPECT_STREQ(e.what(), "narrow profile");
        EXPECT_EQ(e.name(), "Profile 4");
    }
    // Positions pass straight through to the built-in lookup.
    EXPECT_EQ(measurement_position_from_json(json("Position 3")), measurement_positions::position(3));
    // Writing uses the object's own name, not the device alias.
    EXPECT_EQ(named_to_json(speakers::left()), json("Left"));
}

TEST(name_json, a_reader_holding_the_mutex_keeps_other_threads_out) {
    serializer_reset reset;
    narrow_profile device;
    // The test takes serializer_mutex itself, so the async reader must wait for it.
    std::unique_lock held(serializer_mutex);
    set_current_serializer(&device);
    auto other = std::async(std::launch::async, [] { return speaker_from_json(json("Front Left")); });
    // After 50 ms the other thread's read has still not finished.
    EXPECT_EQ(other.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // A read on the holding thread must not deadlock.
    EXPECT_EQ(speaker_from_json(json("L")), speakers::left()) << "the holder itself reads on";
    // Clearing the device before unlocking means the waiting thread resolves "Front Left" through
    // the built-in lookup.
    set_current_serializer(nullptr);
    held.unlock();
    EXPECT_EQ(other.get(), speakers::front_left());
}

TEST(scalar_json, frequencies_that_do_not_fit_are_refused_in_both_forms) {
    // Negative, fractional and too-large values are used; 4294967296 is one past the largest value
    // accepted below. Each must fail both as a bare number and wrapped in underlying_value.
    for (const char* text : {"-1.5", "5000000000", "-5", "4294967296", "1e300", "2.5"}) {
        const auto number = json::parse(text);
        EXPECT_ANY_THROW(freq_from_json(number)) << text;
        EXPECT_ANY_THROW(freq_from_json(json{{"underlying_value", number}})) << text;
    }
}

TEST(scalar_json, numbers_frequencies_and_vectors) {
    // Both the wrapped form and a bare number are accepted. A whole double such as 120.0 also
    // reads, and true reads as 1.
    EXPECT_EQ(freq_from_json(json::parse(R"({"underlying_value":120})")), 120u);
    EXPECT_EQ(freq_from_json(json(120.0)), 120u);
    EXPECT_EQ(freq_from_json(json(4294967295u)), 4294967295u);
    EXPECT_EQ(freq_from_json(json(true)), 1u);
    // An object without underlying_value is read as a bare number and fails the number check.
    EXPECT_EQ(type_error_of(json::parse(R"({"value":120})"), freq_from_json),
              "302:[json.exception.type_error.302] type must be number, but is object");
    EXPECT_EQ(type_error_of(json("80"), freq_from_json),
              "302:[json.exception.type_error.302] type must be number, but is string");

    EXPECT_EQ(double_from_json(json(3)), 3.0);
    EXPECT_EQ(type_error_of(json(true), double_from_json),
              "302:[json.exception.type_error.302] type must be number, but is boolean");
    EXPECT_EQ(double_from_json(json(-1.5)), -1.5);
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Infinity is refused with std::out_of_range, and so is an infinite element inside an array.
    EXPECT_THROW(double_from_json(json(inf)), std::out_of_range);
    EXPECT_THROW(doubles_from_json(json::array({1.0, -inf})), std::out_of_range);
    // Whole doubles convert, but 1.9 is refused with invalid_argument. Unsigned 2^62 fits, while
    // the largest uint64 and ±1e19 or more are out_of_range.
    EXPECT_EQ(int64_from_json(json(-7.0)), -7);
    EXPECT_EQ(int64_from_json(json(5000000000)), 5000000000);
    EXPECT_THROW(int64_from_json(json(1.9)), std::invalid_argument);
    EXPECT_EQ(int64_from_json(json(std::numeric_limits<std::int64_t>::min())), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(int64_from_json(json(std::uint64_t{1} << 62)), std::int64_t{1} << 62);
    EXPECT_THROW(int64_from_json(json(std::numeric_limits<std::uint64_t>::max())), std::out_of_range);
    EXPECT_THROW(int64_from_json(json(1e300)), std::out_of_range);
    EXPECT_THROW(int64_from_json(json(-1e19)), std::out_of_range);

    const std::vector<double> v{1.5, -2.0, 0.0};
    // Whole values are written with a decimal point, so -2.0 and 0.0 stay floating in the output.
    EXPECT_EQ(doubles_to_json(v).dump(), "[1.5,-2.0,0.0]");
    EXPECT_EQ(doubles_from_json(doubles_to_json(v)), v);
    EXPECT_EQ(type_error_of(json::object(), doubles_from_json),
              "302:[json.exception.type_error.302] type must be array, but is object");
    // A bad element fails the whole array with the element's type error.
    EXPECT_EQ(type_error_of(json::parse("[1,true]"), doubles_from_json),
              "302:[json.exception.type_error.302] type must be number, but is boolean");
}
