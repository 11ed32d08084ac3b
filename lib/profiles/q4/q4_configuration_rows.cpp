/*
 * Builds the editable rows for a q4 device's configuration and wires them so that each change
 * updates what else can be chosen and the speaker lists. customize makes the device rows: units,
 * amps and height selections. For each profile it adds switches, a name, positions, a distance and
 * a subwoofer count. Observers chain: Height 1 restricts the options of Height 2, which restricts
 * those of Height 3. Each height row and each profile switch re-runs update_enablers, which
 * enables or forces off the group switches according to blocking_of. Each row also forwards its
 * value to the profile callbacks, which refresh the profile's speaker list and the device's.
 */
#include <algorithm>
#include <type_traits>
#include <utility>

#include "device/measurement_bindings.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_tables.h"
#include "profiles/shared/distance_steps.h"
#include "profiles/shared/profile_callbacks.h"

namespace vyk::q4_priv {
namespace {

namespace types = q4_model_types;
namespace groups = speaker_combinations;

using bool_row = basic_bool_type_erased_binding;
using real_row = basic_real_t_type_erased_binding;
using text_row = basic_text_type_erased_binding;
using positions_row = basic_ranged_type_erased_binding<std::size_t>;
using binding_list = measurement_context::binding_list;
using speaker_list = measurement_context::speaker_list;

// Given to the Name row as its length limit.
constexpr std::uint64_t name_length = 16;

/// The rows of one profile whose enabled flags follow the profile and the
/// device's selections.
struct enabler_state {
    // Pairs each group with its switch row; update_enablers walks the groups in the order they
    // were entered.
    std::vector<std::pair<const speaker_combination*, bool_row*>> groups;
    selection_row<SubwoofersCount>* subwoofers = nullptr;
    positions_row* positions = nullptr;
    text_row* name = nullptr;
    real_row* distance = nullptr;

    // A group entered again replaces its earlier row instead of adding a second pair, so
    // update_enablers visits each group once.
    void enter(const speaker_combination* combination, bool_row* row) {
        for (auto& [known, known_row] : groups) {
            if (known == combination) {
                known_row = row;
                return;
            }
        }
        groups.emplace_back(combination, row);
    }
};

/// The device selections that decide which speaker groups a profile can have.
struct height_members {
    // Pointers into the configuration, so every enabler reads the current selections instead of
    // copies taken when the observers were built.
    const Sound3DHeightSelection_1H* height_1h;
    const Sound3DHeightSelection_1H_MNI* height_1h_mni;
    const Sound3DHeight1Selection* height1;
    const Sound3DHeight2Selection* height2;
    const Sound3DHeight3Selection* height3;
};

// Which groups the device's selections rule out for a profile; each true flag forces that group's
// switch off.
struct blocking {
    bool surround_outputs_taken;
    bool backs;
    bool heights_1;
    bool heights_2;
    bool heights_3;
};

// Every pointer in h is dereferenced whatever the model, so selections that a model has no row for
// still take part with their stored values.
blocking blocking_of(int model_type, const q4_profile_configuration& e, const height_members& h) {
    using mni = Sound3DHeightSelection_1H_MNI;
    using h1 = Sound3DHeight1Selection;
    blocking b{};
    // compact_mni with any choice but surround takes the surround outputs; no other model does.
    b.surround_outputs_taken = model_type == types::compact_mni && *h.height_1h_mni != mni::surround;
    b.backs = *h.height_1h == Sound3DHeightSelection_1H::height_atmos || model_type == types::compact_mni;
    // Example: Height 1 at middle_dolby blocks Heights 1 only when the profile has no surrounds,
    // and at back_dolby only when it has no backs.
    b.heights_1 = *h.height_1h_mni == mni::surround || *h.height_1h_mni == mni::front_bi_amp ||
                  *h.height_1h == Sound3DHeightSelection_1H::back_no_atmos || *h.height1 == h1::off ||
                  (*h.height1 == h1::middle_dolby && !e.surrounds) || (*h.height1 == h1::back_dolby && !e.backs);
    b.heights_2 = *h.height2 == Sound3DHeight2Selection::off || !e.surrounds ||
                  (*h.height2 == Sound3DHeight2Selection::back_dolby && !e.backs);
    // Heights 3 need backs and a Height 3 other than off.
    b.heights_3 = *h.height3 == Sound3DHeight3Selection::off || !e.backs;
    return b;
}

void force_off(bool_row& row) { row.value.set(false); }

// Forcing a group off notifies its row, whose own observers run this again for
// the same profile before the loop goes on. The conditions are therefore read
// afresh for every row: read once at the start, they would be stale after
// such a nested run, and a row it had disabled (a height group that lost the
// backs it needs) would be enabled again.
void update_enablers(const q4_profile_configuration& e, enabler_state& state, int model_type,
                     const height_members& heights) {
    for (const auto& [combination, row] : state.groups) {
        const blocking b = blocking_of(model_type, e, heights);
        // Groups without a rule below, such as centers or the channel 2 group, follow only the
        // profile's enabled flag and are never forced off.
        bool enabled = e.enabled;
        bool off = false;
        if (combination == groups::surrounds()) {
            enabled = e.enabled && !b.surround_outputs_taken;
            off = b.surround_outputs_taken;
        } else if (combination == groups::backs()) {
            // Example: with surrounds off, Backs is disabled and forced off even when the
            // selections would allow it.
            enabled = e.enabled && e.surrounds && !b.backs;
            off = !e.surrounds || b.backs;
        } else if (combination == groups::wides()) {
            enabled = e.enabled && e.surrounds;
            off = !e.surrounds;
        } else if (combination == groups::heights_1()) {
            enabled = e.enabled && !b.heights_1;
            off = b.heights_1;
        } else if (combination == groups::heights_2()) {
            // Heights 2 need Heights 1 on, and Heights 3 need Heights 2 on. Forcing Heights 1 off
            // therefore forces Heights 2 off in a nested run, and that run forces Heights 3 off.
            enabled = e.enabled && e.heights_1 && !b.heights_2;
            off = !e.heights_1 || b.heights_2;
        } else if (combination == groups::heights_3()) {
            enabled = e.enabled && e.heights_2 && !b.heights_3;
            off = !e.heights_2 || b.heights_3;
        }
        row->enabled.set(enabled);
        if (off) {
            force_off(*row);
        }
    }
    // The profile's other rows follow its enabled flag alone.
    state.positions->enabled.set(e.enabled);
    state.name->enabled.set(e.enabled);
    state.distance->enabled.set(e.enabled);
    // The Subwoofers row stays as built: enabled.
}

template <class T>
std::function<void(const T&)> enabler_observer(const q4_profile_configuration* entry,
                                               std::shared_ptr<enabler_state> state, int model_type,
                                               height_members heights) {
    // The observed value is ignored: each call re-reads the entry and the selections through their
    // pointers.
    return [entry, state = std::move(state), model_type, heights](const T&) {
        update_enablers(*entry, *state, model_type, heights);
    };
}

template <class E>
std::vector<E> values_from(std::initializer_list<int> values) {
    std::vector<E> list;
    for (const int v : values) {
        list.push_back(static_cast<E>(v));
    }
    return list;
}

/// What "Height 2" offers after a choice of Height 1: a location behind the
/// first height pair, or Off.
std::vector<Sound3DHeight2Selection> height2_options(Sound3DHeight1Selection height1) {
    // Example: a Height 1 of 3 or 4 offers 2 to 5; a value from 5 to 8 offers only 5; any other
    // value offers 0 to 5.
    const int v = value_of(height1);
    if (v >= 3 && v <= 4) {
        return values_from<Sound3DHeight2Selection>({2, 3, 4, 5});
    }
    if (v >= 5 && v <= 8) {
        return values_from<Sound3DHeight2Selection>({5});
    }
    return values_from<Sound3DHeight2Selection>({0, 1, 2, 3, 4, 5});
}

std::vector<Sound3DHeight3Selection> height3_options(Sound3DHeight2Selection height2) {
    // A Height 2 from 2 to 5 leaves only 3 for Height 3; any other value offers 0 to 3.
    const int v = value_of(height2);
    if (v >= 2 && v <= 5) {
        return values_from<Sound3DHeight3Selection>({3});
    }
    return values_from<Sound3DHeight3Selection>({0, 1, 2, 3});
}

/// Offers `options` in the dependent row. A value the new list lacks becomes
/// Off; a single option leaves nothing to choose, so the row is disabled. The
/// list goes in before the value, so that the row's index finds the value in
/// the new list, and the value is announced even when it stayed, so that a
/// row depending on this one follows in turn.
template <class E>
void restrict_options(selection_row<E>& row, const std::vector<E>& options, E off) {
    // An unchanged list returns without announcing the value, so the cascade stops at this row.
    if (options == row.values.get()) {
        return;
    }
    E value = row.value.get();
    if (std::find(options.begin(), options.end(), value) == options.end()) {
        value = off;
    }
    // Example: when Height 2 is offered only 5, the row is disabled and its value becomes 5, or
    // becomes off if off is not in the list.
    row.enabled.set(options.size() >= 2);
    std::vector<std::string> texts;
    for (const E option : options) {
        texts.emplace_back(option_text(option));
    }
    row.values.set(options);
    row.names.set(std::move(texts));
    row.value.assign_and_notify(value);
}

// The highest count the Subwoofers row offers: 4 on e9, 2 on c11 and e7, and 1 on every other
// model.
int subwoofer_maximum(int model_type) {
    switch (model_type) {
        case types::processor_e9:
            return 4;
        case types::receiver_c11:
        case types::processor_e7:
            return 2;
        default:
            return 1;
    }
}

template <class T, class Row>
void forward_to_profile(Row& row, const std::shared_ptr<profile_callbacks>& callbacks,
                        const speaker_profile* profile) {
    // Each change of the row reaches the profile's callback, which recomputes that profile's
    // speaker list and the device's.
    row.value.add_observer(make_profile_callback_observer<T>(callbacks, profile));
}

}  // namespace

measurement_context::customize_results kvr_q4_measurement_context::customize() {
    customize_results result;
    auto& c = config_;
    const int t = model_type_;
    const int heights = q4_height_group_count(t);
    const unit_format_table& table = q4_distance_unit_table();

    // The device-wide list comes from enabled_speakers(nullptr); every profile's callback
    // refreshes it through the raw pointer kept below.
    result.device_speakers = std::make_unique<speaker_list>(enabled_speakers(nullptr));
    speaker_list* device_list = result.device_speakers.get();

    auto callbacks = make_profile_callbacks();
    for (const auto& entry : c.profiles) {
        const speaker_profile* profile = entry.profile;
        auto own = std::make_unique<speaker_list>(enabled_speakers(profile));
        speaker_list* own_list = own.get();
        result.profile_speakers.insert_or_assign(profile, std::move(own));
        // A change in one profile recomputes both its own list and the device list, so the device
        // list follows every profile.
        emplace_profile_callback(*callbacks, profile, [this, profile, own_list, device_list] {
            own_list->assign_and_notify(enabled_speakers(profile));
            device_list->assign_and_notify(enabled_speakers(nullptr));
        });
    }

    // The device's rows.
    const auto& unit_texts = selection_traits<distance_units>::texts;
    auto units_owned = make_ranged_binding("Units", &c.units, unit_texts[0], unit_texts[1]);
    // Kept as a raw pointer so that each profile's distance row can watch it below.
    auto* units_row = units_owned.get();
    result.general.push_back(std::move(units_owned));
    const auto add_selection = [&result](const char* label, auto& member) {
        result.general.push_back(make_selection_row(label, member));
    };
    if (t == types::receiver_c7) {
        add_selection("Front Amp", c.front_amp_c7);
        add_selection("Surround Amp", c.surround_amp_c7);
        add_selection("Back Amp", c.back_amp_c7);
    } else if (t == types::receiver_c11) {
        add_selection("Front Amp", c.front_amp_c11);
        add_selection("Surround Amp", c.surround_amp_c11);
        add_selection("Back Amp", c.back_amp_c11);
        add_selection("Height 1 Amp", c.height1_amp_c11);
        add_selection("Height 2 Amp", c.height2_amp_c11);
    }
    // These stay null for models without the row, and each later use checks them first.
    selection_row<Sound3DHeightSelection_1H>* height_row = nullptr;
    selection_row<Sound3DHeightSelection_1H_MNI>* surround_row = nullptr;
    selection_row<Sound3DHeight1Selection>* height1_row = nullptr;
    selection_row<Sound3DHeight2Selection>* height2_row = nullptr;
    selection_row<Sound3DHeight3Selection>* height3_row = nullptr;
    const auto keep = [&result](auto row) {
        auto* raw = row.get();
        result.general.push_back(std::move(row));
        return raw;
    };
    if (t == types::receiver_c5) {
        height_row = keep(make_selection_row("Height", c.height_1h));
    }
    if (t == types::compact_mni) {
        surround_row = keep(make_selection_row("Surround", c.height_1h_mni));
    }
    // Height 1 exists for every model type whose value lies from receiver_c5 to processor_e9.
    if (t >= types::receiver_c5 && t <= types::processor_e9) {
        height1_row = keep(make_selection_row("Height 1", c.height1));
    }
    if (heights > 1) {
        // Height 2 and Height 3 start with the options that the current Height 1 and Height 2
        // allow.
        height2_row = keep(make_restricted_selection_row("Height 2", c.height2, height2_options(c.height1)));
    }
    if (heights > 2) {
        height3_row = keep(make_restricted_selection_row("Height 3", c.height3, height3_options(c.height2)));
    }

    // Height 1 limits Height 2, which limits Height 3; these observers come
    // right after each row's own index, so a change finishes its whole cascade
    // before anything else hears of it.
    if (height1_row && height2_row) {
        height1_row->value.add_observer([height2_row](const Sound3DHeight1Selection& v) {
            restrict_options(*height2_row, height2_options(v), Sound3DHeight2Selection::off);
        });
    }
    if (height2_row && height3_row) {
        height2_row->value.add_observer([height3_row](const Sound3DHeight2Selection& v) {
            restrict_options(*height3_row, height3_options(v), Sound3DHeight3Selection::off);
        });
    }
    // Every height row forwards to every profile's callback, because the selections decide which
    // groups each profile can have.
    for (const auto& [profile, callback] : *callbacks) {
        if (height1_row) forward_to_profile<Sound3DHeight1Selection>(*height1_row, callbacks, profile);
        if (height2_row) forward_to_profile<Sound3DHeight2Selection>(*height2_row, callbacks, profile);
        if (height3_row) forward_to_profile<Sound3DHeight3Selection>(*height3_row, callbacks, profile);
    }

    // All profiles share pointers to the same device selections.
    const height_members members{&c.height_1h, &c.height_1h_mni, &c.height1, &c.height2, &c.height3};
    for (auto& entry : c.profiles) {
        const speaker_profile* profile = entry.profile;
        // One state per profile, shared by every observer that the profile registers and filled in
        // as its rows are built below.
        auto state = std::make_shared<enabler_state>();
        // The type tag only chooses the argument type of the observer; std::type_identity<bool>
        // gives one for a switch.
        const auto enabler = [&](auto type_tag) {
            using T = typename decltype(type_tag)::type;
            return enabler_observer<T>(&entry, state, t, members);
        };
        // These enablers are added after the cascade and forwarding observers of each height row,
        // so the options are already restricted when the enablers run.
        if (height_row) height_row->value.add_observer(enabler(std::type_identity<Sound3DHeightSelection_1H>{}));
        if (surround_row) {
            surround_row->value.add_observer(enabler(std::type_identity<Sound3DHeightSelection_1H_MNI>{}));
        }
        if (height1_row) height1_row->value.add_observer(enabler(std::type_identity<Sound3DHeight1Selection>{}));
        if (height2_row) height2_row->value.add_observer(enabler(std::type_identity<Sound3DHeight2Selection>{}));
        if (height3_row) height3_row->value.add_observer(enabler(std::type_identity<Sound3DHeight3Selection>{}));

        binding_list rows;
        // A switch of the profile or of one of its groups re-decides which
        // groups can be chosen, then updates the speaker lists.
        const auto add_switch = [&](std::unique_ptr<bool_row> row, const speaker_combination* combination) {
            // Every switch re-runs the enablers before it forwards its value, so the blocking
            // rules are applied before the speaker lists are refreshed.
            row->value.add_observer(enabler(std::type_identity<bool>{}));
            forward_to_profile<bool>(*row, callbacks, profile);
            if (combination) state->enter(combination, row.get());
            rows.push_back(std::move(row));
        };

        // Only profiles numbered 2 and up get an Enabled switch. It has no group, so
        // update_enablers never disables it or forces it off.
        if (q4_profile_number(profile) >= 2) {
            add_switch(std::make_unique<bool_row>("Enabled", &entry.enabled, true), nullptr);
        }

        auto name = std::make_unique<text_row>("Name", &entry.name, false, name_length);
        forward_to_profile<std::string>(*name, callbacks, profile);
        state->name = name.get();
        rows.push_back(std::move(name));

        auto positions = make_number_of_positions_binding(entry.num_pos, true);
        forward_to_profile<std::size_t>(*positions, callbacks, profile);
        state->positions = positions.get();
        rows.push_back(std::move(positions));

        // The row starts in the units chosen when it is built; the units observer below converts
        // it on later changes.
        const int shown_key = display_distance_key(c.units);
        auto distance = std::make_unique<real_row>(
            t == types::two_channel ? "Channel 1 Distance" : "Front Left Distance", &entry.front_left_distance,
            distance_descriptor(table, shown_key),
            [table, units = &c.units](double v) { return table.format(v, display_distance_key(*units)); }, false);
        forward_to_profile<double>(*distance, callbacks, profile);
        real_row* distance_row = distance.get();
        state->distance = distance_row;
        rows.push_back(std::move(distance));
        units_row->value.add_observer(
            [distance_row, table, previous = c.units](const distance_units& now) mutable {
                if (now == previous) {
                    return;
                }
                const int from = display_distance_key(previous);
                const int to = display_distance_key(now);
                previous = now;
                set_value_descriptor(*distance_row, distance_descriptor(table, to),
                                     convert_distance(table, distance_row->value.get(), from, to));
            });

        if (t == types::two_channel) {
            const speaker_combination* channel_2 = nullptr;
            // speaker and speaker_alt both use the channel 2 speaker group, and subwoofer uses the
            // channel 2 sub group. Any other type gets no channel 2 switch.
            if (entry.ch2_type == ChannelType::speaker || entry.ch2_type == ChannelType::speaker_alt) {
                channel_2 = groups::channel_2_speaker();
            } else if (entry.ch2_type == ChannelType::subwoofer) {
                channel_2 = groups::channel_2_sub();
            }
            if (channel_2) {
                add_switch(make_bool_binding(entry.ch2, *channel_2, false), channel_2);
            }
        } else {
            // Fronts is forwarded to the callbacks but gets no enabler and no state entry, so it
            // is never disabled or forced off.
            auto fronts = make_bool_binding(entry.fronts, *groups::fronts(), false);
            forward_to_profile<bool>(*fronts, callbacks, profile);
            rows.push_back(std::move(fronts));
            const auto add_group = [&](bool& member, const speaker_combination* combination) {
                add_switch(make_bool_binding(member, *combination, false), combination);
            };
            // Wides exist only for model types from receiver_c11 to processor_e9, and backs for
            // every model except compact_mni.
            if (t >= types::receiver_c11 && t <= types::processor_e9) add_group(entry.wides, groups::wides());
            add_group(entry.centers, groups::centers());
            add_group(entry.surrounds, groups::surrounds());
            if (t != types::compact_mni) add_group(entry.backs, groups::backs());
            add_group(entry.heights_1, groups::heights_1());
            if (heights > 1) add_group(entry.heights_2, groups::heights_2());
            if (heights > 2) add_group(entry.heights_3, groups::heights_3());

            auto subwoofers = make_subwoofers_count_row("Subwoofers", entry.subwoofers_count, subwoofer_maximum(t));
            // The Subwoofers row re-runs the enablers when it changes, though update_enablers
            // leaves this row itself as built.
            subwoofers->value.add_observer(enabler(std::type_identity<SubwoofersCount>{}));
            forward_to_profile<SubwoofersCount>(*subwoofers, callbacks, profile);
            state->subwoofers = subwoofers.get();
            rows.push_back(std::move(subwoofers));
        }

        result.per_profile.insert_or_assign(profile, std::move(rows));
        // The state is now complete, so the rules are applied once to make the rows start enabled
        // or forced off to match the loaded configuration.
        update_enablers(entry, *state, t, members);
    }
    return result;
}

}  // namespace vyk::q4_priv
