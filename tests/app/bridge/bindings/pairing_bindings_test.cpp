// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "speaker_groups.h"

#include <vector>

#include <gtest/gtest.h>

#include <QObject>
#include <QSignalSpy>

#include "bridge/bindings/pairing_bindings.h"
#include "bridge/rows/property_rows.h"
#include "app/bridge/bindings/room_speaker_id.h"

namespace vyk3_qml_cpp {
namespace {

using testing::id;
using testing::speaker_fields;
using testing::speaker_groups;

// Binding one group gives exactly one card, parented to the given object. The card's title is
// "<Study>" as typed, without the prefix that speaker_groups adds to its title clone. The card has
// three rows, one for each setting pushed into the group, and the first row is a text box.
// shared_state must be set, because it keeps the groups alive.
TEST(pairing_bindings, one_card_per_group_titled_with_the_untranslated_name) {
    QObject parent;
    speaker_fields fields{"<Study>", 0, true};
    room_settings_bind_result result = bind_te_speaker_room(&parent, speaker_groups(fields));
    ASSERT_EQ(result.settings.size(), 1u);
    qsettings_room_3d& card = *result.settings[0];
    EXPECT_EQ(card.parent(), &parent);
    EXPECT_EQ(card.title(), "<Study>");
    ASSERT_EQ(card.rows().count(), 3);
    EXPECT_NE(qobject_cast<QPITextbox*>(card.rows().rows()[0]), nullptr);
    EXPECT_NE(result.shared_state, nullptr);
}

// The title has to follow the name row with no refresh call. The spy only requires one or more
// title_changed emissions, so a second emission from the clone's monitors is allowed.
TEST(pairing_bindings, renaming_retitles_the_card_at_once) {
    QObject parent;
    speaker_fields fields{"Study", 0, true};
    room_settings_bind_result result = bind_te_speaker_room(&parent, speaker_groups(fields));
    qsettings_room_3d& card = *result.settings[0];
    QSignalSpy retitled(&card, &qsettings_room_3d::title_changed);
    auto* name_row = qobject_cast<QPITextbox*>(card.rows().rows()[0]);
    ASSERT_NE(name_row, nullptr);
    name_row->set_value("Den");
    EXPECT_EQ(card.title(), "Den");
    EXPECT_GE(retitled.count(), 1);
}

// Type index 1 makes speaker_groups place FRONT_RIGHT. The room stays empty until refresh pushes
// the ids. After that, picking index 0 on the side row updates the room straight away through the
// observer that place registered.
TEST(pairing_bindings, the_speaker_icon_follows_the_side) {
    QObject parent;
    speaker_fields fields{"Study", 1, false};
    room_settings_bind_result result = bind_te_speaker_room(&parent, speaker_groups(fields));
    qsettings_room_3d& card = *result.settings[0];
    EXPECT_TRUE(card.room()->speaker_ids().empty()) << "nothing is placed before the views exist";
    result.refresh();
    EXPECT_EQ(card.room()->speaker_ids(), std::vector<id>{id::FRONT_RIGHT});

    auto* side = qobject_cast<QPIStringListSelector*>(card.rows().rows()[1]);
    ASSERT_NE(side, nullptr);
    side->set_index(0);
    EXPECT_EQ(card.room()->speaker_ids(), std::vector<id>{id::FRONT_LEFT});
}

// With no groups, refresh must still be a set callable, and calling it must do nothing harmful.
TEST(pairing_bindings, no_groups_make_no_cards) {
    QObject parent;
    room_settings_bind_result result = bind_te_speaker_room(&parent, {});
    EXPECT_TRUE(result.settings.empty());
    ASSERT_TRUE(result.refresh);
    result.refresh();
}

// The card is deleted while the groups in shared_state live on. Setting the ids then fires the
// observer that was wired to that card, and refresh runs over the group again. The test passes
// only if neither step touches the deleted card.
TEST(pairing_bindings, a_card_gone_before_its_group_is_left_alone) {
    QObject parent;
    speaker_fields fields{"Study", 0, true};
    room_settings_bind_result result = bind_te_speaker_room(&parent, speaker_groups(fields));
    // The speakers property outlives the card and keeps its observer.
    auto& groups = *static_cast<std::vector<vyk::te_speaker_room>*>(result.shared_state.get());
    delete result.settings[0];
    groups[0].speaker_ids->set({vyk::SPEAKER_ID::FRONT_RIGHT});
    result.refresh();
}

}  // namespace
}  // namespace vyk3_qml_cpp
