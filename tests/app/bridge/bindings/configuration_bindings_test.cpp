// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "file_management/project_record.h"
#include "model/curve.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_measurement_context.h"
#include "runtime/worker_threadpool.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "bridge/bindings/configuration_bindings.h"

namespace vyk3_qml_cpp {
namespace {

using id = qt_3d_room::speaker_id;
using q4_context = vyk::q4_priv::kvr_q4_measurement_context;

bool within_time(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::vector<id> shown(const qt_3d_room& room) { return room.speaker_ids(); }

struct bound_configuration {
    explicit bound_configuration(context& gui) : result(bind_configuration(args, gui, &parent, working)) {}
    ~bound_configuration() {
        for (auto* card : result.settings) delete card;
    }

    q4_context working{3};
    vyk::calculations::calculator_base_args args{nullptr, nullptr, nullptr, nullptr};
    QObject parent;
    room_settings_bind_result result;
};

TEST(configuration_bindings, rooms_show_nothing_until_refresh_then_follow_the_configuration_on_the_gui_thread) {
    context gui;
    bound_configuration bound(gui);
    const auto* p1 = vyk::speaker_profiles::profile_1();
    qt_3d_room& room = *bound.result.settings.at(1)->room();
    EXPECT_TRUE(shown(room).empty());

    bound.result.refresh();
    std::vector<id> expected;
    for (const auto* s : bound.working.enabled_speakers(p1)) {
        expected.push_back(static_cast<id>(static_cast<int>(bound.working.speaker_id(s, p1))));
    }
    EXPECT_EQ(shown(room), expected);

    // A group switched on from another thread reaches the room through the GUI thread.
    QPropertyInterfaceBase* centers = nullptr;
    for (auto* row : bound.result.settings.at(1)->rows().rows()) {
        if (row->label().contains(QStringLiteral("Center"))) centers = row;
    }
    ASSERT_NE(centers, nullptr);
    std::thread([centers] { centers->setProperty("value", true); }).join();
    EXPECT_EQ(shown(room), expected) << "not changed off the room's thread";
    ASSERT_TRUE(within_time([&] { return shown(room).size() == expected.size() + 1; }));
    const auto now = shown(room);
    EXPECT_NE(std::find(now.begin(), now.end(), id::CENTER), now.end());
}

TEST(configuration_bindings, toggling_off_and_on_moves_the_speakers_to_the_end_and_tells_qml_per_speaker) {
    context gui;
    qt_3d_room room;
    room.set_speakers({id::FRONT_LEFT, id::SURROUND_LEFT, id::SURROUND_RIGHT, id::FRONT_RIGHT});
    int told = 0;
    QObject::connect(&room, &qt_3d_room::speakers_changed, [&] { ++told; });
    const std::vector<id> surrounds{id::SURROUND_LEFT, id::SURROUND_RIGHT};

    post_room_toggle(gui, &room, surrounds, false);
    post_room_toggle(gui, &room, {id::CENTER}, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(room), (std::vector<id>{id::FRONT_LEFT, id::FRONT_RIGHT}));
    EXPECT_EQ(told, 3) << "also for a speaker that was not shown";

    told = 0;
    post_room_toggle(gui, &room, surrounds, true);
    post_room_toggle(gui, &room, {id::FRONT_LEFT}, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(room), (std::vector<id>{id::FRONT_LEFT, id::FRONT_RIGHT, id::SURROUND_LEFT, id::SURROUND_RIGHT}));
    EXPECT_EQ(told, 2) << "not for a speaker already shown";

    // Posted for a room that is gone by the time it runs: nothing happens.
    {
        qt_3d_room doomed;
        post_room_toggle(gui, &doomed, surrounds, true);
    }
    QCoreApplication::processEvents();
}

TEST(speaker_enable_binding, switching_a_group_off_and_on_hides_its_speakers_then_shows_them_at_the_end) {
    namespace s = vyk::speakers;
    context gui;
    vyk::worker_threadpool pool{vyk::worker_threadpool_config{2, std::chrono::seconds(30)}};
    const vyk::calculations::calculator_base_args args{&pool, nullptr, nullptr, nullptr};
    vyk::file project;
    project.measurement_metadata.set_context(std::make_unique<q4_context>(3), 1);
    const auto* p1 = vyk::speaker_profiles::profile_1();
    const auto id_of = [&](const vyk::speaker* spkr) {
        return static_cast<id>(static_cast<int>(project.measurement_metadata.context->speaker_id(spkr, p1)));
    };
    vyk::dictionary<const vyk::speaker*, vyk::CCurve> curves;
    for (const auto* spkr : {s::surround_left(), s::front_left(), s::surround_right()}) {
        curves.insert_or_assign(spkr, vyk::CCurve{});
    }
    qt_3d_room room;
    room.set_speakers({id_of(s::surround_left()), id_of(s::front_left()), id_of(s::surround_right())});
    bool enabled = true;
    std::unique_ptr<QPIPillType> row(bind_spkr_enable(curves, *vyk::speaker_combinations::surrounds(), enabled, args,
                                                      gui, room, project, p1));
    EXPECT_EQ(row->type(), PI_TYPE_WRAPPER::PI_TYPE::PILL_TYPE);
    EXPECT_TRUE(row->tool_tip().isEmpty());

    row->set_value(false);
    EXPECT_FALSE(enabled);
    ASSERT_TRUE(within_time([&] { return shown(room) == std::vector<id>{id_of(s::front_left())}; }));
    row->set_value(true);
    ASSERT_TRUE(within_time([&] {
        return shown(room) ==
               std::vector<id>{id_of(s::front_left()), id_of(s::surround_left()), id_of(s::surround_right())};
    }));
}

}  // namespace
}  // namespace vyk3_qml_cpp
