/*
 * Tests for qt_3d_room's Qt-facing state: the speaker list (a QVariantList of unsigned ids), the
 * valid flag, and the current speaker, position and position count. QSignalSpy counts the notify
 * signals each setter emits. The tests pin down what a QML binding relies on: set_speakers
 * notifies on every call, while setup and the owner setters notify only when the value changes. A
 * last test checks that a write from another thread is refused in a release build and stops a
 * debug build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QSignalSpy>

#include "bridge/graphs/qt_3d_room.h"

using vyk3_qml_cpp::qt_3d_room;
using id = qt_3d_room::speaker_id;

namespace {

// Builds an expected speakers() value with each id stored as an unsigned QVariant, the type the
// speaker list test checks.
QVariantList variants(std::initializer_list<unsigned> ids) {
    QVariantList l;
    for (unsigned v : ids) l.append(QVariant::fromValue(v));
    return l;
}

TEST(Room, StartsEmptyWithoutPositionsOrCurrentSpeaker) {
    qt_3d_room room;
    EXPECT_TRUE(room.speakers().isEmpty());
    EXPECT_EQ(room.current_position(), -1);
    EXPECT_EQ(room.number_of_positions(), 0);
    EXPECT_FALSE(room.valid());
    EXPECT_EQ(room.current_speaker(), 0);
}

TEST(Room, SetSpeakersAlwaysNotifiesAndKeepsTheOrder) {
    qt_3d_room room;
    QSignalSpy spy(&room, &qt_3d_room::speakers_changed);
    room.set_speakers({id::FRONT_LEFT, id::FRONT_RIGHT, id::CENTER});
    room.set_speakers({id::FRONT_LEFT, id::FRONT_RIGHT, id::CENTER});
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(room.speakers(), variants({4, 5, 1}));
    EXPECT_EQ(room.speakers().first().userType(), QMetaType::UInt);
}

TEST(Room, ValidNotifiesOnChangeWithTheNewValue) {
    qt_3d_room room;
    QSignalSpy spy(&room, &qt_3d_room::valid_changed);
    room.setup(true);
    room.setup(true);
    room.setup(false);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST(Room, OwnerWritesNotifyOnlyOnChange) {
    qt_3d_room room;
    QSignalSpy speaker(&room, &qt_3d_room::current_speaker_changed);
    QSignalSpy position(&room, &qt_3d_room::position_changed);
    QSignalSpy count(&room, &qt_3d_room::number_positions_changed);
    room.set_current_speaker(id::CENTER);
    room.set_current_speaker(id::CENTER);
    room.set_current_position(2);
    room.set_current_position(2);
    room.set_number_of_positions(3);
    room.set_number_of_positions(3);
    // Six writes give only three signals, because each setter's repeated value emits nothing.
    // CENTER reads back as 1, the same number the speaker list shows for it.
    EXPECT_EQ(speaker.count() + position.count() + count.count(), 3);
    EXPECT_EQ(room.current_speaker(), 1);
}

#ifdef QT_NO_DEBUG
TEST(Room, AChangeMadeOffTheRoomsThreadIsRefused) {
    qt_3d_room room;
    room.set_speakers({id::CENTER});
    // Both writes come from another thread, so the room keeps the speaker list set on its own
    // thread and its initial current speaker 0.
    std::thread([&] {
        room.set_speakers({id::FRONT_LEFT});
        room.set_current_speaker(id::FRONT_LEFT);
    }).join();
    EXPECT_EQ(room.speakers(), variants({1}));
    EXPECT_EQ(room.current_speaker(), 0);
}
#else
TEST(RoomDeathTest, AChangeMadeOffTheRoomsThreadStopsADebugBuild) {
    // The threadsafe style runs the death test in a freshly started test binary, which the check
    // needs because it fires inside a second std::thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qt_3d_room room;
    EXPECT_DEATH(std::thread([&] { room.set_speakers({id::FRONT_LEFT}); }).join(), "own thread");
}
#endif

}  // namespace
