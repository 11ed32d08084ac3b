// The configuration step's rows of a q2 context and the observers that keep
// them, and the room view's speaker lists, consistent with each other.
#include <functional>

#include "device/measurement_bindings.h"
#include "model/speaker_combination.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "runtime/type_erased_bindings.h"

namespace vyk::kvr_q2 {
namespace {

using selection_row = basic_ranged_type_erased_binding<std::int32_t>;
using refresh_table = dictionary<const speaker_profile*, std::function<void()>>;

// The byte limit the Name row passes to its text binding.
constexpr std::uint64_t name_length = 16;

// The row writes through a pointer to `member`, so the referenced field must outlive the row.
// labels_of picks the label shown for each allowed value.
template <std::size_t N>
std::unique_ptr<selection_row> make_selection_row(std::string label, std::int32_t& member,
                                                  std::vector<std::int32_t> allowed,
                                                  const std::array<const char*, N>& labels) {
    auto names = labels_of(allowed, labels);
    return std::make_unique<selection_row>(std::move(label), &member, std::move(allowed), std::move(names));
}

// The rows of one entry whose enabled state follows the entry and its groups.
struct enabler_state {
    // Each group row is kept with its combination, so update_enablers can apply the dependency of
    // backs on surrounds and of heights_2 on heights_1.
    std::vector<std::pair<const speaker_combination*, basic_bool_type_erased_binding*>> rows;
    basic_ranged_type_erased_binding<std::size_t>* positions = nullptr;
    basic_text_type_erased_binding* name = nullptr;
};

// This runs after any Enabled or group tick. For example, clearing surrounds disables the backs
// row and forces its value to false, while other group rows only follow entry.enabled.
void update_enablers(const enabler_state& state, const kvr_profile_entry& entry) {
    namespace c = speaker_combinations;
    for (const auto& [combination, row] : state.rows) {
        if (combination == c::backs()) {
            row->enabled.set(entry.enabled && entry.surrounds);
            if (!entry.surrounds) row->value.set(false);
        } else if (combination == c::heights_2()) {
            row->enabled.set(entry.enabled && entry.heights_1);
            if (!entry.heights_1) row->value.set(false);
        } else {
            row->enabled.set(entry.enabled);
        }
    }
    state.positions->enabled.set(entry.enabled);
    state.name->enabled.set(entry.enabled);
}

}  // namespace

// The rows point into values_ and the refresh closures capture this, so the context must outlive
// every binding and list in the results.
measurement_context::customize_results kvr_measurement_context::customize() {
    namespace c = speaker_combinations;
    customize_results results;
    auto& v = values_;

    // 1. The speaker lists of the room view and how each profile renews them.
    auto refresh = std::make_shared<refresh_table>();
    // The device list is the union of the groups of all enabled entries (see profile_speakers with
    // nullptr).
    results.device_speakers = std::make_unique<speaker_list>(profile_speakers(nullptr));
    speaker_list* device_list = results.device_speakers.get();
    for (auto& [profile, entry] : v.profiles) {
        // Called only so that a profile outside the family's tables throws before any list is
        // built.
        table_lookup(kvr_profile_index(), profile);
        auto own = std::make_unique<speaker_list>(profile_speakers(profile));
        speaker_list* own_list = own.get();
        results.profile_speakers.insert_or_assign(profile, std::move(own));
        // Each closure renews its own profile's list and also the device list, because the union
        // depends on every entry.
        refresh->insert_or_assign(profile, [this, profile = profile, own_list, device_list] {
            own_list->set(profile_speakers(profile));
            device_list->set(profile_speakers(nullptr));
        });
    }
    // The shared table stays alive as long as any observer holding a refresher does; the observed
    // value itself is ignored.
    const auto refresher = [refresh](const speaker_profile* profile) {
        return [refresh, profile](const auto&) { refresh->at(profile)(); };
    };

    // 2. The device's assignments.
    if (has_assignments(model_type_)) {
        selection_row* back_amp = nullptr;
        // Model 2 offers back amp values 0 and 1, and model 1 offers 0, 1 and 2. These are the
        // same sets normalise keeps.
        if (model_type_ == 1 || model_type_ == 2) {
            auto row = make_selection_row("Back Amp", v.back_amp_selection,
                                          model_type_ == 2 ? std::vector<std::int32_t>{0, 1}
                                                           : std::vector<std::int32_t>{0, 1, 2},
                                          back_amp_labels);
            back_amp = row.get();
            results.general.push_back(std::move(row));
        }
        if (model_type_ == 2) {
            auto row = make_selection_row("Height 2 Amp", v.height2_amp_selection, {0, 1}, height2_amp_labels);
            selection_row* height2_amp = row.get();
            // Zone 2 on the back amplifier leaves the second height pair its own.
            back_amp->value.add_observer([height2_amp](std::int32_t back) {
                height2_amp->enabled.set(back == 0);
                height2_amp->value.set(0);
            });
            results.general.push_back(std::move(row));
        }
        auto height1_row = make_selection_row("Height 1", v.height1_selection, {0, 1, 2, 3, 4, 6, 7, 8, 9},
                                              height1_labels);
        selection_row* height1 = height1_row.get();
        for (const auto& [profile, entry] : v.profiles) {
            // Every change to Height 1 renews each profile's speaker list and the device list.
            height1->value.add_observer(refresher(profile));
        }
        results.general.push_back(std::move(height1_row));

        // The first option list follows the Height 1 value read from the device; the observer
        // below replaces it on later changes.
        auto height2_row = make_selection_row("Height 2", v.height2_selection, height2_options(v.height1_selection),
                                              height2_labels);
        selection_row* height2 = height2_row.get();
        for (const auto& [profile, entry] : v.profiles) {
            height2->value.add_observer(refresher(profile));
        }
        results.general.push_back(std::move(height2_row));

        // When Height 1 changes the options, the current Height 2 value is kept if it is still
        // offered and otherwise falls to height2_off. The row is disabled when only one option is
        // left. The options and labels are replaced before the value is assigned.
        // assign_and_notify then runs Height 2's own observers, which are the refreshers.
        height1->value.add_observer([height2, &v](std::int32_t value) {
            auto options = height2_options(value);
            if (options == height2->values.get()) {
                return;
            }
            const bool offered = std::find(options.begin(), options.end(), v.height2_selection) != options.end();
            const std::int32_t kept = offered ? v.height2_selection : height2_off;
            height2->enabled.set(options.size() > 1);
            auto names = labels_of(options, height2_labels);
            height2->values.set(std::move(options));
            height2->names.set(std::move(names));
            height2->value.assign_and_notify(kept);
        });
    }

    // 3. Per entry its own rows; with two or more entries each gets a list of its own.
    const bool own_lists = v.profiles.size() >= 2;
    for (auto& [profile_key, entry_ref] : v.profiles) {
        const speaker_profile* profile = profile_key;
        kvr_profile_entry& entry = entry_ref;
        // The state is shared by every observer of this entry. `update` captures the entry by
        // reference into values_, so it sees each edit made through the rows.
        auto state = std::make_shared<enabler_state>();
        const auto update = [state, &entry](const auto&) { update_enablers(*state, entry); };
        binding_list& rows = own_lists ? results.per_profile.find_or_insert(profile) : results.general;
        const auto add = [&](auto row) {
            if (own_lists) {
                row->value.add_observer(refresher(profile));
            }
            auto* raw = row.get();
            rows.push_back(std::move(row));
            return raw;
        };

        // The profile at index 0 gets no Enabled row, so its enabled flag cannot be changed from
        // these rows.
        if (table_lookup(kvr_profile_index(), profile) != 0) {
            auto row = std::make_unique<basic_bool_type_erased_binding>("Enabled", &entry.enabled, true);
            row->value.add_observer(update);
            add(std::move(row));
        }
        // The name and positions rows start enabled as the entry is. They are recorded in `state`
        // so update_enablers can toggle them later.
        state->name = add(std::make_unique<basic_text_type_erased_binding>("Name", &entry.name, entry.enabled,
                                                                            name_length));
        state->positions = add(make_number_of_positions_binding(entry.num_pos, entry.enabled));

        // The compact path adds four read-only rows and no group observers; `continue` skips the
        // dependent group rows below.
        if (is_compact(model_type_)) {
            // The compact products report their groups; the rows only show them.
            entry.fronts = true;
            entry.centers = true;
            add(make_bool_binding(entry.fronts, *c::fronts(), false));
            add(make_bool_binding(entry.centers, *c::centers(), false));
            add(make_bool_binding(entry.surrounds, *c::surrounds(), false));
            add(make_bool_binding(entry.subwoofers, *c::subwoofers(), false));
            continue;
        }
        // Ticking a group row calls update_enablers, so the rows that depend on it are
        // reconsidered at once.
        const auto group = [&](bool& flag, const speaker_combination* combination, bool enabled) {
            auto row = make_bool_binding(flag, *combination, enabled);
            row->value.add_observer(update);
            state->rows.emplace_back(combination, add(std::move(row)));
        };
        // The fronts row is always read-only.
        add(make_bool_binding(entry.fronts, *c::fronts(), false));
        group(entry.centers, c::centers(), entry.enabled);
        group(entry.surrounds, c::surrounds(), entry.enabled);
        if (!has_no_backs(model_type_)) {
            // The backs row starts disabled unless surrounds is ticked, which matches what
            // update_enablers would set.
            group(entry.backs, c::backs(), entry.enabled && entry.surrounds);
        }
        if (has_assignments(model_type_)) {
            group(entry.heights_1, c::heights_1(), entry.enabled);
            group(entry.heights_2, c::heights_2(), entry.enabled && entry.heights_1);
        }
        group(entry.subwoofers, c::subwoofers(), entry.enabled);
    }
    return results;
}

}  // namespace vyk::kvr_q2
