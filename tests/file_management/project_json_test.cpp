/*
 * Tests the project JSON writer and reader against one golden text made from a small one-profile
 * project, with lookup resolving a single plan_device. Helpers derive broken files from the golden
 * by replacing the value at a JSON pointer, by erasing a top-level member or by swapping the
 * curve's arrays. failure_of reports what a read throws and checks that the output record was left
 * as it was. The tests cover the round trip, older layouts, rejected inputs, the small converters
 * and that two concurrent reads take turns on the shared current serializer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <limits>

#include "file_management/project_json.h"
#include "model/current_serializer.h"
#include "profile_shorthands.h"
#include "project_fixture.h"

using namespace vyk;
using json = nlohmann::json;
using vyk::testing::p1;
using vyk::testing::p2;
using vyk::testing::plan_context;
using vyk::testing::plan_device;

namespace {

// A single static instance, so the pointer lookup returns is the same in every test and can be
// compared with current_serializer().
const plan_device& device() {
    static const plan_device d(1, "KVR-T1", "Test Receiver");
    return d;
}

// Resolver passed to read_project and write_project. Any other code gives nullptr, which reading
// reports as a failed target profile lookup and writing as std::runtime_error.
const target_profile* lookup(std::string_view code) { return code == "KVR-T1" ? &device() : nullptr; }

// Two points, at 20 and 40 Hz, with format 2 and domain 0, exactly as the curve block in the
// golden text shows them.
CCurve small_curve() {
    const double re[] = {-3.5, 0.0};
    const double im[] = {0.5, 0.0};
    const double f[] = {20.0, 40.0};
    CCurve c(2, 0, 2, re, im, f);
    c.m_Text = "Front Left";
    return c;
}

// Puts one P1 entry into each per-profile container the writer emits, so the golden shows the
// layout of every member.
persisted_file small_project() {
    persisted_file p;
    p.info = {"Den", "Test Receiver", "Pellorwinde", "SN-7"};
    p.measurement_metadata.model_name = "KVR-T1";
    // The stored date 17000000001234567 is written as 1700000000123, which drops the last four
    // digits (4567), and reads back as 17000000001230000.
    p.measurement_metadata.set_context(
        std::make_unique<plan_context>(std::vector<measurement_info>{
            {p1(), speakers::front_left(), measurement_positions::position(1)}}),
        17000000001234567);
    p.measurements.find_or_insert(p1()).find_or_insert(speakers::front_left()).insert_or_assign(
        measurement_positions::position(1), small_curve());
    p.measure_delays_ms = true;
    p.delays_ms.find_or_insert(p1()).insert_or_assign(speakers::front_left(), 2.5);
    p.speaker_mapping.profile_enables = {{p1(), true}};
    p.speaker_mapping.profile_names = {{p1(), "Movies"}};
    p.speaker_mapping.source_measurements = {{p1(), p1()}};
    p.speaker_mapping.spkr_enables.find_or_insert(p1()).insert_or_assign(speaker_combinations::fronts(), true);
    p.levels.find_or_insert(p1()).reference_level = {75.0, 0.0};
    p.target_customizations_map.find_or_insert(p1());
    p.profile_progress = {{p1(), progress_t::customizing_levels}};
    return p;
}

// Members are in alphabetical order because nlohmann::json objects keep their keys sorted, so
// dump() must match this text byte for byte. mic_eq_range, phase_filters and the room_curve values
// appear although small_project never sets them.
constexpr const char* golden =
    R"({"delays_ms":[{"key":"Profile 1","value":[{"key":"Front Left","value":2.5}]}],)"
    R"("info":{"brand_name":"Pellorwinde","friendly_name":"Den","model_name":"Test Receiver","serial_number":"SN-7"},)"
    R"("levels":[{"key":"Profile 1","value":{"reference_level":{"db_offset":0.0,"db_spl":75.0},"speaker_level":[]}}],)"
    R"("measure_delays_ms":true,)"
    R"("measurement_metadata":{"measurement_context":{"plan":[["Profile 1","Front Left","Position 1"]],"version":1},)"
    R"("measurement_date":1700000000123,"mic_eq_range":{"first":5.0,"second":20000.0},"model_name":"KVR-T1"},)"
    R"("measurements":[{"key":"Profile 1","value":[{"key":"Front Left","value":[{"key":"Position 1","value":)"
    R"({"m_Text":"Front Left","m_cvData":{"ImagVect":[0.5,0.0],"RealVect":[-3.5,0.0],"format":2},)"
    R"("m_ivIndex":{"domain":0,"values":[20.0,40.0]}}}]}]}],)"
    R"("phase_filters":[],)"
    R"("profile_progress":[{"key":"Profile 1","value":"customizing_levels"}],)"
    R"("speaker_mapping":{"profile_enables":[{"key":"Profile 1","value":true}],)"
    R"("profile_names":[{"key":"Profile 1","value":"Movies"}],)"
    R"("source_measurements":[{"key":"Profile 1","value":"Profile 1"}],)"
    R"("spkr_enables":[{"key":"Profile 1","value":[{"key":"Fronts","value":true}]}]},)"
    R"("target_customizations_map":[{"key":"Profile 1","value":{"room_curve":{"deep_bass_boost_fmid":50,)"
    R"("deep_bass_boost_level":0.0,"high_freq_tilt_freq":100,"high_freq_tilt_level":0.0,"room_gain_f_mid":200,)"
    R"("room_gain_level":0.0},"speaker_combination_infos":[],"subwoofer_combination_infos":[]}}]})";

// Reads into a fresh record and lets any exception reach the test.
persisted_file read(const json& j) {
    persisted_file out;
    read_project(j, out, lookup);
    return out;
}

// The message of what reading `j` throws, prefixed by its kind.
std::string failure_of(const json& j) {
    persisted_file out;
    // A marker checked after every throw, so that a failed read is shown to leave the output
    // record unchanged.
    out.info.friendly_name = "untouched";
    try {
        read_project(j, out, lookup);
    } catch (const json::exception& e) {
        EXPECT_EQ(out.info.friendly_name, "untouched");
        // nlohmann exception ids used by the rows: 302 for a value of the wrong type, 304 for at()
        // on something that is not an object, 403 for a missing key.
        return "json " + std::to_string(e.id);
    } catch (const target_profile_serializer::lookup_error& e) {
        EXPECT_EQ(out.info.friendly_name, "untouched");
        return std::string("lookup ") + e.what();
    } catch (const std::exception& e) {
        EXPECT_EQ(out.info.friendly_name, "untouched");
        return std::string("other ") + e.what();
    }
    // No exception was thrown, so the file was accepted.
    return "read";
}

// Replaces whatever sits at a JSON pointer such as /info/model_name. Array indices in the pointer
// reach into the golden's single entries.
json golden_with(const char* pointer, json value) {
    json j = json::parse(golden);
    j[json::json_pointer(pointer)] = std::move(value);
    return j;
}

// The golden file with its one curve's points and values replaced.
json with_curve(std::vector<double> f, std::vector<double> re, std::vector<double> im) {
    // The three arrays are set independently, so the rows can build empty, mismatched or unordered
    // curves. Frequencies 0, 0 fail at point 1 as not ascending, like a descending pair. A real
    // value of 3001 is refused as a level above 3000 dB.
    json j = json::parse(golden);
    auto& curve = j["measurements"][0]["value"][0]["value"][0]["value"];
    curve["m_ivIndex"]["values"] = std::move(f);
    curve["m_cvData"]["RealVect"] = std::move(re);
    curve["m_cvData"]["ImagVect"] = std::move(im);
    return j;
}

// Erases only a top-level member of the golden object.
json golden_without(const std::string& member) {
    json j = json::parse(golden);
    j.erase(member);
    return j;
}

}  // namespace

TEST(project_json, writes_the_golden_file_and_reads_it_back) {
    // Writing the project and dumping it must give the golden text exactly, member order and
    // number formats included.
    const auto text = write_project(small_project(), lookup).dump();
    EXPECT_EQ(text, golden);
    const auto back = read(json::parse(text));
    EXPECT_EQ(back.info, small_project().info);
    EXPECT_EQ(back.measurement_metadata.measurement_date, 17000000001230000) << "whole milliseconds";
    // The plan still compares equal after passing through plan_device's name triples.
    EXPECT_TRUE(back.measurement_metadata.context->equals(*small_project().measurement_metadata.context));
    // Writing what was read reproduces the golden, so the round trip through the record neither
    // loses nor adds anything.
    EXPECT_EQ(write_project(back, lookup).dump(), golden);
    // Writing and reading leave the current serializer pointing at the file's device. The test
    // resets it so that later tests start without one.
    EXPECT_EQ(current_serializer(), &device()) << "the serializer stays on the file's device";
    set_current_serializer(nullptr);
}

TEST(project_json, delays_are_written_only_when_measured) {
    auto p = small_project();
    p.measure_delays_ms = false;
    // With measure_delays_ms false the member is left out entirely. With it true and no delays, an
    // empty array is still written.
    EXPECT_FALSE(write_project(p, lookup).contains("delays_ms"));
    p.measure_delays_ms = true;
    p.delays_ms.clear();
    EXPECT_EQ(write_project(p, lookup).at("delays_ms"), json::array());
    // The golden keeps measure_delays_ms true, yet the record read back says false. The flag
    // follows whether delays_ms exists, although a missing measure_delays_ms is still refused in
    // the malformed rows.
    const auto without_delays = read(golden_without("delays_ms"));
    EXPECT_FALSE(without_delays.measure_delays_ms) << "measure_delays_ms alone is not looked at";
    EXPECT_TRUE(without_delays.delays_ms.empty());
}

TEST(project_json, older_layouts) {
    // Metadata and measurements under "original_measurements" win over the newer members.
    json older = json::parse(golden);
    // Builds the older nesting: the metadata object carries the measurements under its own
    // original_measurements, and the whole object is placed at the top. The newer members become
    // strings that would fail to read, which shows they are skipped.
    json file = older.at("measurement_metadata");
    file["original_measurements"] = older.at("measurements");
    older["original_measurements"] = file;
    older["measurement_metadata"] = "ignored";
    older["measurements"] = "ignored";
    EXPECT_EQ(read(older).measurements.at(p1()).at(speakers::front_left()).size(), 1u);

    // "same_as" instead of "profile_enables", no "profile_names", one "progress" for all.
    json mapping = json::parse(golden);
    mapping["speaker_mapping"].erase("profile_enables");
    mapping["speaker_mapping"].erase("profile_names");
    // A profile mapped to itself in same_as reads as enabled, and one mapped to another profile
    // reads as disabled. P2 gets the shortened default name Profile2.
    mapping["speaker_mapping"]["same_as"] =
        json::parse(R"([{"key":"Profile 1","value":"Profile 1"},{"key":"Profile 2","value":"Profile 1"}])");
    mapping["profile_progress"] = json::array();
    // The single legacy progress, here 3, reads as customizing_enables for P1 alone. A progress
    // name such as measuring is accepted as well.
    mapping["progress"] = 3;
    const auto p = read(mapping);
    EXPECT_EQ(p.speaker_mapping.profile_enables, (dictionary<const speaker_profile*, bool>{{p1(), true}, {p2(), false}}));
    EXPECT_EQ(p.speaker_mapping.profile_names.at(p2()), "Profile2");
    EXPECT_EQ(p.profile_progress,
              (dictionary<const speaker_profile*, progress_t>{{p1(), progress_t::customizing_enables}}));
    mapping["progress"] = "measuring";
    EXPECT_EQ(read(mapping).profile_progress.at(p1()), progress_t::measuring);

    // Unknown top-level members are ignored on reading and are not written back.
    json unknown = json::parse(golden);
    unknown["something_new"] = 1;
    EXPECT_EQ(write_project(read(unknown), lookup).dump(), golden);
}

TEST(project_json, malformed_files_fail_cleanly) {
    struct row {
        json file;
        std::string failure;
    };
    // Each row pairs a broken file with the text failure_of should return. Number rows show the
    // limits: 4294967296 and 5000000000 exceed 32 bits, -5 is negative for a frequency, progress 8
    // is one past done, 1e300 and the uint64 maximum are out of range as dates, and fractional
    // values such as 2.5 or -1.5 are refused as not whole. An array or null file fails on its
    // first at().
    const row rows[] = {
        {golden_without("info"), "json 403"},
        {golden_without("speaker_mapping"), "json 403"},
        {golden_with("/measure_delays_ms", 1), "json 302"},
        {golden_without("measure_delays_ms"), "json 403"},
        {golden_with("/info/model_name", 5), "json 302"},
        {golden_with("/measurement_metadata/model_name", "KVR-T9"), "other error: target profile lookup failed"},
        {golden_with("/levels/0/key", "Profile 9"), "lookup Invalid name lookup in basic_speaker_profile::lookup"},
        {golden_with("/profile_progress/0/value", 8), "other progress value out of range: 8"},  // one past done
        {golden_with("/profile_progress/0/value", -1), "other progress value out of range: -1"},
        {golden_with("/profile_progress/0/value", "finished"), "json 302"},
        {golden_with("/measurements/0/value/0/value/0/value/m_cvData/RealVect", json::array({1.0})),
         "other curve \"Front Left\": points and values differ in length"},
        {golden_with("/measurement_metadata/measurement_date", 1e300), "other measurement_date out of range"},
        {golden_with("/measurement_metadata/measurement_date", std::numeric_limits<std::uint64_t>::max()),
         "other measurement_date out of range"},
        {golden_with("/measurement_metadata/measurement_date", 2.5), "other number is not a whole number: 2.5"},
        {golden_with("/measurement_metadata/mic_eq_range/first", std::numeric_limits<double>::infinity()),
         "other number out of range: inf"},
        {golden_with("/delays_ms/0/value/0/value", -std::numeric_limits<double>::infinity()),
         "other number out of range: -inf"},
        {golden_with("/profile_progress/0/value", 2.5), "other number is not a whole number: 2.5"},
        {golden_with("/profile_progress/0/value", 4294967296), "other number out of range: 4294967296"},
        {golden_with("/target_customizations_map/0/value/room_curve/deep_bass_boost_fmid", -1.5),
         "other number is not a whole number: -1.5"},
        {golden_with("/target_customizations_map/0/value/room_curve/room_gain_f_mid", 5000000000),
         "other number out of range: 5000000000"},
        {golden_with("/target_customizations_map/0/value/room_curve/high_freq_tilt_freq", -5),
         "other number out of range: -5"},
        {golden_with("/target_customizations_map/0/value/room_curve/high_freq_tilt_freq", 1e300),
         "other number out of range: 1e+300"},
        {golden_with("/measurements/0/value/0/value/0/value/m_ivIndex/domain", 4294967296),
         "other number out of range: 4294967296"},
        {golden_with("/measurements/0/value/0/value/0/value/m_ivIndex/domain", 2),
         "other curve \"Front Left\": unknown domain 2"},
        {golden_with("/measurements/0/value/0/value/0/value/m_cvData/format", 4294967298),
         "other number out of range: 4294967298"},
        {golden_with("/measurements/0/value/0/value/0/value/m_cvData/format", -1),
         "other curve \"Front Left\": unknown format -1"},
        {json::array(), "json 304"},
        {json(nullptr), "json 304"},
        // A stored measurement is a frequency response the calculation can
        // work on (model/frequency_response.h).
        {with_curve({}, {}, {}), "other curve \"Front Left\": 0 points, fewer than two"},
        {with_curve({40.0, 20.0}, {0.0, 0.0}, {0.0, 0.0}),
         "other curve \"Front Left\": frequencies not ascending at point 1"},
        {with_curve({0.0, 0.0, 20.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}),
         "other curve \"Front Left\": frequencies not ascending at point 1"},
        {with_curve({20.0, 40.0}, {0.0, 3001.0}, {0.0, 0.0}),
         "other curve \"Front Left\": a level above 3000 dB at point 1"},
        // Names within 256 bytes, so that no file hands a huge text to the
        // recent list, the auto-save and the screens.
        {golden_with("/info/friendly_name", std::string(257, 'n')), "other name longer than 256 bytes"},
        {golden_with("/speaker_mapping/profile_names/0/value", std::string(257, 'n')),
         "other name longer than 256 bytes"},
        {golden_with("/measurement_metadata/model_name", std::string(257, 'n')), "other name longer than 256 bytes"},
        {golden_with("/measurements/0/value/0/value/0/value/m_Text", std::string(257, 'n')),
         "other curve \"" + std::string(256, 'n') + "\": a name longer than 256 bytes"},
    };
    for (const auto& r : rows) {
        // Printing the first 120 characters of the file identifies the row that failed.
        EXPECT_EQ(failure_of(r.file), r.failure) << r.file.dump().substr(0, 120);
    }
    // 256 bytes is the longest accepted name. In its failure message, a curve name that is too
    // long is quoted cut to 256 bytes.
    EXPECT_EQ(failure_of(golden_with("/info/friendly_name", std::string(256, 'n'))), "read");
    // Whole numbers written in floating-point form still read.
    EXPECT_EQ(failure_of(golden_with("/measurement_metadata/measurement_date", 1700000000123.0)), "read");
    EXPECT_EQ(failure_of(golden_with("/target_customizations_map/0/value/room_curve/room_gain_f_mid", 250.0)), "read");
    // 7.0 is done, the highest progress value.
    EXPECT_EQ(failure_of(golden_with("/profile_progress/0/value", 7.0)), "read");
    auto unknown_model = small_project();
    unknown_model.measurement_metadata.model_name = "nope";
    // Writing refuses a model code that lookup cannot resolve.
    EXPECT_THROW(write_project(unknown_model, lookup), std::runtime_error);
}

TEST(project_json, position_curve_entries) {
    // Takes one {"key","value"} entry from the golden's measurements and resolves its key to a
    // position.
    const auto [position, curve] = position_curve_from_json(
        json::parse(golden).at("measurements").at(0).at("value").at(0).at("value").at(0));
    EXPECT_EQ(position, measurement_positions::position(1));
    EXPECT_EQ(curve.m_Text, "Front Left");
    // Position 0 is not a known position name, so resolving the key throws lookup_error.
    EXPECT_THROW(position_curve_from_json(json::parse(R"({"key":"Position 0","value":{}})")),
                 target_profile_serializer::lookup_error);
}

TEST(project_json, progress_and_profile_names) {
    EXPECT_EQ(progress_to_json(progress_t::done), "done");
    EXPECT_EQ(progress_to_json(static_cast<progress_t>(9)), "customizing_context");
    // A boolean reads as measuring, and a whole number in floating-point form reads as its enum
    // value. 6.7 is refused with std::invalid_argument.
    EXPECT_EQ(progress_from_json(json(true)), progress_t::measuring);
    EXPECT_EQ(progress_from_json(json(6.0)), progress_t::calculate);
    EXPECT_EQ(progress_from_json(json(7)), progress_t::done);
    EXPECT_THROW(progress_from_json(json(6.7)), std::invalid_argument);
    // Trimmed, " a  b " keeps its inner spaces at four characters. The nine-character Profile 1
    // loses its space, and the long name loses its spaces and is cut to eight characters.
    EXPECT_EQ(shorten_profile_name("Profile 1"), "Profile1");
    EXPECT_EQ(shorten_profile_name("My big cinema room"), "Mybigcin");
    EXPECT_EQ(shorten_profile_name(" a  b "), "a  b");
    EXPECT_EQ(shorten_profile_name("   "), "");
}

TEST(project_json, reads_on_two_threads_take_turns_on_the_serializer) {
    plan_device slow(1, "KVR-SLOW", "Slow");
    std::promise<void> entered, release;
    auto released = release.get_future().share();
    // Runs inside the slow device's read_measurement_context. It signals that the first read has
    // started, then blocks until release is set.
    slow.on_read = [&] {
        entered.set_value();
        released.wait();
    };
    const auto both = [&](std::string_view code) -> const target_profile* {
        return code == "KVR-SLOW" ? &slow : lookup(code);
    };
    json slow_file = json::parse(golden);
    slow_file["measurement_metadata"]["model_name"] = "KVR-SLOW";

    auto first = std::async(std::launch::async, [&] {
        persisted_file out;
        read_project(slow_file, out, both);
        return out.measurement_metadata.model_name;
    });
    entered.get_future().wait();  // the first read holds the serializer mutex now
    std::atomic<bool> second_done{false};
    // The second read resolves the other device, so only the shared serializer lock can make it
    // wait.
    auto second = std::async(std::launch::async, [&] {
        persisted_file out;
        read_project(json::parse(golden), out, both);
        second_done = true;
        return out.measurement_metadata.model_name;
    });
    // After 100 ms the second read has still not finished, because it waits for the first read to
    // leave the serializer.
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_FALSE(second_done);
    // Releasing the hook lets the first read finish, then the second one runs. Each returns its
    // own model name, so neither used the other's device.
    release.set_value();
    EXPECT_EQ(first.get(), "KVR-SLOW");
    EXPECT_EQ(second.get(), "KVR-T1");
    // Clears the serializer that the reads left set, so later tests start without one.
    set_current_serializer(nullptr);
}
