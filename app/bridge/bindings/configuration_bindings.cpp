// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "runtime/base_binding.h"

#include "bridge/bindings/configuration_bindings.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "bridge/rows/binding_storages.h"
#include "bridge/rows/device_setting_rows.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

using speaker_list = vyk::measurement_context::speaker_list;
using room_ids = std::vector<qt_3d_room::speaker_id>;

// Converts each speaker to its room id through the id `context` gives it for `profile` (null for
// the device-wide card), going through int. Order and repeats of `speakers` are kept, and an empty
// list gives an empty list.
room_ids ids_of(const vyk::measurement_context& context, const std::vector<const vyk::speaker*>& speakers,
                const vyk::speaker_profile* profile) {
    room_ids ids;
    ids.reserve(speakers.size());
    for (const vyk::speaker* s : speakers) {
        ids.push_back(static_cast<qt_3d_room::speaker_id>(static_cast<int>(context.speaker_id(s, profile))));
    }
    return ids;
}

// Ties `card`'s room to `speakers`: a change of the list (on whatever thread
// sets it) is posted to the GUI thread whole, and `refresh` shows the list as
// it is. `context` is the working context, which outlives the list; it is
// read on the GUI thread only, since a context is never shared between threads.
void follow_speakers(context& gui, qsettings_room_3d& card, speaker_list& speakers,
                     const vyk::measurement_context& context, const vyk::speaker_profile* profile,
                     std::vector<std::function<void()>>& refresh) {
    // The card is not captured, only its room, through a QPointer: the posted task and the refresh
    // skip a room that has been deleted, and they do not keep it alive.
    QPointer<qt_3d_room> room(card.room());
    // `now` is copied into the posted task, so the GUI thread shows the list as it was at this
    // change even if it changes again first. Ids are worked out inside the task because `context`
    // is read on the GUI thread only.
    speakers.add_observer([&gui, room, &context, profile](const std::vector<const vyk::speaker*>& now) {
        gui.run_async([room, &context, profile, now] {
            if (room) room->set_speakers(ids_of(context, now, profile));
        });
    });
    // Unlike the observer, the refresh reads the list at call time, by reference. The list is
    // owned by the customization that `bind_configuration` keeps in `shared_state`, so it lives as
    // long as the result.
    refresh.push_back([room, &speakers, &context, profile] {
        if (room) room->set_speakers(ids_of(context, speakers.get(), profile));
    });
}

}  // namespace

room_settings_bind_result bind_configuration(const vyk::calculations::calculator_base_args& /*args*/, context& gui,
                                             QObject* parent, vyk::measurement_context& working) {
    room_settings_bind_result result;
    // The list is captured by pointer, not copied. The refresh therefore keeps it alive and also
    // runs the entries that `follow_speakers` appends later in this function.
    auto refresh_list = make_refresh_list();
    result.refresh = [refresh_list] {
        for (const auto& f : *refresh_list) f();
    };
    // Held in a shared_ptr because the observers and refreshes registered below point into its
    // speaker lists. Handing it to `shared_state` keeps those lists alive as long as the cards'
    // rows.
    auto customization = std::make_shared<vyk::measurement_context::customize_results>(working.customize());

    if (!customization->general.empty()) {
        auto* card = new qsettings_room_3d(parent, string_helper::ConfigureTr::tr("Profile Wide Settings"));
        card->set_rows(rows_of(customization->general));
        // A context with no device-wide list gets an empty one, so `follow_speakers` always has a
        // list to observe and to read. The room then stays empty until something sets the list.
        if (!customization->device_speakers) {
            customization->device_speakers = std::make_unique<speaker_list>(std::vector<const vyk::speaker*>{});
        }
        follow_speakers(gui, *card, *customization->device_speakers, working, nullptr, *refresh_list);
        result.settings.push_back(card);
    }

    for (auto& [profile, bindings] : customization->per_profile) {
        auto* card =
            new qsettings_room_3d(parent, string_helper::measurement_name(working.profile_name(profile)));
        // `find` points at the stored unique_ptr. A missing entry and an empty pointer are both
        // replaced by an empty list. The lookup is repeated after the insert because the insert
        // may move the entries, which would leave the old pointer dangling.
        auto* entry = customization->profile_speakers.find(profile);
        if (entry == nullptr || !*entry) {
            customization->profile_speakers.insert_or_assign(
                profile, std::make_unique<speaker_list>(std::vector<const vyk::speaker*>{}));
            entry = customization->profile_speakers.find(profile);
        }
        follow_speakers(gui, *card, **entry, working, profile, *refresh_list);
        card->set_rows(rows_of(bindings));
        result.settings.push_back(card);
    }

    // This is moved last, after every list above has been created, so all the lists the observers
    // and refreshes refer to end up owned by the result.
    result.shared_state = std::move(customization);
    return result;
}

// Each id gets its own pass: read the list, change it, set it. Example: a room holding [3,5] shown
// with [5,7] skips 5 and sets [3,5,7] once. Hidden with [5,9], it sets [3] twice, because an id
// the room lacks still sets the unchanged list.
void post_room_toggle(context& gui, QPointer<qt_3d_room> room, std::vector<qt_3d_room::speaker_id> ids,
                      bool shown) {
    gui.run_async([room = std::move(room), ids = std::move(ids), shown] {
        if (!room) return;
        for (const auto id : ids) {
            room_ids now = room->speaker_ids();
            const auto at = std::find(now.begin(), now.end(), id);
            if (shown) {
                if (at != now.end()) continue;
                now.push_back(id);
            } else if (at != now.end()) {
                now.erase(at);
            }
            room->set_speakers(now);
        }
    });
}

// The ids are collected once, here, from the keys of `curves` whose combination is `combination`;
// the curves themselves are unused. The changed handler captures `gui` by reference, so the
// context must outlive the row.
QPIPillType* bind_spkr_enable(const vyk::dictionary<const vyk::speaker*, vyk::CCurve>& curves,
                              const vyk::speaker_combination& combination, bool& enabled,
                              const vyk::calculations::calculator_base_args& args, context& gui, qt_3d_room& room,
                              const vyk::file& project, const vyk::speaker_profile* profile) {
    auto storage = basic_storage<vyk::binding<bool>>::make(vyk::binding<bool>(&enabled),
                                                           string_helper::speaker_combination_name(combination));
    room_ids ids;
    for (const auto& [spkr, curve] : curves) {
        (void)curve;
        if (spkr->combination() == &combination) {
            ids.push_back(static_cast<qt_3d_room::speaker_id>(
                static_cast<int>(project.measurement_metadata.context->speaker_id(spkr, profile))));
        }
    }
    storage->binding.set_changed_handler(*args.pool, [&gui, room = QPointer<qt_3d_room>(&room),
                                                      ids = std::move(ids)](bool shown) {
        post_room_toggle(gui, room, ids, shown);
    });
    // The row keeps the storage alive through `set_keep_alive`, and with it the binding and its
    // handler. The row is released as a raw pointer for the caller to hand on.
    auto row = std::make_unique<QPIPillType>(storage->label, storage->binding.value, QString());
    row->set_keep_alive(storage);
    return row.release();
}

}  // namespace vyk3_qml_cpp
