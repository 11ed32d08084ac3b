// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"
#include "settings_folder.h"
#include "step_edits.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include "child_process.h"

// Edits within a wizard step reach the auto-save a few seconds after they
// pause, without leaving the step, and survive a crash.
namespace vyk3_qml_cpp {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::opened_project;
using testing::step_edit;

// Each test starts from a freshly written saved project in its own temporary directory; an
// assertion failing in SetUp stops the test before it runs.
class step_edits : public ::testing::Test {
protected:
    void SetUp() override {
        testing::install_processor_catalog();
        // Auto-saves are cleared before the project is written, so any auto-save a test finds
        // afterwards was made by that test and not by an earlier one.
        remove_auto_saves();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(testing::write_saved_project(project_path));
    }
    // Clearing again on the way out keeps one test's auto-save from reaching the next test.
    void TearDown() override { remove_auto_saves(); }

    static void remove_auto_saves() { testing::remove_auto_saves(); }

    // Joins the temporary directory and a file name with '/', so the result lies inside dir and is
    // removed with it.
    std::string path_in_dir(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    QTemporaryDir dir;
    // Initialised from dir, so dir must stay declared above it: members are built in declaration
    // order.
    std::string project_path = path_in_dir("Living room.vyk3");
};

// One row of the step-edit table: the edit to make, and the progress expected for one or two
// profiles, the count taken from the length of progress.
struct edit_case {
    const char* name;
    step_edit edit;
    // Where the saved work goes on for Profile 1 and, where given, for
    // Profile 2 (the project stands at its targets).
    std::vector<vyk::progress_t> progress;
    // Profile 2 measured as well as Profile 1.
    bool two_measured = false;
};

using vyk::progress_t;
// Every row is run by both the auto-save test and the save test; rows with two_measured write a
// project in which Profile 2 is measured too.
const edit_case step_edit_cases[] = {
        {"a speaker's level, '-' pressed four times", step_edit::speaker_level, {progress_t::customizing_levels}},
        {"the reference level", step_edit::reference_level, {progress_t::customizing_levels}},
        {"the room gain of the target curve", step_edit::room_gain, {progress_t::customizing_targets}},
        {"a subwoofer's crossover", step_edit::crossover, {progress_t::customizing_targets}},
        {"a speaker group switched off", step_edit::speaker_group_off, {progress_t::customizing_enables}},
        {"a speaker profile renamed", step_edit::profile_name, {progress_t::customizing_targets}},
        // Only the profile the edit changed goes back; a profile switched on
        // or given other measurements goes on at its speaker selection, as
        // the step's store leaves it.
        {"a speaker profile not measured switched on", step_edit::profile_on,
         {progress_t::customizing_targets, progress_t::customizing_enables}},
        {"a speaker group switched off in the first of two profiles", step_edit::speaker_group_off,
         {progress_t::customizing_enables, progress_t::customizing_targets}, true},
        {"the second of two profiles given the first one's measurements", step_edit::profile_source,
         {progress_t::customizing_targets, progress_t::customizing_enables}, true},
};

// The progress a file holds for the first `profiles` of Profile 1 and 2, -1
// for none.
std::vector<int> progress_of(const vyk::persisted_file& project, std::size_t profiles) {
    // Takes Profile 1, then Profile 2, stopping once `profiles` values are in, so 1 yields only
    // Profile 1 and 2 or more yields both. Ints are used so that -1 can sit beside real progress
    // values for a profile with no entry.
    std::vector<int> progress;
    for (const vyk::speaker_profile* profile : {processor_project::p1(), processor_project::p2()}) {
        if (progress.size() == profiles) break;
        const vyk::progress_t* p = project.profile_progress.find(profile);
        progress.push_back(p != nullptr ? static_cast<int>(*p) : -1);
    }
    return progress;
}

// Gives the expected progress the same int form as progress_of, so the two vectors compare element
// by element and print readably on failure.
std::vector<int> as_numbers(const std::vector<vyk::progress_t>& progress) {
    std::vector<int> numbers;
    for (const vyk::progress_t p : progress) numbers.push_back(static_cast<int>(p));
    return numbers;
}

// What a file of the work holds must open as a project again.
bool opens_as_project(const std::string& path, vyk::worker_threadpool& pool) {
    // Reads the file as a full vyk::file, not the persisted form, and only if that read succeeds
    // runs the preparation an opened project goes through, with its own logger; either failing
    // gives false.
    std::optional<vyk::file> reopened = vyk::read<vyk::file>(path);
    vyk::logger_handle log{"step_edits"};
    return reopened.has_value() && reopened->prepare_opened_file(pool, log);
}

// For each edit: open, edit, then read the auto-save at 1900 ms and again 100 ms later, so the
// edit must appear once the two-second pause is reached and not before.
TEST_F(step_edits, an_edit_within_a_step_is_in_the_auto_save_two_seconds_after_it_without_leaving_the_step) {
    for (const edit_case& c : step_edit_cases) {
        SCOPED_TRACE(c.name);
        // The loop shares one fixture, so each case clears the auto-save the previous case left.
        remove_auto_saves();
        ASSERT_TRUE(testing::write_saved_project(project_path, c.two_measured));
        opened_project open;
        ASSERT_TRUE(open.open(project_path));
        ASSERT_TRUE(open.edit(c.edit));
        // Kept so the state after the write can be checked against it: the auto-save must not move
        // the wizard.
        const RUN_VYK_STATE step = open.be.run_vyk_state;

        const std::optional<vyk::persisted_file> early = open.auto_save_after(1900ms);
        ASSERT_TRUE(early.has_value()) << "the step's entry wrote the project";
        // The early auto-save exists only because entering the step wrote one; it must still lack
        // the edit.
        EXPECT_FALSE(testing::holds_edit(c.edit, *early, open)) << "written before the edits paused";

        const std::optional<vyk::persisted_file> saved = open.auto_save_after(100ms);
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(testing::holds_edit(c.edit, *saved, open));
        // Compares as many profiles as the row lists, e.g. two for the profile_on row: Profile 1
        // at customizing_targets, Profile 2 at customizing_enables.
        EXPECT_EQ(progress_of(*saved, c.progress.size()), as_numbers(c.progress)) << "the steps the work goes on at";
        EXPECT_EQ(open.be.run_vyk_state, step);
        EXPECT_EQ(open.be.current_screen, open.screen_of(c.edit)) << "the step is not left";
        // The project file itself stays as written before opening: only the auto-save takes the
        // edit.
        const std::optional<vyk::persisted_file> file = vyk::read<vyk::persisted_file>(project_path);
        ASSERT_TRUE(file.has_value());
        EXPECT_FALSE(testing::holds_edit(c.edit, *file, open)) << "the project file holds the edit too";
        // The auto-save file must open the way a recovered project would be opened.
        EXPECT_TRUE(opens_as_project(open.be.file_manager->auto_save_path(), *open.be.worker_pool))
            << "a recovery of it would not open";
    }
}

// For each edit, Save writes the project file with the edit and with the table's progress, while
// the open project keeps the progress it had in memory, no auto-save file is left, and the file
// opens again.
TEST_F(step_edits, a_save_within_a_step_writes_the_edits_shown_with_the_profile_back_at_the_step_and_opens_again) {
    for (const edit_case& c : step_edit_cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testing::write_saved_project(project_path, c.two_measured));
        opened_project open;
        ASSERT_TRUE(open.open(project_path));
        ASSERT_TRUE(open.edit(c.edit));
        // Progress of the current profile before saving, to show the save leaves it unchanged in
        // memory.
        const vyk::progress_t in_memory = open.be.open_file->profile_progress.at(open.be.open_file->current_profile);

        open.be.go_to_save();  // File > Save
        // An active prompt means the save stopped to ask something; its message is printed to say
        // what.
        EXPECT_FALSE(open.be.prompt->active()) << open.be.prompt->message().toStdString();
        const std::optional<vyk::persisted_file> file = vyk::read<vyk::persisted_file>(project_path);
        ASSERT_TRUE(file.has_value());
        EXPECT_TRUE(testing::holds_edit(c.edit, *file, open));
        EXPECT_EQ(progress_of(*file, c.progress.size()), as_numbers(c.progress)) << "the steps the work goes on at";
        EXPECT_EQ(open.be.open_file->profile_progress.at(open.be.open_file->current_profile), in_memory)
            << "the save changed the open project";
        // Save leaves no auto-save behind.
        EXPECT_FALSE(fs::exists(open.be.file_manager->auto_save_path()));
        EXPECT_TRUE(opens_as_project(project_path, *open.be.worker_pool));
    }
}

// Presses of a speaker's "-" (negative) and "+" at times after the levels
// step was entered, and when the auto-save is written.
struct timing_case {
    // Each pair is a time in ms after entering the levels step and a signed count of presses, -1
    // one '-' and +1 one '+'; writes holds the ms at which each auto-save write is expected.
    const char* name;
    std::vector<std::pair<int, int>> presses;  // ms, presses
    std::vector<int> writes;                   // ms
};

// Traced: one press at 0 is written at 2000; presses at 0, 1500 and 3000 each push the write to
// 2000 ms after them, so 5000; presses every 1.5 s from 0 to 13500 never pause, so a write comes
// at 10000, ten seconds after the first, and again at 15500, two seconds after the last; a press
// undone after 500 ms leaves nothing to write.
TEST_F(step_edits, edits_are_written_once_they_pause_for_two_seconds_and_no_later_than_ten_after_the_first) {
    const timing_case cases[] = {
        {"one press", {{0, -1}}, {2000}},
        {"presses 1.5 s apart move the write on", {{0, -1}, {1500, -1}, {3000, -1}}, {5000}},
        {"presses that never pause are written after ten seconds",
         {{0, -1}, {1500, -1}, {3000, -1}, {4500, -1}, {6000, -1}, {7500, -1}, {9000, -1}, {10500, -1},
          {12000, -1}, {13500, -1}},
         {10000, 15500}},
        {"a press taken back before the write", {{0, -1}, {500, 1}}, {}},
        {"a press taken back after the write", {{0, -1}, {2500, 1}}, {2000, 4500}},
        {"no press", {}, {}},
    };
    for (const timing_case& c : cases) {
        SCOPED_TRACE(c.name);
        remove_auto_saves();
        opened_project open;
        ASSERT_TRUE(open.open(project_path));
        // Enters the levels step directly for the current profile instead of walking the wizard to
        // it.
        open.be.set_current_run_vyk_state(RUN_VYK_STATE::LEVELS, open.be.open_file->current_profile);
        ASSERT_EQ(open.be.current_screen, open.flow.get_levels_screen());
        // Writes are timed against this fake-clock reading, not real time.
        const auto start = open.clock.now;
        std::vector<int> writes;
        // Notes the time of each write, then still hands the work to update_auto_save so the file
        // manager writes as usual.
        open.be.auto_save_writer = [&](const vyk::persisted_file& work) {
            writes.push_back(static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(open.clock.now - start).count()));
            open.be.file_manager->update_auto_save(work, open.be.current_file_path);
        };
        // The first row of the card at index 1 on the levels screen; qobject_cast gives nullptr if
        // that row is not a slider.
        auto* trim = qobject_cast<QPISlider*>(open.flow.get_levels_screen()->cards()->rows()[1]->rows().rows()[0]);
        ASSERT_NE(trim, nullptr);
        auto press = c.presses.begin();
        // 301 ticks of 100 ms cover 0 to 30000 ms. A press is applied only at the tick equal to
        // its time, and the iterator moves only on a match, so press times must be multiples of
        // 100 and ascending, or that press and all after it are never made.
        for (int ms = 0; ms <= 30000; ms += 100) {
            for (; press != c.presses.end() && press->first == ms; ++press) {
                // Moves the trim by whole steps: a count of -1 lowers it by one step.
                trim->set_value(trim->value() + press->second * trim->step());
            }
            // Presses come before the tick, so the clock runs on from the moment of the press.
            open.clock.advance(100ms);
        }
        EXPECT_EQ(writes, c.writes);
        // Ends the case by asking the file manager to finish its auto-save work, which must
        // succeed.
        EXPECT_TRUE(open.be.file_manager->finish_auto_save());
    }
}

// Continue on the levels screen stores the edits on the pool; a write falling due meanwhile must
// wait rather than copy a project being changed, and must not be dropped.
TEST_F(step_edits, a_write_that_comes_due_while_the_step_stores_its_edits_waits_and_the_step_change_writes_them) {
    opened_project open;
    ASSERT_TRUE(open.open(project_path));
    ASSERT_TRUE(open.edit(step_edit::speaker_level));
    qlevels_screen* levels = open.flow.get_levels_screen();
    // Taken before Continue so the auto-save can be checked against exactly what the screen held.
    const vyk::levels_t edited = levels->edited_levels();
    std::vector<RUN_VYK_STATE> written_at;
    // Records the wizard state at each write, which shows whether it came before or after the step
    // change.
    open.be.auto_save_writer = [&](const vyk::persisted_file& work) {
        written_at.push_back(open.be.run_vyk_state);
        open.be.file_manager->update_auto_save(work, open.be.current_file_path);
    };
    // Continue stores the edits in the project on the pool; the GUI thread
    // hears of the end of the store only from its event loop, which does not
    // run while the clock goes on.
    levels->on_pause_resume_private();
    ASSERT_TRUE(levels->busy());
    // The two-second pause passes while the store is still busy.
    open.clock.advance(2s);
    EXPECT_TRUE(written_at.empty()) << "a copy was taken while the project was being written";
    EXPECT_TRUE(open.clock.due.has_value()) << "the write was given up";

    // The step change happens only once the GUI thread sees the store's end, which within_time
    // waits for.
    ASSERT_TRUE(vyk::testing::within_time([&] { return open.be.run_vyk_state == RUN_VYK_STATE::TARGETS; }));
    open.clock.advance(10s);
    // The held-back write and the step change together must give one write, made at TARGETS.
    EXPECT_EQ(written_at, std::vector<RUN_VYK_STATE>{RUN_VYK_STATE::TARGETS}) << "the step change writes once";
    ASSERT_TRUE(open.be.file_manager->finish_auto_save());
    const std::optional<vyk::persisted_file> saved = vyk::read<vyk::persisted_file>(open.be.file_manager->auto_save_path());
    ASSERT_TRUE(saved.has_value());
    // The auto-save's levels for the current profile must equal the edited ones, both read as
    // metric.
    const vyk::levels_t* stored = saved->levels.find(open.be.open_file->current_profile);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(same_levels(*stored, vyk::distance_units::metric, edited, vyk::distance_units::metric));
}

// Killed as a crash kills it, a few seconds after the edit.
TEST_F(step_edits, a_level_edited_and_killed_after_the_auto_save_is_offered_at_the_next_start_and_recovered) {
    // The child writes this file once it has edited a level; the test waits for it and then kills
    // the child.
    const std::string ready = path_in_dir("edited");
    vyk::testing::started_child child(vyk::testing::child_program(
        {VYK_STEP_EDITS_CRASH_CHILD, QCoreApplication::applicationName().toStdString(), project_path, ready}));
    // wait_until returns an empty string when the file appeared; any other string says why it did
    // not.
    ASSERT_EQ(child.wait_until([&] { return fs::exists(ready); }), "") << "the child did not edit";
    const int status = child.kill();
    // The child must end by SIGKILL, as a crash would, not by exiting; the status is described on
    // failure.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << vyk::testing::describe_status(status);
    // The speaker's name on the first line, its edited trim on the second.
    std::ifstream told(ready);
    std::string speaker;
    std::string trim;
    std::getline(told, speaker);
    std::getline(told, trim);
    // stod throws if the second line is not a number, which ends the test.
    const double edited = std::stod(trim);

    // A new back end stands for the next start of the program; it must open with the prompt
    // offering the auto-save of Living room.vyk3.
    back_end next(testing::nowhere);
    ASSERT_TRUE(next.prompt->active()) << "the next start offers nothing";
    ASSERT_EQ(next.prompt->title(), QStringLiteral("Autosave exists"));
    EXPECT_TRUE(next.prompt->message().contains(QStringLiteral("Living room.vyk3"))) << next.prompt->message().toStdString();
    // Accepting the offer, then Save As to a new path in the temporary directory, writes the
    // recovered project.
    next.prompt->primary_button()->invoke_action();  // "Save"
    const std::string recovered = path_in_dir("recovered.vyk3");
    next.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(recovered)));
    const std::optional<vyk::persisted_file> project = vyk::read<vyk::persisted_file>(recovered);
    ASSERT_TRUE(project.has_value());
    const std::optional<vyk::persisted_file> before = vyk::read<vyk::persisted_file>(project_path);
    ASSERT_TRUE(before.has_value());
    // Looks through every profile's levels for the speaker named in the child's file and gives the
    // first trim found, or nullopt if no profile has it.
    const auto trim_of = [&](const vyk::persisted_file& p) -> std::optional<double> {
        for (const auto& [profile, levels] : p.levels) {
            (void)profile;
            for (const auto& [spkr, level] : levels.speaker_level) {
                if (spkr->name() == speaker) return level.db_offset;
            }
        }
        return std::nullopt;
    };
    // The saved project must hold the speaker with a different trim, so the recovered trim can
    // equal the edit only if the crash kept it.
    ASSERT_TRUE(trim_of(*before).has_value()) << speaker;
    EXPECT_NE(trim_of(*before), edited);
    EXPECT_EQ(trim_of(*project), edited);
}

}  // namespace
}  // namespace vyk3_qml_cpp
