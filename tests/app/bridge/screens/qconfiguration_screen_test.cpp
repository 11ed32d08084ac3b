// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_record.h"
#include "device/measurement_context.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_measurement_context.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>

#include "waiting.h"

#include "bridge/rows/property_rows.h"
#include "bridge/screens/qconfiguration_screen.h"
#include "app/bridge/screens/work_state.h"

// The configuration step over the demo processor's configuration.
namespace vyk3_qml_cpp {
namespace {

using q4_context = vyk::q4_priv::kvr_q4_measurement_context;
using testing::ws;

// The demo processor's model type.
constexpr int processor_type = 3;

using vyk::testing::within_time;

// The demo processor's configuration, whose comparison fails as a device
// family's code may: with a standard exception or with anything else.
class failing_context final : public vyk::measurement_context {
public:
    // The wrapper forwards each call to the wrapped context except equals, which runs fail_ first.
    failing_context(std::unique_ptr<vyk::measurement_context> inner, std::function<void()> fail)
        : inner_(std::move(inner)), fail_(std::move(fail)) {}

    // The clone wraps a clone of the inner context and shares fail_, so copies the screen makes
    // still fail on comparison.
    std::unique_ptr<measurement_context> clone() const override {
        return std::make_unique<failing_context>(inner_->clone(), fail_);
    }
    // In the tests fail_ throws, so the return is reached only when it does not.
    bool equals(const measurement_context&) const override {
        fail_();
        return false;
    }
    const vyk::speaker_profile* default_speaker_profile() const override { return inner_->default_speaker_profile(); }
    std::vector<const vyk::speaker_profile*> speaker_profiles(
        const std::vector<const vyk::speaker_profile*>& measured) const override {
        return inner_->speaker_profiles(measured);
    }
    vyk::region_of_room region_of(const vyk::speaker_profile* p, const vyk::speaker* s) const override {
        return inner_->region_of(p, s);
    }
    double chirp_level_offset() const override { return inner_->chirp_level_offset(); }
    void set_chirp_level_offset(double db) override { inner_->set_chirp_level_offset(db); }
    std::size_t number_of_positions(const vyk::speaker_profile* p) const override {
        return inner_->number_of_positions(p);
    }
    const vyk::crossover_option_set& crossover_options(const vyk::speaker_profile* p,
                                                       const vyk::speaker_combination* c) const override {
        return inner_->crossover_options(p, c);
    }
    int available_filter_count(const vyk::speaker_profile* p, const vyk::speaker* s,
                               const measurement_context& context, int default_count) const override {
        return inner_->available_filter_count(p, s, context, default_count);
    }
    vyk::dictionary<const vyk::speaker_profile*, std::vector<const vyk::speaker*>> speakers() const override {
        return inner_->speakers();
    }
    std::vector<vyk::measurement_info> measurements() const override { return inner_->measurements(); }
    vyk::SPEAKER_ID speaker_id(const vyk::speaker* s, const vyk::speaker_profile* p) const override {
        return inner_->speaker_id(s, p);
    }
    customize_results customize() override { return inner_->customize(); }
    std::string profile_name(const vyk::speaker_profile* p) const override { return inner_->profile_name(p); }

private:
    std::unique_ptr<vyk::measurement_context> inner_;
    std::function<void()> fail_;
};

// The open project gets a configuration for the demo processor. Entering the CONFIGURATION step
// builds one card for the whole device and one for each measurement, and each card's room must
// report before the step is ready.
class configuration_step : public ::testing::Test {
protected:
    void SetUp() override {
        be.open_file->measurement_metadata.set_context(std::make_unique<q4_context>(processor_type), 1);
        // Emptied, so that an apply shows: it recomputes the progress from the plan.
        be.open_file->profile_progress = {};
    }

    // The cast to a reference throws std::bad_cast if the project's context is not a q4 context.
    // After an apply it therefore also checks the type of the new context.
    const q4_context& project_context() const {
        return dynamic_cast<const q4_context&>(*be.open_file->measurement_metadata.context);
    }
    // An apply refills the progress that SetUp emptied, so a non-empty progress means an apply
    // ran.
    bool applied() const { return !be.open_file->profile_progress.empty(); }

    // Enters the step through the back end and shows every card's room.
    void enter() {
        be.set_current_run_vyk_state(RUN_VYK_STATE::CONFIGURATION, nullptr);
        show_rooms();
    }
    // The state goes from running to paused only once each card's room has reported valid.
    void show_rooms() {
        ASSERT_NE(screen.cards(), nullptr);
        ASSERT_EQ(screen.state(), ws::running) << "busy until every room is shown";
        for (auto* card : screen.cards()->rows()) card->room()->set_valid(true);
        ASSERT_EQ(screen.state(), ws::paused);
    }

    // Switches on the first switch of the first measurement that is off.
    void change_a_setting() {
        // Card 1 is the first measurement card, "Measurement A"; card 0 holds the device-wide
        // rows.
        for (auto* row : screen.cards()->rows()[1]->rows().rows()) {
            // Only an enabled switch that is off counts, so the edit is a real change to the
            // working copy.
            if (row->type() == PI_TYPE_WRAPPER::PI_TYPE::BOOL_TYPE && row->enabled() && !row->property("value").toBool()) {
                row->setProperty("value", true);
                return;
            }
        }
        // FAIL in a void helper records a fatal failure but only returns from the helper.
        FAIL() << "no switch to turn on";
    }

    back_end_base be;
    // Built after be, from be's prompt.
    qconfiguration_screen screen{be, be.prompt.get()};
};

TEST_F(configuration_step, shows_the_device_wide_card_then_one_card_per_measurement_with_its_speakers) {
    enter();
    const auto& cards = screen.cards()->rows();
    // One device-wide card plus one card for each profile in the demo configuration.
    ASSERT_EQ(cards.size(), 1 + project_context().configuration().profiles.size());
    EXPECT_EQ(cards[0]->title(), QStringLiteral("Profile Wide Settings"));
    EXPECT_EQ(cards[1]->title(), QStringLiteral("Measurement A"));
    const auto* p1 = vyk::speaker_profiles::profile_1();
    const auto speakers = project_context().enabled_speakers(p1);
    ASSERT_EQ(cards[1]->room()->speakers().size(), static_cast<int>(speakers.size()));
    // The room lists the speaker ids of the enabled speakers, in their order, for measurement A.
    EXPECT_EQ(cards[1]->room()->speakers()[0].toInt(), static_cast<int>(project_context().speaker_id(speakers[0], p1)));
    for (auto* card : cards) EXPECT_GT(card->rows().count(), 0);
}

TEST_F(configuration_step, continue_applies_the_working_copy_even_without_a_change) {
    enter();
    // Continue applies even when the working copy equals the project's configuration, and the
    // wizard then leaves the step.
    screen.continue_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return applied(); }));
    ASSERT_TRUE(within_time([&] { return screen.cards() == nullptr; })) << "and the wizard goes on";
    EXPECT_TRUE(screen.working_context()->equals(project_context()));
}

TEST_F(configuration_step, leaving_without_a_change_neither_applies_nor_waits) {
    enter();
    // With no change, the switch happens at once and the cards are dropped. The later
    // processEvents shows that no apply was queued either.
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY);
    EXPECT_EQ(screen.cards(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(applied());
}

TEST_F(configuration_step, leaving_after_a_change_applies_first_then_switches_without_coming_back) {
    enter();
    // The address from before the change, used to show that the project now holds a different
    // context object.
    const q4_context* before = &project_context();
    change_a_setting();
    ASSERT_FALSE(screen.working_context()->equals(project_context()));
    int activations = 0;
    // settings_changed is counted only while cards exist, as a sign that the step was entered
    // again.
    QObject::connect(&screen, &qconfiguration_screen::settings_changed, [&] {
        if (screen.cards()) ++activations;
    });

    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    // The switch is held while the apply runs, and the step reports busy meanwhile.
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::CONFIGURATION) << "the switch waits for the apply";
    EXPECT_TRUE(screen.busy());

    ASSERT_TRUE(within_time([&] { return be.run_vyk_state == RUN_VYK_STATE::DISCOVERY; }));
    EXPECT_TRUE(applied());
    EXPECT_NE(&project_context(), before) << "the changed configuration became the project's";
    EXPECT_TRUE(screen.working_context()->equals(project_context()));
    EXPECT_EQ(screen.cards(), nullptr);
    EXPECT_EQ(activations, 0) << "the step is not entered again in between";
}

// The rows stay on screen until the wizard has moved on; they edit the
// screen's copy, never the configuration the project now holds.
TEST_F(configuration_step, a_row_edited_after_the_apply_leaves_the_projects_configuration_alone) {
    // With no back-end state change, finishing the step navigates nowhere, so the rows stay.
    screen.activate();  // shown without the back end, so nothing navigates away
    show_rooms();
    change_a_setting();
    screen.continue_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
    const auto applied_json = project_context().to_json();

    // This second edit goes to the screen's working copy only, so the project's JSON stays as it
    // was applied.
    change_a_setting();

    EXPECT_EQ(project_context().to_json(), applied_json);
}

TEST_F(configuration_step, a_room_reporting_twice_counts_twice) {
    be.set_current_run_vyk_state(RUN_VYK_STATE::CONFIGURATION, nullptr);
    const auto& cards = screen.cards()->rows();
    ASSERT_GE(cards.size(), 3u);
    cards[0]->room()->set_valid(true);
    cards[0]->room()->set_valid(false);
    // With three cards, card 0 reports twice and card 1 once, which makes three reports for three
    // cards. The last card never reports, yet the step is filled.
    for (std::size_t k = 1; k + 1 < cards.size(); ++k) cards[k]->room()->set_valid(true);
    EXPECT_EQ(screen.state(), ws::paused) << "filled before the last room is shown";
    EXPECT_FALSE(cards[1]->room()->speakers().isEmpty());
}

// No room will ever report, so the step must not wait for one.
TEST_F(configuration_step, without_a_configuration_to_edit_the_step_does_not_stay_busy) {
    // With no configuration there are no cards and no rooms, so the step pauses at once.
    be.open_file->measurement_metadata.context.reset();
    be.set_current_run_vyk_state(RUN_VYK_STATE::CONFIGURATION, nullptr);
    ASSERT_NE(screen.cards(), nullptr);
    EXPECT_EQ(screen.cards()->count(), 0);
    EXPECT_EQ(screen.state(), ws::paused);
    EXPECT_FALSE(screen.busy());
}

}  // namespace
}  // namespace vyk3_qml_cpp

namespace vyk3_qml_cpp {
namespace {

// Whatever the project's configuration step throws, the user is told why and
// the step stays, ready for another try; the program goes on.
TEST(configuration_step_failure, a_failed_apply_is_reported_with_its_reason_and_the_step_stays) {
    // A runtime_error's message is shown as the reason. A thrown int is shown as "unknown error".
    const struct {
        const char* name;
        std::function<void()> fail;
        QString reason;
    } cases[] = {
        {"a standard exception", [] { throw std::runtime_error("the plan has no speakers"); },
         QStringLiteral("the plan has no speakers")},
        {"anything else", [] { throw 42; }, QStringLiteral("unknown error")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        back_end_base be;
        qconfiguration_screen screen{be, be.prompt.get()};
        // Only equals throws, so the failure that Continue reports comes from the comparison the
        // apply makes.
        be.open_file->measurement_metadata.set_context(
            std::make_unique<failing_context>(std::make_unique<q4_context>(processor_type), c.fail), 1);
        be.set_current_run_vyk_state(RUN_VYK_STATE::CONFIGURATION, nullptr);
        ASSERT_NE(screen.cards(), nullptr);
        // Every room reports, so the step pauses and Continue can act.
        for (auto* card : screen.cards()->rows()) card->room()->set_valid(true);
        ASSERT_EQ(screen.state(), ws::paused);

        // Continue tries the apply, which throws on the comparison. The step then shows the reason
        // in the prompt and returns to paused without leaving.
        screen.continue_button()->invoke_action();
        ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
        EXPECT_EQ(be.prompt->title(), QStringLiteral("Configuration"));
        EXPECT_EQ(be.prompt->message(), QStringLiteral("The configuration could not be applied: ") + c.reason);
        EXPECT_EQ(screen.state(), ws::paused) << "Continue tries again";
        EXPECT_FALSE(screen.busy());
        EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::CONFIGURATION);
        // The prompt is closed through its primary button before this case's back end is
        // destroyed.
        be.prompt->primary_button()->invoke_action();
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
