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
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "waiting.h"

#include "bridge/bindings/configuration_bindings.h"
#include "app/bridge/bindings/room_speaker_id.h"

namespace vyk3_qml_cpp {
namespace {

using testing::id;
using q4_context = vyk::q4_priv::kvr_q4_measurement_context;

using vyk::testing::within_time;

// The ids the room shows, in the order it shows them.
std::vector<id> shown(const qt_3d_room& room) { return room.speaker_ids(); }

// A demo configuration that notes whether it was asked for a speaker's id
// off the thread that made it: a context is never shared between threads.
class thread_noting_context final : public vyk::measurement_context {
public:
    // Wraps a q4 context built from model_type and forwards every call to it; only speaker_id also
    // checks the calling thread.
    explicit thread_noting_context(int model_type) : inner_(model_type) {}

    // Once set, the flag is never cleared, so it tells whether any call so far came off the thread
    // that built the object.
    bool read_off_its_thread() const { return read_off_its_thread_; }

    // The clone is the inner context's clone, so calls on a copy are not noted.
    std::unique_ptr<measurement_context> clone() const override { return inner_.clone(); }
    const vyk::speaker_profile* default_speaker_profile() const override { return inner_.default_speaker_profile(); }
    std::vector<const vyk::speaker_profile*> speaker_profiles(
        const std::vector<const vyk::speaker_profile*>& measured) const override {
        return inner_.speaker_profiles(measured);
    }
    vyk::region_of_room region_of(const vyk::speaker_profile* profile, const vyk::speaker* spkr) const override {
        return inner_.region_of(profile, spkr);
    }
    double chirp_level_offset() const override { return inner_.chirp_level_offset(); }
    void set_chirp_level_offset(double db) override { inner_.set_chirp_level_offset(db); }
    std::size_t number_of_positions(const vyk::speaker_profile* profile) const override {
        return inner_.number_of_positions(profile);
    }
    const vyk::crossover_option_set& crossover_options(const vyk::speaker_profile* profile,
                                                       const vyk::speaker_combination* combination) const override {
        return inner_.crossover_options(profile, combination);
    }
    int available_filter_count(const vyk::speaker_profile* profile, const vyk::speaker* spkr,
                               const measurement_context& context, int default_count) const override {
        return inner_.available_filter_count(profile, spkr, context, default_count);
    }
    vyk::dictionary<const vyk::speaker_profile*, std::vector<const vyk::speaker*>> speakers() const override {
        return inner_.speakers();
    }
    std::vector<vyk::measurement_info> measurements() const override { return inner_.measurements(); }
    vyk::SPEAKER_ID speaker_id(const vyk::speaker* spkr, const vyk::speaker_profile* profile) const override {
        // own_thread_ was fixed when the object was built; any speaker_id call from another thread
        // sets the flag.
        if (std::this_thread::get_id() != own_thread_) read_off_its_thread_ = true;
        return inner_.speaker_id(spkr, profile);
    }
    bool equals(const measurement_context& other) const override { return inner_.equals(other); }
    customize_results customize() override { return inner_.customize(); }
    std::string profile_name(const vyk::speaker_profile* profile) const override {
        return inner_.profile_name(profile);
    }

    // Not an override; the test calls it to build the expected room contents.
    std::vector<const vyk::speaker*> enabled_speakers(const vyk::speaker_profile* profile) const {
        return inner_.enabled_speakers(profile);
    }

private:
    q4_context inner_;
    std::thread::id own_thread_ = std::this_thread::get_id();
    // Atomic and mutable so that const speaker_id may set it from any thread without a data race.
    mutable std::atomic<bool> read_off_its_thread_{false};
};

// Binds the configuration cards over a noting context. working, args and parent are declared
// before result, so they exist when result is built in the initialiser list; the destructor
// deletes the cards, and deleting an entry set to nullptr does nothing.
struct bound_configuration {
    explicit bound_configuration(context& gui) : result(bind_configuration(args, gui, &parent, working)) {}
    ~bound_configuration() {
        for (auto* card : result.settings) delete card;
    }

    // Model type 3 is passed unchanged to the inner q4 context.
    thread_noting_context working{3};
    // Every argument is null.
    vyk::calculations::calculator_base_args args{nullptr, nullptr, nullptr, nullptr};
    QObject parent;
    room_settings_bind_result result;
};

// Before refresh the room is empty; after it, the room shows the enabled speakers of Profile 1 in
// the order enabled_speakers gives them.
TEST(configuration_bindings, rooms_show_nothing_until_refresh_then_follow_the_configuration_on_the_gui_thread) {
    context gui;
    bound_configuration bound(gui);
    const auto* p1 = vyk::speaker_profiles::profile_1();
    // The second card holds the room; at throws if there are fewer than two cards.
    qt_3d_room& room = *bound.result.settings.at(1)->room();
    EXPECT_TRUE(shown(room).empty());

    bound.result.refresh();
    std::vector<id> expected;
    for (const auto* s : bound.working.enabled_speakers(p1)) {
        // Each speaker_id goes through int into the room's id type, so both must number speakers
        // alike.
        expected.push_back(static_cast<id>(static_cast<int>(bound.working.speaker_id(s, p1))));
    }
    EXPECT_EQ(shown(room), expected);

    // A group switched on from another thread reaches the room through the GUI thread.
    QPropertyInterfaceBase* centers = nullptr;
    // If several rows mention Center, the last one is used.
    for (auto* row : bound.result.settings.at(1)->rows().rows()) {
        if (row->label().contains(QStringLiteral("Center"))) centers = row;
    }
    ASSERT_NE(centers, nullptr);
    // join makes sure the change has been made before the check; the room still shows the old list
    // because the change reaches it only later, through the GUI thread, while within_time waits.
    std::thread([centers] { centers->setProperty("value", true); }).join();
    EXPECT_EQ(shown(room), expected) << "not changed off the room's thread";
    ASSERT_TRUE(within_time([&] { return shown(room).size() == expected.size() + 1; }));
    const auto now = shown(room);
    EXPECT_NE(std::find(now.begin(), now.end(), id::CENTER), now.end());
    // The ids for the grown list must also have been worked out on the thread that built the
    // context.
    EXPECT_FALSE(bound.working.read_off_its_thread()) << "the ids are worked out on the GUI thread too";
}

// The change is posted, then every card is deleted before events run; running the posted work
// afterwards must not call speaker_id off the building thread.
TEST(configuration_bindings, a_change_from_another_thread_for_a_card_gone_by_then_does_nothing) {
    context gui;
    bound_configuration bound(gui);
    bound.result.refresh();
    QPropertyInterfaceBase* centers = nullptr;
    for (auto* row : bound.result.settings.at(1)->rows().rows()) {
        if (row->label().contains(QStringLiteral("Center"))) centers = row;
    }
    ASSERT_NE(centers, nullptr);
    std::thread([centers] { centers->setProperty("value", true); }).join();
    for (auto*& card : bound.result.settings) {
        // Nulling each entry keeps the fixture's destructor from deleting the card again.
        delete card;
        card = nullptr;
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(bound.working.read_off_its_thread());
}

// Toggles are posted, so nothing moves until processEvents; speakers switched off leave the list,
// and ones switched on are appended at the end.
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
    // Three signals: one per speaker in the toggles, two surrounds and CENTER, though CENTER was
    // never shown.
    EXPECT_EQ(told, 3) << "also for a speaker that was not shown";

    told = 0;
    post_room_toggle(gui, &room, surrounds, true);
    post_room_toggle(gui, &room, {id::FRONT_LEFT}, true);
    QCoreApplication::processEvents();
    // The surrounds come back after FRONT_RIGHT, not at their old places, and give the two
    // signals; FRONT_LEFT, already shown, gives none and stays once.
    EXPECT_EQ(shown(room), (std::vector<id>{id::FRONT_LEFT, id::FRONT_RIGHT, id::SURROUND_LEFT, id::SURROUND_RIGHT}));
    EXPECT_EQ(told, 2) << "not for a speaker already shown";

    // Posted for a room that is gone by the time it runs: nothing happens.
    {
        // Destroyed at the end of the block, before events run.
        qt_3d_room doomed;
        post_room_toggle(gui, &doomed, surrounds, true);
    }
    QCoreApplication::processEvents();
}

// Switching the surrounds off hides both and keeps FRONT_LEFT; on again, SURROUND_LEFT and
// SURROUND_RIGHT go after it. The bound flag changes at once, the room only when the update
// arrives.
TEST(speaker_enable_binding, switching_a_group_off_and_on_hides_its_speakers_then_shows_them_at_the_end) {
    namespace s = vyk::speakers;
    context gui;
    vyk::worker_threadpool pool{vyk::worker_threadpool_config{2, std::chrono::seconds(30)}};
    const vyk::calculations::calculator_base_args args{&pool, nullptr, nullptr, nullptr};
    vyk::file project;
    // The project's context maps speakers to room ids for Profile 1.
    project.measurement_metadata.set_context(std::make_unique<q4_context>(3), 1);
    const auto* p1 = vyk::speaker_profiles::profile_1();
    // Converts through int, the same way the room's ids are expected elsewhere in these tests.
    const auto id_of = [&](const vyk::speaker* spkr) {
        return static_cast<id>(static_cast<int>(project.measurement_metadata.context->speaker_id(spkr, p1)));
    };
    vyk::dictionary<const vyk::speaker*, vyk::CCurve> curves;
    // Curves only for the speakers the room starts with.
    for (const auto* spkr : {s::surround_left(), s::front_left(), s::surround_right()}) {
        curves.insert_or_assign(spkr, vyk::CCurve{});
    }
    qt_3d_room room;
    // The room starts with the surrounds around FRONT_LEFT, so the order after switching back
    // shows they were appended.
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
