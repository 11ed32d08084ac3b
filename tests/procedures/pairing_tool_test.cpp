/*
 * Drives the pairing tool procedure for a two-speaker pair against fake_pair, a scripted
 * connection that splits each sent text at ';', answers queries from its own state and drops its
 * link after the setters the speaker restarts on. The pairing_tool fixture builds a fresh
 * connection holder and procedure for each profile, arms one STOP? query as the session's end
 * commands, and turns every completion, error and cancel into a named event that tests wait for
 * and compare. Tests read the group of name, side and paired rows, then edit it, write it, play
 * the tone, cancel at a chosen command, or make sends and reconnects fail, and check the exact
 * commands the speaker took. step_manager supplies write steps to order, so the retry and skip
 * rules can be checked apart from the K90T manager's commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/profile_fixture.h"
#include "discovery/connection_holder.h"
#include "log_capture.h"
#include "bounded_wait.h"
#include "procedures/interruption_hook.h"
#include "procedures/pairing_tool_proc_impl.h"
#include "procedures/test_support.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/k90t/k90t_pairing_manager.h"
#include "runtime/type_erased_bindings.h"
#include "transport/scripted_connection.h"

using vyk::SPEAKER_ID;
using vyk::te_speaker_room;
using vyk::testing::default_hook;
using vyk::testing::event_log;
using vyk::testing::happens_in_time;
using pairing_err = vyk::pairing_tool_proc::err_t;
using strings = std::vector<std::string>;
using places = std::vector<SPEAKER_ID>;
namespace dac = vyk::mini_pals::discovery_and_connection;

namespace {

// The connected speaker of a pair as the pairing commands meet it. It cuts
// what it receives at ";" as the device does and keeps every command it took;
// it answers queries from its state, takes the raw setters of a write and then
// drops its link (the speaker restarts it), and forms the pair again after an
// unpair once it is reached again. Texts starting with an entry of `refuse`
// cannot be sent (that many times).
class fake_pair : public vyk::test::scripted_connection {
public:
    // Answer to BTPAIR?; a BTRST clears it, and the next reconnect that goes through sets it
    // again.
    bool paired = true;
    // Answer to CHAN?; set by CHANL or CHANR, and 'R' becomes index 1 and FRONT_RIGHT in the read
    // group.
    char channel = 'R';
    // Answer to IDF?; the blanks in front let tests check that the read strips them, and an IDF
    // setter replaces it with everything after the mnemonic, blanks included.
    std::string name = "   Kitchen";
    // Registers answered by queries: STOP is there so the end query STOP? gets a reply, and the
    // tone's raw setters add entries such as rZ1POW and rTSS.
    std::map<std::string, std::string> registers{{"STOP", "1"}};
    // Maps a prefix to the number of sends still to fail; it is matched against the whole text as
    // sent, so it hits only when that command starts its text.
    std::map<std::string, int> refuse;
    // Reconnects still to fail; each failing one is still counted in reconnects and throws before
    // the base reconnect runs.
    int failing_reconnects = 0;
    /// Runs for every command taken, on the worker, before it is answered.
    std::function<void(const std::string&)> on_command;

    fake_pair() {
        // Every text the base class is given is answered by take, so replies follow this fake's
        // state rather than a fixed script.
        respond = [this](const std::string& text) { return take(text); };
    }

    std::size_t sendBytes(const char* data, std::size_t length) override {
        const std::string text(data, length);
        // A refused send throws before the base class sees the text, so refused commands never
        // show in commands() and a command that is retried shows there once.
        for (auto& [prefix, count] : refuse) {
            if (count > 0 && text.starts_with(prefix)) {
                --count;
                throw dac::dc_exception("got system error code 104", "send");
            }
        }
        return scripted_connection::sendBytes(data, length);
    }

    // Waits interruptibly, as a connection does while it opens.
    void reconnect(const dac::device_connection_interruption_hook& hook) override {
        {
            std::lock_guard lock(mutex_);
            // The installing function's target type is kept so tests can tell the procedure's own
            // hook from default_hook(), the one that does nothing.
            hooks_.push_back(&hook.install.target_type());
        }
        // Installing and removing at once gives a procedure's hook its moment, as an opening
        // connection would; the cancel-during-tone test checks that its hook was the one used.
        hook.install([] {});
        hook.remove();
        if (failing_reconnects > 0) {
            --failing_reconnects;
            ++reconnects;
            throw dac::dc_exception("got system error code 111", "connect");
        }
        incoming.clear();  // a new link carries nothing of the old one
        scripted_connection::reconnect(hook);
        // A BTRST leaves paired false until a reconnect goes through; a failing one throws above
        // and keeps it unpaired.
        if (re_pairs_) {
            re_pairs_ = false;
            paired = true;
        }
    }

    // Copies under the lock, since the worker appends while the test thread reads.
    strings commands() const {
        std::lock_guard lock(mutex_);
        return commands_;
    }
    std::vector<const std::type_info*> hooks() const {
        std::lock_guard lock(mutex_);
        return hooks_;
    }

private:
    // Splits at ';' and answers each command in order; text after the last ';' is dropped, so
    // "CHAN?;IDF" yields only CHAN?, and a text without ';' yields no command and no reply.
    std::vector<std::string> take(const std::string& text) {
        std::vector<std::string> replies;
        std::size_t start = 0;
        for (auto end = text.find(';'); end != std::string::npos; end = text.find(';', start)) {
            const std::string c = text.substr(start, end - start);
            start = end + 1;
            {
                std::lock_guard lock(mutex_);
                commands_.push_back(c);
            }
            // on_command runs after the command is recorded, so a test that cancels there still
            // finds that command in commands().
            if (on_command) on_command(c);
            // Setters that echo nothing give an empty reply, which is not queued.
            if (auto reply = answer(c); !reply.empty()) replies.push_back(reply);
        }
        return replies;
    }

    // Returns the reply with its ';' or an empty string; an unknown query gets "!" in front, so
    // "ZZ?" answers "!ZZ?;".
    std::string answer(const std::string& c) {
        if (c.ends_with('?')) {
            const std::string mnemonic = c.substr(0, c.size() - 1);
            if (mnemonic == "BTPAIR") return mnemonic + (paired ? "1" : "0") + ";";
            if (mnemonic == "CHAN") return mnemonic + channel + ";";
            if (mnemonic == "IDF") return mnemonic + name + ";";
            if (mnemonic == "IDS") return "IDS1.4.2;";
            if (auto r = registers.find(mnemonic); r != registers.end()) return mnemonic + r->second + ";";
            return "!" + c + ";";
        }
        // The side, name and unpair setters each set open to false, so the engine must reconnect
        // after each; the write test counts three reconnects from this.
        if (c == "CHANL" || c == "CHANR") {
            channel = c.back();
            open = false;
        } else if (c.starts_with("IDF")) {
            name = c.substr(3);
            open = false;
        } else if (c == "BTRST") {
            paired = false;
            re_pairs_ = true;
            open = false;
        } else {
            // The tone's power and test-signal setters are stored and echoed, so rZ1POW1 makes
            // register rZ1POW hold "1" and rZ1POW? answer "rZ1POW1;".
            for (const char* mnemonic : {"lZ1POW", "rZ1POW", "lTSS", "rTSS"}) {
                if (c.starts_with(mnemonic)) {
                    registers[mnemonic] = c.substr(std::string_view(mnemonic).size());
                    return c + ";";
                }
            }
        }
        return {};
    }

    mutable std::mutex mutex_;
    strings commands_;
    std::vector<const std::type_info*> hooks_;
    bool re_pairs_ = false;
};

// Write steps made to order: raw setters that await nothing.
class step_manager final : public vyk::pairing_manager {
public:
    // One write step: text is sent raw, and reconnect_after and may_fail are handed unchanged to
    // its pairing_step.
    struct step {
        const char* text;
        bool reconnect_after;
        bool may_fail;
    };
    std::vector<step> plan;

    // Reading asks only BTPAIR?, which fake_pair answers, so read() in the step tests needs no
    // CHAN? or IDF?.
    std::pair<std::unique_ptr<vyk::command_generator>, std::unique_ptr<vyk::pairing_manager_context>> query_commands()
        const override {
        auto g = std::make_unique<vyk::basic_command_generator>();
        g->add_query(0, "state", "BTPAIR");
        return {std::move(g), std::make_unique<vyk::pairing_manager_context>()};
    }
    std::vector<SPEAKER_ID> type_options(std::size_t) const override { return {}; }
    const std::vector<std::string>& type_names() const override { return names_; }
    bool is_right(const vyk::pairing_manager_context&) const override { return false; }
    std::string display_name(const vyk::pairing_manager_context&) const override { return "Den"; }
    int max_name_length(const vyk::pairing_manager_context&) const override { return 14; }
    bool is_paired(const vyk::pairing_manager_context&) const override { return true; }
    std::unique_ptr<vyk::command_generator> play_id_tone_commands(const vyk::pairing_manager_context&) const override {
        return nullptr;
    }
    // Ignores the name and side and returns one step per plan entry, in plan order, each a single
    // raw command.
    std::vector<vyk::pairing_step> set_name_and_type_commands(vyk::pairing_manager_context&, const std::string&,
                                                              bool) const override {
        std::vector<vyk::pairing_step> steps;
        for (const auto& s : plan) {
            auto g = std::make_unique<vyk::basic_command_generator>();
            g->add_raw(3, s.text, s.text);
            steps.push_back({std::move(g), s.reconnect_after, s.may_fail});
        }
        return steps;
    }

private:
    std::vector<std::string> names_{"Left", "Right"};
};

using text_row = vyk::basic_text_type_erased_binding;
using side_row = vyk::basic_ranged_type_erased_binding<std::size_t>;
using flag_row = vyk::basic_bool_type_erased_binding;

// Owns one procedure over one fake speaker at a time; events collects what the procedure reports,
// and on_error lets a test answer an error, as the write-step test does with resume().
struct pairing_tool : ::testing::Test {
    // The tone and the re-pair give the speaker seconds; waited for real, they
    // would eat up most of a test's patience on a loaded machine.
    vyk::test::recorded_reply_waits reply_waits;
    // The procedure's callbacks are posted here; drain() runs what is queued, and
    // deliver_before_returning makes a post run while the posting worker waits.
    vyk::testing::counting_dispatcher dispatcher;
    vyk::testing::fixture_profile pair_profile{
        nullptr, std::make_unique<vyk::keelsons_90t_detail::k90t_pairing_manager>(), 2, "K90T", "Speaker pair"};
    // Replaced by each use(); tests set its fields before starting an operation, or change them
    // from on_command on the worker.
    std::shared_ptr<fake_pair> speaker;
    /// What reached the test since the last fresh_events().
    std::unique_ptr<event_log> events = std::make_unique<event_log>();
    // Guards rooms, which the keep_rooms callbacks fill while the test thread may read.
    std::mutex mutex;
    std::vector<te_speaker_room> rooms;
    /// What the user answers to an error (on the dispatcher thread).
    std::function<void(pairing_err)> on_error;
    std::shared_ptr<vyk::connection_holder> holder;
    std::unique_ptr<vyk::pairing_tool_proc_impl> proc;

    pairing_tool() { use(pair_profile); }
    // The procedure goes before every other member, so none of its callbacks can reach events,
    // rooms or on_error after they are gone.
    ~pairing_tool() override { proc.reset(); }

    /// A new procedure over a new speaker of `profile`.
    void use(const vyk::target_profile& profile) {
        // The old procedure is destroyed and its queued callbacks drained before the log is
        // replaced, so nothing from the previous run lands in the new one.
        proc.reset();
        dispatcher.drain();
        fresh_events();
        // A new speaker each time, so counts such as reconnects and refusals start from zero.
        speaker = std::make_shared<fake_pair>();
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(speaker), &profile);
        // Armed per holder: the first task's end runs STOP? once and drops it, which is why the
        // manager-less test sees a single STOP?.
        arm_stop_commands();
        proc = std::make_unique<vyk::pairing_tool_proc_impl>(
            holder,
            [this](pairing_err code) {
                events->add("error " + std::to_string(static_cast<int>(code)));
                if (on_error) on_error(code);
            },
            [this] { events->add("canceled"); });
    }

    // Stop commands that show when a task's end ran them; the end of the
    // next task runs and drops them.
    void arm_stop_commands() {
        auto stop = std::make_unique<vyk::basic_command_generator>();
        stop->add_query(0, "stop", "STOP");
        EXPECT_TRUE(holder->engine.set_session_commands(nullptr, std::move(stop)));
    }

    // The rooms are moved in under the lock before the event is added, so a test that saw the
    // event can read rooms.
    vyk::pairing_tool_proc::rooms_callback keep_rooms(std::string event) {
        return [this, event](std::vector<te_speaker_room>&& delivered) {
            {
                std::lock_guard lock(mutex);
                rooms = std::move(delivered);
            }
            events->add(event);
        };
    }

    void wait_for(const std::string& e) {
        happens_in_time([&] { return events->has(e); }, e.c_str());
        // Draining runs callbacks still queued, so checks after wait_for see everything posted
        // until then.
        dispatcher.drain();
    }
    // Only once nothing more can be posted.
    void fresh_events() { events = std::make_unique<event_log>(); }
    std::function<void()> record(std::string e) {
        return [this, e] { events->add(e); };
    }

    void read() {
        proc->customize(keep_rooms("read"));
        wait_for("read");
        ASSERT_EQ(rooms.size(), 1u);
        fresh_events();
    }

    // The commands the speaker took after the first `skip`.
    strings commands_after(std::size_t skip) const {
        const strings all = speaker->commands();
        // skip is clamped to the number taken, so a larger skip gives an empty list.
        return strings(all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end());
    }

    // The group's settings are name, side and paired in that order; at() throws on a shorter
    // group, and dynamic_cast to a reference throws std::bad_cast on another row type.
    text_row& name_row() { return dynamic_cast<text_row&>(*rooms.at(0).settings.at(0)); }
    side_row& type_row() { return dynamic_cast<side_row&>(*rooms.at(0).settings.at(1)); }
    flag_row& paired_row() { return dynamic_cast<flag_row&>(*rooms.at(0).settings.at(2)); }
};

}  // namespace

TEST_F(pairing_tool, reading_shows_name_side_and_pairing_flag_as_one_untranslated_group) {
    // The group reaches the test while the worker that posted it waits: what
    // the speaker has taken by then is what the task did before it reported.
    dispatcher.deliver_before_returning = true;
    // Filled inside the callback, before keep runs, while deliver_before_returning holds the
    // worker there.
    strings taken_at_report;
    proc->customize([this, &taken_at_report, keep = keep_rooms("read")](std::vector<te_speaker_room>&& delivered) {
        taken_at_report = speaker->commands();
        keep(std::move(delivered));
    });
    wait_for("read");
    dispatcher.deliver_before_returning = false;
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(taken_at_report, (strings{"BTPAIR?", "CHAN?", "IDF?", "STOP?"}))
        << "the task's end ran before it reported";
    auto& room = rooms.at(0);
    ASSERT_EQ(room.settings.size(), 3u);
    EXPECT_EQ(name_row().label.get(), "Name");
    EXPECT_EQ(name_row().value.get(), "Kitchen") << "without the blanks in front";
    EXPECT_EQ(name_row().length.max, 14u);
    EXPECT_TRUE(name_row().enabled.get());
    EXPECT_EQ(type_row().label.get(), "Type");
    EXPECT_EQ(type_row().names.get(), (strings{"Left", "Right"}));
    EXPECT_EQ(type_row().index.get(), 1) << "the speaker reported channel R";
    EXPECT_TRUE(type_row().enabled.get());
    EXPECT_EQ(paired_row().label.get(), "Paired");
    EXPECT_TRUE(paired_row().value.get());
    EXPECT_FALSE(paired_row().enabled.get()) << "shown, not editable";
    EXPECT_EQ(room.speaker_ids->get(), places{SPEAKER_ID::FRONT_RIGHT});
    EXPECT_EQ(room.title->get(), "<NOTR>Kitchen");
}

TEST_F(pairing_tool, the_title_and_the_room_place_follow_the_rows_before_anything_is_written) {
    read();
    auto& room = rooms.at(0);
    // The name row and the title follow each other, with <NOTR> added to the title and taken off
    // for the row.
    name_row().value.set("Study");
    EXPECT_EQ(room.title->get(), "<NOTR>Study");
    room.title->set("<NOTR>Den");
    EXPECT_EQ(name_row().value.get(), "Den");

    // Index 0 is Left and gives FRONT_LEFT, index 1 gives FRONT_RIGHT.
    type_row().index.set(0);
    EXPECT_EQ(room.speaker_ids->get(), places{SPEAKER_ID::FRONT_LEFT});
    type_row().index.set(1);
    EXPECT_EQ(room.speaker_ids->get(), places{SPEAKER_ID::FRONT_RIGHT});
    // Four is just what the read took: BTPAIR?, CHAN?, IDF? and STOP?.
    EXPECT_EQ(speaker->commands().size(), 4u) << "nothing sent";
}

TEST_F(pairing_tool, writing_sends_the_side_and_a_name_that_carries_no_command_of_its_own_then_reads_again) {
    read();
    // The ';' would end the name command on the speaker and start a BTRST; the write drops it.
    name_row().value.set("Den;BTRST");
    type_row().index.set(0);
    const std::size_t before = speaker->commands().size();
    proc->set_name_and_type(keep_rooms("written"));
    wait_for("written");

    // The name is padded in front to 14 characters, the max_name_length: "DenBTRST" has 8, so 6
    // blanks.
    const std::string name_setter = "IDF" + std::string(6, ' ') + "DenBTRST";
    // Side, name, unpair, IDS? after the re-pair, then the read again; no STOP?, since read() used
    // up the end commands.
    EXPECT_EQ(commands_after(before),
              (strings{"CHANL", name_setter, "BTRST", "IDS?", "BTPAIR?", "CHAN?", "IDF?"}));
    const strings& sent = speaker->sent;
    EXPECT_NE(std::find(sent.begin(), sent.end(), name_setter + ";"), sent.end()) << "one setter, ended once";
    EXPECT_EQ(speaker->reconnects, 3) << "after the side, the name and the unpair";
    EXPECT_EQ(reply_waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(3000)})
        << "3 s for the speakers to pair again";
    EXPECT_EQ(events->list(), strings{"written"});

    // The group shows what the speaker reports after it paired again.
    EXPECT_EQ(name_row().value.get(), "DenBTRST");
    EXPECT_EQ(type_row().index.get(), 0);
    EXPECT_TRUE(paired_row().value.get());
    EXPECT_EQ(rooms.at(0).speaker_ids->get(), places{SPEAKER_ID::FRONT_LEFT});
    EXPECT_EQ(rooms.at(0).title->get(), "<NOTR>DenBTRST");
}

TEST_F(pairing_tool, the_tone_plays_on_the_connected_speakers_side) {
    read();
    const std::size_t before = speaker->commands().size();
    proc->play_id_tone(record("tone played"));
    wait_for("tone played");
    // The tone runs on the 'r' side because the speaker reported channel R: power on, tone on,
    // IDS? after the wait, tone off, each setter followed by its query.
    EXPECT_EQ(commands_after(before),
              (strings{"rZ1POW1", "rZ1POW?", "rTSS1", "rTSS?", "IDS?", "rTSS0", "rTSS?"}));
    EXPECT_EQ(reply_waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(1500)})
        << "the tone plays 1.5 s";
    EXPECT_EQ(events->list(), strings{"tone played"});
}

TEST_F(pairing_tool, a_model_without_a_pairing_manager_reports_error_1_for_each_operation) {
    // A profile built without a pairing manager.
    const vyk::testing::fixture_profile plain(2, "SUB", "Subwoofer");
    use(plain);
    struct operation {
        const char* name;
        std::function<void(vyk::pairing_tool_proc_impl&)> start;
        const char* level;
        const char* logged;
    };
    const operation operations[] = {
        {"customize", [](auto& p) { p.customize(nullptr); }, "[info]", "no manager from target device"},
        {"play_id_tone", [](auto& p) { p.play_id_tone(nullptr); }, "[error]", "Product does not support pairing"},
        {"set_name_and_type", [](auto& p) { p.set_name_and_type(nullptr); }, "[error]",
         "Product does not support pairing"},
    };
    for (const auto& o : operations) {
        SCOPED_TRACE(o.name);
        // A capture for each operation, so each one's single log line and its level are checked
        // apart.
        vyk::testing::log_capture logs{"PAIRING_TOOL"};
        fresh_events();
        o.start(*proc);
        wait_for("error 1");
        proc->cancel();
        wait_for("canceled");
        EXPECT_EQ(events->list(), (strings{"error 1", "canceled"}));
        const auto lines = vyk::testing::lines_with(logs.text(), o.logged);
        ASSERT_EQ(lines.size(), 1u) << logs.text();
        EXPECT_NE(lines[0].find(o.level), std::string::npos) << lines[0];
    }
    EXPECT_EQ(speaker->commands(), strings{"STOP?"}) << "only the first task's end reached the device";
    proc.reset();
}

TEST_F(pairing_tool, tone_or_write_without_a_read_that_went_through_report_error_1_and_send_nothing) {
    struct operation {
        const char* name;
        std::function<void(vyk::pairing_tool_proc_impl&)> start;
    };
    const operation operations[] = {
        {"play_id_tone", [](auto& p) { p.play_id_tone(nullptr); }},
        {"set_name_and_type", [](auto& p) { p.set_name_and_type(nullptr); }},
    };
    // Three priors: nothing read, a read that failed, and a read that went through followed by one
    // that failed.
    const char* const priors[] = {" before any read", " after a failed read", " after a failed read again"};
    for (const std::string prior : priors) {
        const bool read_failed = prior != priors[0];
        for (const auto& o : operations) {
            SCOPED_TRACE(o.name + prior);
            use(pair_profile);
            if (prior == priors[2]) read();
            if (read_failed) {
                // Two refusals of CHAN? make the read report error 1.
                speaker->refuse["CHAN?"] = 2;
                proc->customize(keep_rooms("read"));
                wait_for("error 1");
                proc->cancel();
                wait_for("canceled");
                fresh_events();
            }
            const std::size_t before = speaker->commands().size();
            o.start(*proc);
            wait_for("error 1");
            proc->cancel();
            wait_for("canceled");
            EXPECT_EQ(events->list(), (strings{"error 1", "canceled"}));
            strings taken = commands_after(before);
            std::erase(taken, "STOP?");  // the end of the first task
            EXPECT_EQ(taken, strings{}) << "no tone, and no blank name written";
        }
    }
}

TEST_F(pairing_tool, a_cancel_during_the_read_lets_its_commands_run_on_and_ends_without_a_group) {
    // The speaker drops its link just as the cancel comes, so that the engine
    // reconnects inside the read: the read holds no interruption hook, and the
    // reconnect goes through.
    speaker->on_command = [this](const std::string& c) {
        // Only at the first BTPAIR?, so the one repeated after the reconnect runs normally.
        if (c == "BTPAIR?" && speaker->reconnects == 0) {
            proc->cancel();
            speaker->open = false;
        }
    };
    proc->customize(keep_rooms("read"));
    wait_for("canceled");
    EXPECT_EQ(events->list(), strings{"canceled"}) << "neither a group nor an error";
    // BTPAIR? shows twice: taken before the link dropped and again after the reconnect, then the
    // read runs on to its end.
    EXPECT_EQ(speaker->commands(), (strings{"BTPAIR?", "BTPAIR?", "CHAN?", "IDF?", "STOP?"}));
    ASSERT_EQ(speaker->hooks().size(), 1u);
    // The reconnect inside the read used the hook that does nothing.
    EXPECT_EQ(*speaker->hooks()[0], default_hook());
}

TEST_F(pairing_tool, a_cancel_during_the_tone_ends_it_at_the_next_reconnect) {
    read();
    const std::size_t before = speaker->commands().size();
    speaker->on_command = [this](const std::string& c) {
        // Closing the link forces a reconnect, the point where the procedure's own hook is
        // installed.
        if (c == "rZ1POW1") {
            proc->cancel();
            speaker->open = false;
        }
    };
    proc->play_id_tone(record("tone played"));
    wait_for("canceled");
    EXPECT_EQ(events->list(), strings{"canceled"});
    EXPECT_EQ(commands_after(before), strings{"rZ1POW1"}) << "no tone started";
    ASSERT_EQ(speaker->hooks().size(), 1u);
    EXPECT_NE(*speaker->hooks()[0], default_hook());
}

TEST_F(pairing_tool, a_read_whose_commands_fail_reports_error_1_and_a_cancel_ends_it_without_a_group) {
    // IDF? fails twice, so the read reports error 1; STOP? still comes last, so the task's end
    // ran.
    speaker->refuse["IDF?"] = 2;
    proc->customize(keep_rooms("read"));
    wait_for("error 1");
    proc->cancel();
    wait_for("canceled");
    EXPECT_EQ(events->list(), (strings{"error 1", "canceled"}));
    EXPECT_EQ(speaker->commands().back(), "STOP?");
}

TEST_F(pairing_tool, write_steps_run_in_order_with_retry_only_where_they_are_required) {
    struct scenario {
        const char* name;
        std::function<void(fake_pair&)> arrange;
        strings events;
        strings commands;
        int closes;
    };
    const scenario scenarios[] = {
        {"all go through", [](fake_pair&) {}, {"written"}, {"S1", "S2", "S3", "S4"}, 0},
        {"an optional step fails: passed over, not repeated, the link kept",
         [](fake_pair& s) { s.refuse["S2"] = 1; },
         {"written"},
         {"S1", "S3", "S4"},
         0},
        {"a required step fails twice: error 0, repeated after the resume",
         [](fake_pair& s) { s.refuse["S1"] = 2; },
         {"error 0", "written"},
         {"S1", "S2", "S3", "S4"},
         0},
        {"the reconnect after a step fails: error 0, reconnected after the resume",
         [](fake_pair& s) { s.failing_reconnects = 1; },
         {"error 0", "written"},
         {"S1", "S2", "S3", "S4"},
         0},
    };
    // S1 and S4 are plain required steps, S2 may fail, and S3 is followed by a reconnect.
    auto steps = std::make_unique<step_manager>();
    steps->plan = {{"S1", false, false}, {"S2", false, true}, {"S3", true, false}, {"S4", false, false}};
    const vyk::testing::fixture_profile profile(nullptr, std::move(steps), 2, "STEP", "Step pair");
    // Every error is answered with resume, after which the failed step or reconnect is tried again
    // and the write goes on.
    on_error = [this](pairing_err) { proc->resume(); };
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.name);
        use(profile);
        read();
        s.arrange(*speaker);
        const std::size_t before = speaker->commands().size();
        proc->set_name_and_type(keep_rooms("written"));
        wait_for("written");
        EXPECT_EQ(events->list(), s.events);
        strings taken = commands_after(before);
        std::erase(taken, "STOP?");
        // Refused sends never reach take, so a step tried twice before it went through shows once.
        EXPECT_EQ(taken, s.commands);
        // In none of the scenarios does a failure make the procedure close the connection.
        EXPECT_EQ(speaker->closes, s.closes);
    }
    proc.reset();
}

TEST_F(pairing_tool, a_tone_canceled_as_it_starts_still_runs_the_stop_commands) {
    read();
    // read() used up the end commands, so they are armed again for the tone.
    arm_stop_commands();
    const std::size_t before = speaker->commands().size();
    proc->play_id_tone(record("tone played"));
    // A worker that got to the tone first may have finished it: then nothing
    // is canceled, and the tone is reported played.
    wait_for(proc->cancel() ? "canceled" : "tone played");
    const strings taken = commands_after(before);
    EXPECT_NE(std::find(taken.begin(), taken.end(), "STOP?"), taken.end()) << "wherever the cancel landed";
}

// An operation whose completion the user answers with a tone at once: each
// in a fixture of its own, so that one stopped early leaves the others to run
// and none starts from another's state.
struct completing_operation {
    const char* name;
    bool read_first;
    // Starts the operation with press as its completion and returns whether the procedure took it.
    std::function<bool(pairing_tool&, std::function<void()> press)> start;
};

// Names each parameter in gtest output.
void PrintTo(const completing_operation& o, std::ostream* os) { *os << o.name; }

class a_tone_pressed_from_inside_the_completion : public pairing_tool,
                                                  public ::testing::WithParamInterface<completing_operation> {};

TEST_P(a_tone_pressed_from_inside_the_completion, is_taken_and_the_stop_commands_ran_before_it) {
    // The tone and the write need a read first; its end uses up STOP?, so that query is armed
    // again for the operation under test.
    if (GetParam().read_first) {
        read();
        arm_stop_commands();
    }
    // The report reaches the screen while the worker that posted it waits,
    // and the user presses the tone at once, as a quick user on a busy
    // machine can.
    dispatcher.deliver_before_returning = true;
    std::atomic<bool> stopped_first{false};
    std::atomic<bool> taken{false};
    ASSERT_TRUE(GetParam().start(*this, [this, &stopped_first, &taken] {
        // STOP? must be the last command taken when the completion runs, showing that the end
        // commands ran before the report.
        stopped_first = speaker->commands().back() == "STOP?";
        // Started from inside the completion; it is refused while the reporting task still counts
        // as running.
        taken = proc->play_id_tone(record("pressed tone played"));
        events->add("reported");
    }));
    wait_for("reported");
    dispatcher.deliver_before_returning = false;
    EXPECT_TRUE(stopped_first) << "the task's end ran the stop commands before it reported";
    ASSERT_TRUE(taken) << "the tone was refused: the task that reported still existed";
    wait_for("pressed tone played");
    EXPECT_EQ(events->list(), (strings{"reported", "pressed tone played"}));
}

// Test names come from completing_operation::name: read, tone and write.
INSTANTIATE_TEST_SUITE_P(
    pairing_tool, a_tone_pressed_from_inside_the_completion,
    ::testing::Values(completing_operation{"read", false,
                                           [](pairing_tool& t, std::function<void()> press) {
                                               return t.proc->customize(
                                                   [press](std::vector<te_speaker_room>&&) { press(); });
                                           }},
                      completing_operation{"tone", true,
                                           [](pairing_tool& t, std::function<void()> press) {
                                               return t.proc->play_id_tone(press);
                                           }},
                      completing_operation{"write", true,
                                           [](pairing_tool& t, std::function<void()> press) {
                                               return t.proc->set_name_and_type(
                                                   [press](std::vector<te_speaker_room>&&) { press(); });
                                           }}),
    [](const ::testing::TestParamInfo<completing_operation>& info) { return std::string(info.param.name); });
