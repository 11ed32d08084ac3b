// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "procedures/pairing_tool_proc.h"

#include "bridge/bindings/pairing_bindings.h"

#include <memory>
#include <string>
#include <utility>

#include <QPointer>

#include "bridge/rows/binding_storages.h"
#include "bridge/rows/device_setting_rows.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

using group_list = std::vector<vyk::te_speaker_room>;

// Each ID is converted through its integer value, so the room view's speaker IDs must use the same
// numbering as vyk::SPEAKER_ID; an empty list gives an empty list.
std::vector<qt_3d_room::speaker_id> room_speaker_ids(const std::vector<vyk::SPEAKER_ID>& ids) {
    std::vector<qt_3d_room::speaker_id> out;
    out.reserve(ids.size());
    for (const auto id : ids) out.push_back(static_cast<qt_3d_room::speaker_id>(static_cast<int>(id)));
    return out;
}

}  // namespace

room_settings_bind_result bind_te_speaker_room(QObject* parent, std::vector<vyk::te_speaker_room>&& rows) {
    room_settings_bind_result result;
    // The groups move into shared storage so the refresh entries can reach them by index. Once
    // this function returns, the result's shared_state holds the only strong reference; the
    // refresh entries hold it weakly.
    auto groups = std::make_shared<group_list>(std::move(rows));
    auto updates = make_refresh_list();
    const std::weak_ptr<group_list> weak_groups = groups;

    for (std::size_t i = 0; i < groups->size(); ++i) {
        vyk::te_speaker_room& group = (*groups)[i];
        // A group without a title property gets an empty label, and no observer is added for it.
        const std::string title = group.title ? group.title->get() : std::string();
        auto* card = new qsettings_room_3d(parent, string_helper::setting_label(title));

        // The properties never drop an observer, and the cards may go before
        // the groups: the observers hold the card weakly.
        if (group.title) {
            group.title->add_observer([card = QPointer<qsettings_room_3d>(card)](const std::string& now) {
                if (card) card->set_title(string_helper::setting_label(now));
            });
        }
        if (group.speaker_ids) {
            QPointer<qt_3d_room> view(card->room());
            // The view is tracked by a QPointer, so a change of the speaker IDs after the room
            // view is deleted is ignored.
            group.speaker_ids->add_observer([view](const std::vector<vyk::SPEAKER_ID>& now) {
                if (view) view->set_speakers(room_speaker_ids(now));
            });
            // Refresh reads the IDs current at call time, and captures the index rather than a
            // reference to the group. It does nothing once the groups are released, once the view
            // is gone, or when the group has no speaker IDs.
            updates->push_back([view, weak_groups, i] {
                const auto alive = weak_groups.lock();
                if (!alive || !view || !(*alive)[i].speaker_ids) return;
                view->set_speakers(room_speaker_ids((*alive)[i].speaker_ids->get()));
            });
        }
        card->set_rows(rows_of(group.settings));
        result.settings.push_back(card);
    }

    // Runs the updates in card order; only the groups with speaker IDs added one, so a refresh may
    // do nothing.
    result.refresh = [updates] {
        for (const auto& update : *updates) update();
    };
    // Keeping the groups alive here also keeps alive the properties that the title and speaker
    // observers are registered with.
    result.shared_state = std::move(groups);
    return result;
}

}  // namespace vyk3_qml_cpp
