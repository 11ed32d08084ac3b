// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "measuring_fixture.h"
#include "procedures/demo_link.h"
#include "device/commands/command_kinds.h"
#include "procedures/upload_proc.h"
#include "transport/connection_helper.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "bridge/measuring/qupload_screen.h"
#include "app/bridge/screens/work_state.h"

// The upload step against a scripted procedure, and once against the demo
// processor.
namespace vyk3_qml_cpp {
namespace {

using testing::settle;
using vyk::testing::within_time;
using testing::ws;
using upload_error = vyk::upload_proc::err_t;

// The double for the upload procedure. Its start() only counts calls, so a test can check that
// entering the step starts the upload by itself exactly once; progress, errors and completion are
// then driven through the callbacks kept in `inputs`.
class scripted_upload final : public testing::scripted_procedure<vyk::upload_proc> {
public:
    using scripted_procedure::scripted_procedure;
    void start() override { ++starts; }
    int starts = 0;
};

// A real upload screen on the test back end, whose factory is replaced so that every procedure it
// asks for is a scripted_upload.
class upload_step : public testing::measuring_step {
protected:
    void SetUp() override {
        // The shared measuring setup comes first, because the steps below use its back end and
        // open file.
        measuring_step::SetUp();
        stand_in_connection();
        // Calculated: the review is shown without a detour.
        for (auto& [p, progress] : be.open_file->profile_progress) progress = vyk::progress_t::done;
        // The factory copies the inputs so the test can call the screen's progress, error,
        // canceled and completed callbacks. It keeps only a raw pointer to the procedure, since
        // the unique_ptr hands ownership to the screen.
        screen.set_procedure_factory([this](qupload_screen::procedure_inputs in) {
            inputs = in;
            auto p = std::make_unique<scripted_upload>(be.dispatcher.get());
            made = p.get();
            return p;
        });
    }
    // Entering the step must make this screen current and must make it call the factory. Every
    // test relies on `made` and `inputs` being set afterwards.
    void enter() {
        be.set_current_run_vyk_state(RUN_VYK_STATE::UPLOAD, profile);
        ASSERT_EQ(be.current_screen, &screen);
        ASSERT_NE(made, nullptr);
    }

    // Built after the measuring_step base, so `be` and its prompt already exist when the screen
    // takes them.
    qupload_screen screen{be, be.prompt.get()};
    qupload_screen::procedure_inputs inputs;
    scripted_upload* made = nullptr;
};

TEST_F(upload_step, the_name_sent_is_the_project_files_base_name) {
    // Path to expected name. The last extension is dropped in any letter case ("Room.VYK3" gives
    // "Room"), and earlier dots are kept ("Room.vyk3.bak.vyk3" gives "Room.vyk3.bak"). An empty
    // path, or one with nothing before the extension, falls back to the default name.
    const std::pair<const char*, const char*> cases[] = {
        {"", "VYK Solvane"},
        {"/home/me/Living.vyk3", "Living"},
        {"/home/me/Living Room.old.vyk3", "Living Room.old"},
        {"/home/me/Room.vyk3.bak.vyk3", "Room.vyk3.bak"},
        {"/home/me/Room.VYK3", "Room"},
        {"/home/me/.vyk3", "VYK Solvane"},
    };
    for (const auto& [path, name] : cases) {
        SCOPED_TRACE(path);
        be.set_current_file_path(path);
        // profile_name is called statically on the stored path, so the table checks the naming
        // without entering the step.
        EXPECT_EQ(qupload_screen::profile_name(QString::fromStdString(be.current_file_path)), name);
    }
    // The same name is then checked end to end: entering hands it to the procedure together with
    // the open project.
    be.set_current_file_path("/home/me/Living Room.old.vyk3");
    enter();
    EXPECT_EQ(inputs.name, "Living Room.old");
    EXPECT_EQ(inputs.project, be.open_file.get());
    EXPECT_EQ(made->starts, 1) << "the upload starts by itself";
}

TEST_F(upload_step, progress_is_shown_in_percent_in_single_precision) {
    enter();
    EXPECT_EQ(screen.state(), ws::running);
    EXPECT_TRUE(screen.busy());
    // The progress callback takes (done, total). 3 of 8 is 37.5 exactly. The 1 of 3 case is
    // compared with the same single-precision expression 1·100/3, so the equality holds only for a
    // float computation in that order.
    inputs.progress(3, 8);
    // Reports take effect only once pending events are processed, so every read of the screen
    // follows a settle().
    settle();
    EXPECT_EQ(screen.percent_complete(), 37.5f);
    inputs.progress(1, 3);
    settle();
    EXPECT_EQ(screen.percent_complete(), 1.0f * 100.0f / 3.0f);
    inputs.progress(8, 8);
    settle();
    EXPECT_EQ(screen.percent_complete(), 100.0f);
}

TEST_F(upload_step, retry_after_a_lost_connection_clears_the_red_text_at_once) {
    enter();
    // A network error with an empty detail text.
    inputs.error(upload_error::network, std::string());
    settle();
    EXPECT_EQ(screen.error_message(), QStringLiteral("Please power cycle the audio device and try again"));
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Device connection lost."));
    // The red text and the prompt carry the same message. The prompt offers Retry and Cancel and
    // has no third button.
    EXPECT_EQ(be.prompt->message(), screen.error_message());
    EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("Retry"));
    EXPECT_EQ(be.prompt->secondary_button()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(be.prompt->tertiary_button()->text(), QString());

    // No settle() before the checks: Retry clears the red text synchronously, resumes the
    // procedure once and leaves the screen running.
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(screen.error_message(), QString());
    EXPECT_EQ(made->resumes, 1);
    EXPECT_EQ(screen.state(), ws::running);
}

TEST_F(upload_step, cancel_in_the_lost_connection_prompt_ends_in_upload_cancelled_and_the_review) {
    enter();
    inputs.error(upload_error::network, std::string());
    settle();
    // Cancel asks the procedure to cancel once and clears the text. Busy ends only after the
    // procedure confirms through canceled(); the "Upload Cancelled" prompt then appears, and its
    // OK returns to the review.
    be.prompt->secondary_button()->invoke_action();
    EXPECT_EQ(made->cancels, 1);
    EXPECT_EQ(screen.error_message(), QString());
    EXPECT_EQ(screen.state(), ws::running) << "until the cancellation is confirmed";
    inputs.canceled();
    settle();
    EXPECT_FALSE(screen.busy());
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Upload Cancelled"));
    EXPECT_EQ(be.prompt->message(), QStringLiteral("The upload was cancelled."));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::REVIEW);
}

// The family refused the correction before anything was sent: nothing to
// retry, the reason is shown and the step returns to the review.
TEST_F(upload_step, a_refused_correction_is_reported_with_its_reason_and_returns_to_the_review) {
    enter();
    // The refusal's reason text is appended after a colon to the prompt's fixed message.
    inputs.error(upload_error::refused, "the device holds at most 8 filters per speaker");
    settle();
    EXPECT_FALSE(screen.busy());
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Upload Refused"));
    EXPECT_EQ(be.prompt->message(),
              QStringLiteral("The correction cannot be uploaded: the device holds at most 8 filters per speaker"));
    EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("OK"));
    EXPECT_EQ(be.prompt->secondary_button()->text(), QString()) << "nothing to retry";
    // Dismissing the OK-only prompt neither cancels nor resumes the procedure. It goes straight
    // back to the review.
    be.prompt->primary_button()->invoke_action();
    settle();
    EXPECT_EQ(made->cancels, 0);
    EXPECT_EQ(made->resumes, 0);
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::REVIEW);
}

TEST_F(upload_step, completion_is_confirmed_and_returns_to_the_review) {
    enter();
    // On completion, busy and the cancel button are both off before the confirmation is dismissed.
    inputs.completed();
    settle();
    EXPECT_FALSE(screen.busy());
    EXPECT_FALSE(screen.cancel_button()->enabled());
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Upload Completed"));
    EXPECT_EQ(be.prompt->message(), QStringLiteral("The upload has been successfully completed."));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::REVIEW);
}

// The processor keeps the name it was sent: a ';' would end the command early
// and send the rest as a command of its own.
class upload_to_the_demo_processor : public testing::measuring_step {
protected:
    // A demo processor seeded from the JSON state, reached through demo_link. The back end's
    // connection is built on that link, and a correction is calculated so there is something to
    // upload.
    void SetUp() override {
        measuring_step::SetUp();
        shim = std::make_shared<vyk::device_shim::device_shim_kvrc11b>(
            "", std::istringstream(R"({"Z1POW": "1", "Z1VYKNAM": "Old", "Z1VYKVAL": "0"})"), true, false);
        auto connection = std::make_shared<vyk::testing::demo_link>(shim, shim->describe(0));
        // Kept so the tests can hold commands at the link and release them.
        link = connection.get();
        be.device_connection = std::make_shared<vyk::connection_holder>(
            be.dispatcher.get(), vyk::property_container{}, vyk::connection_helper(connection), device_profile, true);
        calculate_project();
    }

    // The configuration the processor reports, each planned speaker measured
    // in a synthetic room, then the whole calculation.
    void calculate_project() {
        auto& holder = *be.device_connection;
        auto [queries, context] = device_profile->pre_measurement_commands();
        // The processor's answers to the pre-measurement queries produce the context that becomes
        // the project's measurement context.
        ASSERT_TRUE(holder.engine.execute_with_retry(queries));
        vyk::file& project = *be.open_file;
        project.measurement_metadata.set_context(std::move(context), 1);
        project.distance_units = project.measurement_metadata.context->get_distance_units();
        // Progress is rebuilt so that every profile of the initial plan is in the measuring state.
        project.profile_progress = {};
        for (const auto& [p, progress] : project.measurement_metadata.initial_profile_progress()) {
            project.profile_progress.insert_or_assign(p, vyk::progress_t::measuring);
        }
        const auto plan = project.measurement_metadata.context->measurements();
        // The distinct profiles of the plan, in first-seen order, found by linear search.
        std::vector<const vyk::speaker_profile*> measured;
        for (const auto& entry : plan) {
            if (std::find(measured.begin(), measured.end(), entry.profile) == measured.end()) {
                measured.push_back(entry.profile);
            }
        }
        for (const auto* p : measured) {
            // For each profile: its speakers in first-seen order, and the highest position index
            // it uses, which is passed on as the number of positions.
            std::vector<const vyk::speaker*> planned;
            std::size_t positions = 0;
            for (const auto& entry : plan) {
                if (entry.profile != p) continue;
                if (std::find(planned.begin(), planned.end(), entry.spkr) == planned.end()) {
                    planned.push_back(entry.spkr);
                }
                positions = std::max(positions, static_cast<std::size_t>(entry.position->index()));
            }
            // A fresh copy for each profile, because store_measurement_results takes the metadata
            // by move.
            vyk::measurement_metadata metadata = project.measurement_metadata;
            vyk::speaker_delays delays;
            double ms = 8.0;
            // The increment comes before the insert, so the delays run 8.5, 9.0, 9.5 ms and so on.
            for (const auto* spkr : planned) delays.insert_or_assign(spkr, ms += 0.5);
            project.store_measurement_results(args(metadata.context.get()), p, std::move(metadata),
                                              synthetic_room::measurements(planned, positions,
                                                                           synthetic_room::sweep_bins),
                                              std::move(delays));
        }
        project.apply_speaker_profiles(args(), project.speaker_mapping);
        project.calculate(args());
        // The calculation must yield filter sets. The current profile becomes the first key of
        // profile_progress.
        ASSERT_FALSE(project.filter_sets.empty());
        project.current_profile = project.profile_progress.begin()->first;
    }
    // The calculator's arguments. The context defaults to the open file's context when none is
    // given.
    vyk::calculations::calculator_base_args args(const vyk::measurement_context* context = nullptr) {
        return {be.worker_pool.get(), &log, &device_profile->dsp_parameters(),
                context != nullptr ? context : be.open_file->measurement_metadata.context.get()};
    }
    // Asks the processor for Z1VYKNAM and returns the answer: the name it holds now.
    std::string reported_name() {
        auto g = std::make_unique<vyk::basic_command_generator>();
        g->add_query(1, "query name", "Z1VYKNAM");
        std::unique_ptr<vyk::command_generator> owned = std::move(g);
        EXPECT_TRUE(be.device_connection->engine.execute_with_retry(owned));
        // The rewind makes next() return the query just executed.
        owned->rewind();
        return std::string(owned->next().result());
    }

    qupload_screen screen{be, be.prompt.get()};
    std::shared_ptr<vyk::device_shim::device_shim_kvrc11b> shim;
    vyk::testing::demo_link* link = nullptr;
    vyk::logger_handle log{"upload_screen_test"};
};

TEST_F(upload_to_the_demo_processor, a_semicolon_in_the_file_name_never_reaches_the_device) {
    be.set_current_file_path("/home/me/a;b.vyk3");
    be.set_current_run_vyk_state(RUN_VYK_STATE::UPLOAD, nullptr);
    ASSERT_EQ(be.current_screen, &screen);
    // The whole upload runs against the demo, allowing three times the usual patience.
    ASSERT_TRUE(within_time([this] { return be.prompt->active(); }, 3 * vyk::testing::patience));
    ASSERT_EQ(be.prompt->title(), QStringLiteral("Upload Completed"));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::REVIEW);
    EXPECT_EQ(screen.percent_complete(), 100.0f);
    // The processor reports "ab": the semicolon is removed, not used to cut the name.
    EXPECT_EQ(reported_name(), "ab");
}

// The processor is on: entering measurement mode still waits seconds for it
// to settle before the first upload command. Each command waits at the link
// until the test lets it through; what the screen shows is read whenever the
// next one waits, and noted at every change the screen announces.
TEST_F(upload_to_the_demo_processor, the_percentage_moves_from_the_first_command_through_the_entry_and_the_upload) {
    // From here on, each command waits at the link until open() lets it through.
    link->hold_each();
    be.set_current_run_vyk_state(RUN_VYK_STATE::UPLOAD, nullptr);
    ASSERT_EQ(be.current_screen, &screen);
    struct shown {
        bool preparing;
        float percent;
    };
    std::vector<shown> steps;
    std::vector<shown> emitted;
    // Records every percent change the screen announces, including changes made between two held
    // commands.
    QObject::connect(&screen, &qupload_screen::percent_complete_changed,
                     [&] { emitted.push_back({screen.preparing(), screen.percent_complete()}); });
    // Each held command waits until it is let through: the next arrival
    // comes only after the open below.
    for (std::size_t seen = 0;; ++seen) {
        // `seen` counts the commands already let through. The loop waits for one more arrival, or
        // for the completion prompt, which ends it.
        ASSERT_TRUE(within_time([&] { return link->arrivals() > seen || be.prompt->active(); }));
        if (be.prompt->active()) break;
        settle();
        // The screen is read while the next command is held, then that command is released.
        steps.push_back({screen.preparing(), screen.percent_complete()});
        link->open();
    }
    ASSERT_EQ(be.prompt->title(), QStringLiteral("Upload Completed"));
    ASSERT_GE(steps.size(), 4u);
    EXPECT_TRUE(steps.front().preparing) << "the entry into measurement mode is named as such";
    std::size_t entry_steps = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "step " << i << (steps[i].preparing ? " preparing " : " uploading ")
                                        << steps[i].percent);
        if (steps[i].preparing) ++entry_steps;
        if (i > 0) {
            EXPECT_GT(steps[i].percent, 0.0f) << "every command after the first moves the percentage";
            // Within one phase the percentage must not fall. Across the switch from entry to
            // upload, no order between the two values is required.
            const bool same_phase = steps[i].preparing == steps[i - 1].preparing;
            EXPECT_TRUE(steps[i - 1].preparing || !steps[i].preparing) << "the entry comes before the upload";
            if (same_phase) {
                EXPECT_GE(steps[i].percent, steps[i - 1].percent);
            }
        }
    }
    EXPECT_GE(entry_steps, 3u) << "the power check, the settling wait and the entry command";
    // The settling wait (the power-on wait is skipped: the processor is on)
    // moves the entry's percentage at each of its steps.
    std::int64_t settling_ms = 0;
    // Rebuilds the entry commands and takes the shortest sleep among them as the settling wait.
    // The first sleep found seeds the minimum.
    auto entering =
        device_profile->measurement_mode_commands(true, false, be.open_file->measurement_metadata.context.get());
    ASSERT_TRUE(entering);
    while (entering->has_next()) {
        if (const auto* wait = dynamic_cast<const vyk::sleep_command*>(&entering->next())) {
            settling_ms = settling_ms == 0 ? wait->wait_ms() : std::min(settling_ms, wait->wait_ms());
        }
    }
    // The number of reports expected during the wait. For example, a 2000 ms wait with a 250 ms
    // report step gives 8.
    const auto wait_steps = static_cast<std::size_t>(settling_ms / vyk::connection_helper::wait_report_step.count());
    ASSERT_GE(wait_steps, 4u);
    std::size_t rising = 0;
    std::size_t longest = 0;
    // The longest run of consecutive announced rises while preparing. Any pair that does not rise,
    // or is not in the preparing phase, resets the run to 0.
    for (std::size_t i = 1; i < emitted.size(); ++i) {
        const bool rises =
            emitted[i].preparing && emitted[i - 1].preparing && emitted[i].percent > emitted[i - 1].percent;
        rising = rises ? rising + 1 : 0;
        longest = std::max(longest, rising);
    }
    EXPECT_GE(longest, wait_steps) << "a rise at each step of the settling wait, told as it comes";
    // The last held command belongs to the upload, and the run ends at 100%.
    EXPECT_FALSE(steps.back().preparing);
    EXPECT_EQ(screen.percent_complete(), 100.0f);
    be.prompt->primary_button()->invoke_action();
}

}  // namespace
}  // namespace vyk3_qml_cpp
