/*
 * Holds the family's lookup tables and context types. The tables turn memories, speakers and
 * combinations into device indices and sweep masks; profile_entry holds one memory's settings,
 * with JSON readers and writers. measurement_context_implementation owns the entries, units and
 * chirp offset, and its customize builds rows that write straight into those fields while
 * observers keep the memory and room speaker lists and the distance display in step with them. The
 * quick context builds prepare, sweep and cleanup lists around exclusive_control_command, which
 * pauses after its reply.
 */
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_contexts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/commands/reply_wait.h"
#include "device/measurement_bindings.h"
#include "model/measurement_position.h"
#include "model/name_json.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/shared/distance_steps.h"
#include "profiles/shared/positions_json.h"
#include "runtime/json_number.h"
#include "runtime/json_text.h"
#include "runtime/type_erased_bindings.h"

namespace vyk::ven_amp_and_preamp {
namespace {

// The double epsilon, used as an absolute bound: two chirp offsets count as equal only when they
// differ by less than it.
constexpr double chirp_offset_tolerance = 2.220446049250313e-16;
// The pause after a reply to a control request.
constexpr auto control_settle_time = std::chrono::seconds(2);
// The character limit of the Name row.
constexpr std::size_t name_length = 16;

// A linear scan that returns the first match; an unknown key throws std::invalid_argument, so
// speaker_channel(speakers::none()) throws because none has no channel.
template <class K>
int lookup(const std::vector<std::pair<K, int>>& table, K key) {
    for (const auto& [k, v] : table) {
        if (k == key) return v;
    }
    throw std::invalid_argument("invalid T specified");
}

const std::vector<std::pair<const speaker_profile*, int>>& profile_table() {
    static const std::vector<std::pair<const speaker_profile*, int>> t{{speaker_profiles::profile_1(), 0},
                                                                       {speaker_profiles::profile_2(), 1},
                                                                       {speaker_profiles::profile_3(), 2},
                                                                       {speaker_profiles::profile_4(), 3}};
    return t;
}

const std::vector<std::pair<const speaker*, int>>& channel_table() {
    namespace s = speakers;
    // Several speakers share a channel: subwoofer, subwoofer_1 and subwoofer_left all map to 2,
    // and subwoofer_2 and subwoofer_right to 3.
    static const std::vector<std::pair<const speaker*, int>> t{
        {s::front_left(), 0},  {s::front_right(), 1},    {s::subwoofer(), 2},       {s::subwoofer_1(), 2},
        {s::subwoofer_2(), 3}, {s::subwoofer_left(), 2}, {s::subwoofer_right(), 3}};
    return t;
}

const std::vector<std::pair<const speaker*, int>>& sweep_table() {
    namespace s = speakers;
    // Unlike the channel table this one has a row for none, whose value 0 is what cleanup_commands
    // sends to stop the sweep.
    static const std::vector<std::pair<const speaker*, int>> t{
        {s::front_left(), 1},  {s::front_right(), 2},    {s::subwoofer(), 12},       {s::subwoofer_1(), 4},
        {s::subwoofer_2(), 8}, {s::subwoofer_left(), 4}, {s::subwoofer_right(), 8}, {s::none(), 0}};
    return t;
}

const std::vector<std::pair<const speaker_combination*, int>>& combination_table() {
    namespace c = speaker_combinations;
    static const std::vector<std::pair<const speaker_combination*, int>> t{
        {c::fronts(), 0}, {c::subwoofers(), 1}, {c::subwoofer_1(), 1}, {c::subwoofer_2(), 2}};
    return t;
}

// Callers pass profile_index results, which run from 0 to 3.
const char* default_name(int index) {
    static const char* const names[] = {"Measurement A", "Measurement B", "Measurement C", "Measurement D"};
    return names[index];
}

// Every speaker of an enabled memory once, in the order first met.
std::vector<const speaker*> room_speakers(const std::vector<profile_entry>& entries) {
    // Disabled memories add nothing because their speaker_list is empty; with Profile 1 on One Sub
    // and Profile 2 on Two Mono, the result is FL, FR, Subwoofer, Subwoofer 1, Subwoofer 2.
    std::vector<const speaker*> list;
    for (const auto& e : entries) {
        for (const auto* s : e.speaker_list()) {
            if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
        }
    }
    return list;
}

// The profile itself is not compared; equals pairs entries by profile before calling this.
bool same_entry(const profile_entry& a, const profile_entry& b) {
    return a.enabled == b.enabled && a.subs == b.subs && a.front_left_distance == b.front_left_distance &&
           a.num_pos == b.num_pos && a.name == b.name;
}

using sub_state_row = basic_ranged_type_erased_binding<sub_state>;
using units_row = basic_ranged_type_erased_binding<distance_units>;

}  // namespace

// Each of these throws std::invalid_argument for a key its table does not have.
int profile_index(const speaker_profile* profile) { return lookup(profile_table(), profile); }
int speaker_channel(const speaker* spkr) { return lookup(channel_table(), spkr); }
int speaker_sweep_mask(const speaker* spkr) { return lookup(sweep_table(), spkr); }
int combination_index(const speaker_combination* combination) { return lookup(combination_table(), combination); }

const std::vector<const speaker_profile*>& memory_profiles() {
    static const std::vector<const speaker_profile*> list{speaker_profiles::profile_1(), speaker_profiles::profile_2(),
                                                          speaker_profiles::profile_3(), speaker_profiles::profile_4()};
    return list;
}

const std::vector<const speaker*>& family_speakers() {
    namespace s = speakers;
    static const std::vector<const speaker*> list{s::front_left(),  s::front_right(),    s::subwoofer(),
                                                  s::subwoofer_1(), s::subwoofer_2(),    s::subwoofer_left(),
                                                  s::subwoofer_right()};
    return list;
}

const crossover_option_set& family_crossover_options() {
    // The stepped range 20 to 160 by 5 holds 29 values, beside a plain range from 15 to 160.
    static const crossover_option_set options(1, make_stepped_int_range(20, 160, 5, {}), make_int_range(15, 160));
    return options;
}

std::vector<const speaker*> speakers_of(sub_state state) {
    namespace s = speakers;
    // The two fronts are always present; the switch adds the subwoofers, and a value outside the
    // four cases adds none.
    std::vector<const speaker*> list{s::front_left(), s::front_right()};
    switch (state) {
        case sub_state::none:
            break;
        case sub_state::one_sub:
            list.push_back(s::subwoofer());
            break;
        case sub_state::two_mono:
            list.push_back(s::subwoofer_1());
            list.push_back(s::subwoofer_2());
            break;
        case sub_state::two_stereo:
            list.push_back(s::subwoofer_left());
            list.push_back(s::subwoofer_right());
            break;
    }
    return list;
}

std::vector<const speaker*> profile_entry::speaker_list() const {
    // A disabled memory has no speakers, which removes it from the room list, speakers and
    // measurements.
    return enabled ? speakers_of(subs) : std::vector<const speaker*>{};
}

profile_entry read_profile_entry(const nlohmann::json& v, const speaker_profile* profile) {
    profile_entry e;
    e.profile = profile;
    e.enabled = v.at("enabled").get<bool>();
    // The position count is checked by position_count_from_json, which the header says throws
    // std::out_of_range outside 1 to 20.
    e.num_pos = position_count_from_json(v.at("num_pos"));
    // The arrangement goes to the device as it is ("VYKSM"): a value the
    // device does not know must not leave the file.
    const auto subs = json_number<std::int64_t>(v.at("centers"));
    if (subs < 0 || subs > largest_sub_state) throw std::invalid_argument("invalid value");
    e.subs = static_cast<sub_state>(subs);
    // Name and distance are optional; missing ones keep the entry's defaults, and
    // read_measurement_context later fills an empty name.
    if (v.contains("name")) e.name = json_name(v.at("name"));
    if (v.contains("front_left_distance")) e.front_left_distance = json_number<double>(v.at("front_left_distance"));
    return e;
}

nlohmann::json write_profile_entry(const profile_entry& e) {
    // The arrangement is saved under "centers", the key that read_profile_entry reads it back
    // from.
    return {{"enabled", e.enabled},
            {"num_pos", static_cast<std::uint64_t>(e.num_pos)},
            {"front_left_distance", e.front_left_distance},
            {"centers", static_cast<std::int32_t>(e.subs)},
            {"name", e.name}};
}

std::vector<profile_entry> read_profile_array(const nlohmann::json& array) {
    std::vector<profile_entry> entries;
    for (const auto& element : array) {
        const speaker_profile* profile = speaker_profile_from_json(element.at("key"));
        // Every element is parsed before the duplicate check, so a bad later element still throws.
        auto entry = read_profile_entry(element.at("value"), profile);
        const bool known = std::any_of(entries.begin(), entries.end(),
                                       [profile](const profile_entry& e) { return e.profile == profile; });
        // When a memory appears twice the first element is kept and later ones are dropped.
        if (!known) entries.push_back(std::move(entry));
    }
    return entries;
}

nlohmann::json write_profile_array(const std::vector<profile_entry>& entries) {
    auto array = nlohmann::json::array();
    for (const auto& e : entries) {
        array.push_back({{"key", named_to_json(e.profile)}, {"value", write_profile_entry(e)}});
    }
    return array;
}

measurement_context_implementation::measurement_context_implementation(const profile_dsp_parameters& parameters)
    : parameters_(&parameters) {
    for (const auto* profile : memory_profiles()) {
        const int index = profile_index(profile);
        profile_entry e;
        e.profile = profile;
        // Only Profile 1 starts enabled; the others start disabled with their default names.
        e.enabled = index == 0;
        e.name = default_name(index);
        entries.push_back(std::move(e));
    }
}

std::unique_ptr<measurement_context> measurement_context_implementation::clone() const {
    // A plain copy: the entries are duplicated and the clone points at the same parameter block.
    return std::make_unique<measurement_context_implementation>(*this);
}

const speaker_profile* measurement_context_implementation::default_speaker_profile() const {
    return speaker_profiles::profile_1();
}

std::vector<const speaker_profile*> measurement_context_implementation::speaker_profiles(
    const std::vector<const speaker_profile*>& /*measured*/) const {
    return memory_profiles();
}

region_of_room measurement_context_implementation::region_of(const speaker_profile* /*profile*/,
                                                             const speaker* /*spkr*/) const {
    return region_of_room::AUDIO_DEVICE;
}

const profile_entry& measurement_context_implementation::entry(const speaker_profile* profile) const {
    for (const auto& e : entries) {
        if (e.profile == profile) return e;
    }
    // Throws for a profile that has no entry, for example one outside the four memories.
    throw std::out_of_range("container does not have an element with the specified key");
}

profile_entry& measurement_context_implementation::entry(const speaker_profile* profile) {
    // Reuses the const search; the const_cast is only reached through a non-const object.
    return const_cast<profile_entry&>(std::as_const(*this).entry(profile));
}

std::size_t measurement_context_implementation::number_of_positions(const speaker_profile* profile) const {
    return entry(profile).num_pos;
}

const crossover_option_set& measurement_context_implementation::crossover_options(
    const speaker_profile* /*profile*/, const speaker_combination* /*combination*/) const {
    return family_crossover_options();
}

int measurement_context_implementation::available_filter_count(const speaker_profile* /*profile*/,
                                                               const speaker* spkr,
                                                               const measurement_context& /*context*/,
                                                               int /*default_count*/) const {
    // Ignores default_count: subwoofers get 10 filters, and every other speaker, null included,
    // gets 15.
    return spkr != nullptr && spkr->is_subwoofer() ? 10 : 15;
}

dictionary<const speaker_profile*, std::vector<const speaker*>> measurement_context_implementation::speakers() const {
    dictionary<const speaker_profile*, std::vector<const speaker*>> d;
    for (const auto& e : entries) {
        // Only enabled memories appear, each with the speakers of its arrangement.
        if (e.enabled) d.insert_or_assign(e.profile, e.speaker_list());
    }
    return d;
}

// Ordered by memory, then position, then speaker; Profile 1 alone on One Sub with 2 positions
// gives six entries.
std::vector<measurement_info> measurement_context_implementation::measurements() const {
    std::vector<measurement_info> plan;
    for (const auto& e : entries) {
        if (!e.enabled) continue;
        const auto list = e.speaker_list();
        for (const auto* position : measurement_positions::all_positions()) {
            if (position->index() > e.num_pos) continue;
            for (const auto* s : list) plan.push_back({e.profile, s, position});
        }
    }
    return plan;
}

SPEAKER_ID measurement_context_implementation::speaker_id(const speaker* spkr,
                                                          const speaker_profile* /*profile*/) const {
    namespace s = speakers;
    if (spkr == s::front_left()) return SPEAKER_ID::FRONT_LEFT;
    if (spkr == s::front_right()) return SPEAKER_ID::FRONT_RIGHT;
    if (spkr == s::subwoofer() || spkr == s::subwoofer_1() || spkr == s::subwoofer_left()) {
        return SPEAKER_ID::SUBWOOFER_LEFT;
    }
    if (spkr == s::subwoofer_2() || spkr == s::subwoofer_right()) return SPEAKER_ID::SUBWOOFER_RIGHT;
    return SPEAKER_ID::NONE;
}

bool measurement_context_implementation::equals(const measurement_context& other) const {
    // A context of another type is never equal, even one with the same settings.
    const auto* o = dynamic_cast<const measurement_context_implementation*>(&other);
    if (o == nullptr) return false;
    for (const auto& e : entries) {
        const auto it = std::find_if(o->entries.begin(), o->entries.end(),
                                     [&e](const profile_entry& x) { return x.profile == e.profile; });
        // Each memory of this context must be found in the other with the same fields.
        if (it == o->entries.end() || !same_entry(e, *it)) return false;
    }
    // The units must match exactly, while the chirp offset is only compared within the tolerance.
    return std::fabs(chirp_offset_db - o->chirp_offset_db) < chirp_offset_tolerance && units == o->units;
}

bool measurement_context_implementation::has_own_target(const speaker_combination* combination) const {
    // Only the fronts combination has its own target.
    return combination == speaker_combinations::fronts();
}

measurement_context::customize_results measurement_context_implementation::customize() {
    customize_results results;
    // A copy of the unit table, so the lambdas below carry it by value.
    const unit_format_table table = parameters_->distance_units;

    // The units row writes straight into this context's units field.
    auto units_binding = make_ranged_binding<distance_units>("Units", &units, "Imperial", "Metric");
    units_row* units_setting = units_binding.get();
    results.general.push_back(std::move(units_binding));

    // The room list is built from the entries now and replaced later by refresh.
    results.device_speakers = std::make_unique<speaker_list>(room_speakers(entries));
    speaker_list* room = results.device_speakers.get();

    for (auto& e : entries) {
        profile_entry* entry_ptr = &e;
        auto own = std::make_unique<speaker_list>(e.speaker_list());
        speaker_list* own_list = own.get();
        results.profile_speakers.insert_or_assign(e.profile, std::move(own));
        // Recomputes this memory's list and the room list and notifies only when one changed; it
        // captures this, so the context must outlive the rows and lists.
        const auto refresh = [this, entry_ptr, own_list, room] {
            auto mine = entry_ptr->speaker_list();
            if (mine != own_list->get()) own_list->assign_and_notify(std::move(mine));
            auto all = room_speakers(entries);
            if (all != room->get()) room->assign_and_notify(std::move(all));
        };

        binding_list rows;
        basic_bool_type_erased_binding* enabled_row = nullptr;
        // Profile 1 gets no Enabled row, so nothing in customize can turn it off.
        if (profile_index(e.profile) != 0) {
            auto enabled = std::make_unique<basic_bool_type_erased_binding>("Enabled", &e.enabled, true);
            enabled->value.add_observer([refresh](const bool&) { refresh(); });
            enabled_row = enabled.get();
            rows.push_back(std::move(enabled));
        }

        rows.push_back(std::make_unique<basic_text_type_erased_binding>("Name", &e.name, e.enabled, name_length));

        // The formatter reads the units through a pointer, so it always uses the current units and
        // not those in force when the row was built.
        auto distance = std::make_unique<basic_real_t_type_erased_binding>(
            "Front Left Distance", &e.front_left_distance, distance_descriptor(table, static_cast<int>(units)),
            [table, units_now = &units](double v) { return table.format(v, static_cast<int>(*units_now)); },
            e.enabled);
        basic_real_t_type_erased_binding* distance_row = distance.get();
        // The last units seen are kept in the lambda. When the units change from one value to
        // another, the distance is converted to milliseconds with the old units and then quantized
        // to the new units' step; repeating the same value does nothing.
        units_setting->value.add_observer([distance_row, table, previous = units](const distance_units& now) mutable {
            if (now == previous) return;
            const int from = static_cast<int>(previous);
            const int to = static_cast<int>(now);
            previous = now;
            const double ms = table.to_milliseconds(distance_row->value.get(), from);
            set_value_descriptor(*distance_row, distance_descriptor(table, to), quantize_to_device_step(table, ms, to));
        });
        rows.push_back(std::move(distance));

        auto positions = make_number_of_positions_binding(e.num_pos, e.enabled);
        // Any change of the position count also runs refresh.
        positions->value.add_observer([refresh](const std::size_t&) { refresh(); });
        rows.push_back(std::move(positions));

        // The row's label is the name of the subwoofers combination, and its four choices follow
        // the sub_state order 0 to 3.
        auto subs = std::make_unique<sub_state_row>(
            std::string(speaker_combinations::subwoofers()->name()), &e.subs,
            std::vector<sub_state>{sub_state::none, sub_state::one_sub, sub_state::two_mono, sub_state::two_stereo},
            std::vector<std::string>{"None", "One Sub", "Two Mono", "Two Stereo"}, e.enabled);
        subs->value.add_observer([refresh](const sub_state&) { refresh(); });
        rows.push_back(std::move(subs));

        // Every row after Enabled (name, distance, positions and arrangement) follows the Enabled
        // switch.
        if (enabled_row != nullptr) {
            std::vector<type_erased_binding*> followers;
            for (std::size_t i = 1; i < rows.size(); ++i) followers.push_back(rows[i].get());
            enabled_row->value.add_observer([followers](const bool& on) {
                for (auto* row : followers) row->enabled.set(on);
            });
        }
        results.per_profile.insert_or_assign(e.profile, std::move(rows));
    }
    return results;
}

std::string measurement_context_implementation::profile_name(const speaker_profile* profile) const {
    return entry(profile).name;
}

std::tuple<double, distance_units, const speaker*> measurement_context_implementation::reference_distance(
    const speaker_profile* profile) const {
    // The reference is always the front-left distance of that memory, in the context's current
    // units.
    return {entry(profile).front_left_distance, units, speakers::front_left()};
}

void measurement_context_implementation::convert_raw_distances() {
    // Turns the raw distances in device units into the shown units, quantized to the device step;
    // pre_measurement_commands calls it once, after the units reply.
    const unit_format_table& table = parameters_->distance_units;
    for (auto& e : entries) {
        const double ms = table.to_milliseconds(e.front_left_distance, device_distance_key(units));
        e.front_left_distance = quantize_to_device_step(table, ms, display_distance_key(units));
    }
}

std::unique_ptr<basic_command_generator> make_sweep_commands(const speaker* spkr) {
    const auto& table = sweep_table();
    const auto found = std::find_if(table.begin(), table.end(), [spkr](const auto& row) { return row.first == spkr; });
    // Null for a null speaker or one missing from the sweep table.
    if (spkr == nullptr || found == table.end()) return nullptr;
    auto generator = std::make_unique<basic_command_generator>();
    // The mask goes out as four uppercase hex digits: front right's 2 becomes "0002" and the
    // subwoofer's 12 becomes "000C".
    generator->add(0, fmt::format("Starting the VYK sweep for speaker '{}'", spkr->name()), "VYKCRP",
                   fmt::format("{:04X}", found->second));
    return generator;
}

exclusive_control_command::exclusive_control_command()
    : basic_command(0, "exclusive control", "CTRL", "1", control_timeout_ms) {}

command::VGR exclusive_control_command::verify_getter(std::string_view message) {
    // The pause follows any reply the base claims, a rejected one included; only not_mine returns
    // at once.
    const VGR verdict = basic_command::verify_getter(message);
    // Only a message this command answers to is a check of its own.
    if (verdict != VGR::not_mine) reply_wait(control_settle_time);
    return verdict;
}

std::vector<const speaker_profile*> quick_measurement_context_implementation::speaker_profiles() const {
    return memory_profiles();
}

std::vector<const speaker*> quick_measurement_context_implementation::speakers(
    const speaker_profile* /*profile*/) const {
    return family_speakers();
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::sweep_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/, const speaker* spkr) const {
    return make_sweep_commands(spkr);
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::prepare_commands(
    bool correction, const speaker_profile* profile) const {
    auto generator = std::make_unique<basic_pcommand_generator>();
    generator->add(std::make_unique<exclusive_control_command>());
    // Every command added here uses reply mode 0 and the same progress text.
    const auto add = [&generator](const char* mnemonic, std::string value) {
        generator->add(std::make_unique<basic_command>(0, "Preparing for measurement...", mnemonic, std::move(value)));
    };
    // Both settings are first reset to "0" and then set: with correction on Profile 3 the list
    // ends with VYKMEN "1" and VYKPRC "3", and without correction both stay "0".
    add("VYKMEN", "0");
    add("VYKPRC", "0");
    add("VYKMEN", correction ? "1" : "0");
    // The memory is only looked up when correction is on, so an unknown profile throws only then.
    add("VYKPRC", correction ? fmt::format("{}", profile_index(profile) + 1) : std::string("0"));
    return generator;
}

std::unique_ptr<command_generator> quick_measurement_context_implementation::cleanup_commands(
    bool /*with_correction*/, const speaker_profile* /*profile*/) const {
    // Never null, because none has a sweep table row; its mask 0 goes out as "0000" before control
    // is released.
    auto generator = make_sweep_commands(speakers::none());
    generator->add(basic_command(0, "release exclusive control", "CTRL", "0", control_timeout_ms));
    return generator;
}

}  // namespace vyk::ven_amp_and_preamp
