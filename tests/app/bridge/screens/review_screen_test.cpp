// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/app_settings_controller.h"
#include "file_management/project_record.h"
#include "model/curve.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/bridge/bindings/target_bindings_fixture.h"
#include "bridge/screens/qreview_screen.h"

// The review step over a calculated profile drawn by hand: the fronts and a
// subwoofer, each with an EQ curve.
namespace vyk3_qml_cpp {
namespace {

using namespace target_bindings_fixture;
namespace c = vyk::speaker_combinations;

// A curve at a constant level, used for every speaker's measured (70), target (75) and EQ (3)
// curve.
vyk::CCurve flat(double level) { return vyk::CCurve::flat_log_grid(40, 20000.0, level); }

// A back end holding the calculated profile, with the review step.
struct review_env {
    // Builds a calculated p1 by hand. It has three speakers with the phase filter supported,
    // progress done, fronts and subwoofers enabled and a 75 dB SPL reference level. Each speaker
    // gets one measured, one target and one EQ curve, and the mode is professional.
    review_env() {
        parameters.speakers = {s::front_left(), s::front_right(), s::subwoofer()};
        parameters.supports_phase_filter = true;
        vyk::file& record = *be.open_file;
        // The record keeps a pointer to parameters, which is declared before be and so outlives
        // the back end.
        record.dsp_parameters = &parameters;
        record.current_profile = p1();
        record.profile_progress.insert_or_assign(p1(), vyk::progress_t::done);
        record.speaker_mapping.spkr_enables.insert_or_assign(p1(), {{c::fronts(), true}, {c::subwoofers(), true}});
        vyk::levels_t levels;
        levels.reference_level.db_spl = 75.0;
        record.levels.insert_or_assign(p1(), levels);
        vyk::speaker_curves measured;
        vyk::speaker_curves targets;
        vyk::speaker_curves eq;
        for (const vyk::speaker* spkr : parameters.speakers) {
            measured.insert_or_assign(spkr, flat(70.0));
            targets.insert_or_assign(spkr, flat(75.0));
            eq.insert_or_assign(spkr, flat(3.0));
        }
        record.bass_managed_curves.insert_or_assign(p1(), measured);
        record.target_curves.insert_or_assign(p1(), targets);
        record.filter_response_curves.insert_or_assign(p1(), eq);
        set_mode(vyk::app_mode::professional_mode);
    }
    // Views go first, then the step is left and queued events run, so the review is torn down
    // before screen and be are destroyed.
    ~review_env() {
        views.clear();
        be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
        QCoreApplication::processEvents();
    }
    void set_mode(vyk::app_mode mode) {
        // The prompt's text and buttons depend on this setting, as review_prompt checks.
        be.settings_controller->get_settings().is_professional_app_mode = mode;
        be.settings_controller->submit();
    }
    void enter() {
        be.set_current_run_vyk_state(RUN_VYK_STATE::REVIEW, p1());
        ASSERT_EQ(be.run_vyk_state, RUN_VYK_STATE::REVIEW);
        ASSERT_NE(screen.graphs(), nullptr);
    }
    // Views are dropped before leaving. Leaving to the targets step makes the next enter a new
    // visit.
    void leave() {
        views.clear();
        be.set_current_run_vyk_state(RUN_VYK_STATE::TARGETS, p1());
        QCoreApplication::processEvents();
    }
    // Series the views were asked for since they were made.
    int plots() {
        // Drawing may be queued, so pending events run before the created series are counted.
        QCoreApplication::processEvents();
        int n = 0;
        for (const auto& view : views) n += view->created().size();
        return n;
    }
    void set_valid(int row, bool valid) { screen.graphs()->rows()[row]->graph()->set_valid(valid); }

    vyk::profile_dsp_parameters parameters = small_device();
    back_end_base be;
    qreview_screen screen{be, be.prompt.get()};
    std::vector<std::unique_ptr<fake_view>> views;
};

// The env member's destructor leaves the review after each test.
class review_step : public ::testing::Test {
protected:
    review_env env;
    back_end_base& be = env.be;
    qreview_screen& screen = env.screen;
    void enter() { env.enter(); }
    // Without a device the upload is reached through reconnecting.
    bool toward_upload() const {
        return be.run_vyk_state == RUN_VYK_STATE::UPLOAD || (be.in_detour && be.detour_target == RUN_VYK_STATE::UPLOAD);
    }
    void leave() { env.leave(); }
};

// The upload prompt appears on the first entry, but not after leaving and entering again.
TEST_F(review_step, the_upload_prompt_comes_on_the_first_visit_only) {
    enter();
    EXPECT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), "Upload Available");
    be.prompt->hide();
    leave();
    enter();
    EXPECT_FALSE(be.prompt->active());
}

TEST(review_prompt, offers_three_buttons_to_professionals_and_two_in_the_wizard_mode) {
    struct row {
        vyk::app_mode mode;
        QString message;
        QStringList buttons;
    };
    const row rows[] = {
        {vyk::app_mode::professional_mode,
         "VYK Solvane is ready to upload corrections to your device. Select 'Upload Now' to proceed with the upload. "
         "Select 'Adjust Settings' to edit your configuration before uploading. Select 'Review' to use curve viewer "
         "and PDF exporting features.",
         {"OK", "Adjust Settings", "Review"}},
        {vyk::app_mode::auto_mode,
         "VYK Solvane is ready to upload corrections to your device. Select 'Upload Now' to proceed with the upload. "
         "Select 'Review' to use curve viewer and PDF exporting features.",
         {"OK", "Review", ""}},
    };
    // Each row needs a fresh environment because the prompt appears only on the first visit. In
    // auto mode the third button's text is empty.
    for (const row& r : rows) {
        review_env fresh;
        fresh.set_mode(r.mode);
        fresh.enter();
        qprompt& prompt = *fresh.be.prompt;
        ASSERT_TRUE(prompt.active());
        EXPECT_EQ(prompt.title(), "Upload Available");
        EXPECT_EQ(prompt.message(), r.message);
        const QStringList shown{prompt.primary_button()->text(), prompt.secondary_button()->text(),
                                prompt.tertiary_button()->text()};
        EXPECT_EQ(shown, r.buttons);
    }
}

TEST_F(review_step, the_prompts_primary_button_presses_continue_which_goes_to_the_upload) {
    enter();
    // The prompt's primary button acts as continue and leaves toward the upload.
    be.prompt->primary_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return be.run_vyk_state != RUN_VYK_STATE::REVIEW; }));
    EXPECT_TRUE(toward_upload());
}

TEST_F(review_step, adjust_settings_goes_back_to_the_speaker_profiles) {
    enter();
    be.prompt->secondary_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return be.run_vyk_state != RUN_VYK_STATE::REVIEW; }));
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::SPEAKER_PROFILES);
    EXPECT_EQ(screen.graphs(), nullptr);
}

// Availability needs both the phase filter and an enabled subwoofer. The static check and the
// button's visibility and enabled state must agree in all four rows, and leaving between rows
// makes each enter a new visit.
TEST_F(review_step, phase_adjustment_needs_the_phase_filter_and_an_enabled_subwoofer) {
    struct row {
        bool phase_filter;
        bool subwoofer_enabled;
        bool available;
    };
    const row rows[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const row& r : rows) {
        env.parameters.supports_phase_filter = r.phase_filter;
        be.open_file->speaker_mapping.spkr_enables.at(p1()).insert_or_assign(c::subwoofers(), r.subwoofer_enabled);
        EXPECT_EQ(qreview_screen::phase_adjust_available(*be.open_file), r.available)
            << r.phase_filter << r.subwoofer_enabled;
        enter();
        EXPECT_EQ(screen.phase_adjust_button()->visible(), r.available);
        EXPECT_EQ(screen.phase_adjust_button()->enabled(), r.available);
        leave();
    }
}

TEST_F(review_step, the_curves_are_drawn_once_after_every_graph_became_valid) {
    enter();
    ASSERT_EQ(screen.graphs()->count(), 3);
    // A chart reports valid once its view has set it up.
    const auto& rows = screen.graphs()->rows();
    // Graph 1 is made invalid before the last view is attached, so nothing may be drawn until it
    // is valid again. Then each of the three graphs gets its measured, target and EQ series: 3 × 3
    // = 9.
    env.views.push_back(std::make_unique<fake_view>(*rows[0]));
    env.views.push_back(std::make_unique<fake_view>(*rows[1]));
    env.set_valid(1, false);
    env.views.push_back(std::make_unique<fake_view>(*rows[2]));
    EXPECT_EQ(env.plots(), 0) << "one graph is not valid any more";
    env.set_valid(1, true);
    EXPECT_EQ(env.plots(), 3 * 3) << "measurement, target and EQ curve in each graph";
    env.views.clear();
    // New views count from zero, so toggling graph 0 must show that no second drawing happens in
    // the same visit.
    env.views = views_of(screen.graphs()->rows());
    env.set_valid(0, false);
    env.set_valid(0, true);
    EXPECT_EQ(env.plots(), 0) << "no second drawing in the same visit";
}

TEST_F(review_step, continue_goes_straight_to_the_upload_and_leaving_drops_the_graphs) {
    enter();
    be.prompt->hide();
    // With the prompt hidden, continue reads "Upload to Your Device", leaves toward the upload and
    // drops the graphs.
    EXPECT_EQ(screen.continue_button()->text(), "Upload to Your Device");
    screen.continue_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return be.run_vyk_state != RUN_VYK_STATE::REVIEW; }));
    EXPECT_TRUE(toward_upload());
    EXPECT_EQ(screen.graphs(), nullptr);
}

}  // namespace
}  // namespace vyk3_qml_cpp
