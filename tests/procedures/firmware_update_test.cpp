/*
 * Runs the firmware update procedure against a scripted device and checks what it reports, what
 * the device received and what was logged. The fixture's run() builds a connection_holder around
 * the device and a firmware_update_proc_impl whose error, cancel, completion and progress
 * callbacks append named events ("error N", "canceled", "completed", "uploaded") to an event log.
 * Tests wait for those events, drain the dispatcher, then inspect the device's sent commands and
 * the captured log. update_file writes a binary update file whose header matches the manager made
 * by stream_manager, whose set-up sends BEF1 and whose optional stop commands send AFT1. The
 * device echoes every command as its acknowledgement and can refuse the set-up or blocks, or fail
 * reconnects after the update.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "device/command_properties.h"
#include "device/commands/command_generators.h"
#include "device/firmware_update.h"
#include "device/profile_fixture.h"
#include "device/property_builders.h"
#include "discovery/connection_holder.h"
#include "log_capture.h"
#include "bounded_wait.h"
#include "procedures/firmware_update_proc_impl.h"
#include "procedures/test_support.h"
#include "profiles/q4/q4.h"
#include "transport/dc_exception.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"
#include "transport/scripted_connection.h"

namespace fs = std::filesystem;
namespace dac = vyk::mini_pals::discovery_and_connection;
using firmware_err = vyk::firmware_update_proc::err_t;
using strings = std::vector<std::string>;
using vyk::testing::event_log;
using vyk::testing::happens_in_time;

namespace {

// These three values go both into the header that update_file writes and into the manager that
// stream_manager builds, so a file written with the default build matches the manager unless a
// test changes the build or the file name.
constexpr std::uint32_t product_id = 0x51;
constexpr std::uint32_t variant = 1;
constexpr std::uint32_t build = 345;

// An update file of one sub payload in `blocks` program blocks of four bytes.
std::vector<std::uint8_t> update_file(std::uint32_t build_number, std::size_t blocks) {
    std::vector<std::uint8_t> out;
    auto put = [&out](std::uint32_t v) {
        // Writes the word little-endian: 0x51 becomes the bytes 51 00 00 00.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // The sub payload counts its own first word and size word, so it is never smaller than 8
    // bytes; with 3 blocks it is 12 bytes, and 0 or 1 block still gives 8, which keeps the filler
    // size below from going negative.
    const auto image = static_cast<std::uint32_t>(4 * std::max<std::size_t>(blocks, 2));
    put(variant);
    put(build_number);
    put(product_id);
    put(0x20000000);  // the sub payload's first word
    put(image);       // and its own size
    // Fills the rest of the sub payload: with 3 blocks 12 - 8 = 4 bytes of 0x5A, making a file of
    // 5 words plus 4 bytes, 24 bytes.
    out.resize(out.size() + image - 8, 0x5A);
    return out;
}

// Reads the version as a version when it is one and as text otherwise, as a
// device whose version reply changed its form would be read.
std::shared_ptr<vyk::target_property> version_property() {
    return vyk::make_readonly_property(
        "firmware_version", "VER", [](vyk::base_basic_property_impl& p, std::string_view e, std::string_view r) {
            // parse_version is tried first; a reply such as "beta" or "rescue" then still parses
            // as text, so the procedure sees a value that is not a version rather than a failed
            // read.
            return vyk::base_basic_property_impl::parse_version(p, e, r) ||
                   vyk::base_basic_property_impl::parse_text(p, e, r);
        });
}

// A profile with only the firmware_version property, looked up afresh on every call; any other key
// yields nullptr.
class updatable_profile : public vyk::testing::fixture_profile {
public:
    explicit updatable_profile(std::unique_ptr<vyk::firmware_manager> manager)
        : fixture_profile(std::move(manager), nullptr, 2, "FWX", "Firmware test unit") {}
    std::shared_ptr<vyk::target_property> lookup_property(std::string_view key) const override {
        return key == "firmware_version" ? version_property() : nullptr;
    }
};

// Called with the set-up's context when it is destroyed; the set-up's
// commands may write into it only before.
using context_watch = std::function<void()>;

// Lets a test observe the moment the set-up's context is destroyed, by calling the given watch
// from the destructor.
struct watched_context final : vyk::firmware_update_context {
    explicit watched_context(context_watch gone) : gone_(std::move(gone)) {}
    ~watched_context() override {
        if (gone_) gone_();
    }

private:
    context_watch gone_;
};

// Each update_setup call runs the lambda and gets fresh BEF1 and AFT1 generators; with_stop false
// leaves the stop generator null, and a context is made only when a watch is given.
std::unique_ptr<vyk::firmware_manager> stream_manager(bool with_stop = true, context_watch gone = {}) {
    return std::make_unique<vyk::base_firmware_manager>(
        vyk::version_t{99, 0, 0}, "unused.upd", vyk::version_t{1, 2, build}, variant, product_id, 4,
        [with_stop, gone] {
            auto before = vyk::make_basic_command_generator();
            before->add_raw(2, "before update", "BEF1");
            std::unique_ptr<vyk::basic_command_generator> after;
            if (with_stop) {
                after = vyk::make_basic_command_generator();
                after->add_raw(2, "after update", "AFT1");
            }
            std::unique_ptr<vyk::firmware_update_context> context;
            if (gone) context = std::make_unique<watched_context>(gone);
            return vyk::firmware_manager::setup{std::move(before), std::move(after), std::move(context)};
        },
        vyk::batching_options{});
}

// A family whose stream depends on what its set-up found: its context is
// marked, and the manager records the mark it is handed with the stream.
struct marked_context final : vyk::firmware_update_context {
    int mark = 7;
};

class context_reading_manager final : public vyk::firmware_manager {
public:
    explicit context_reading_manager(std::shared_ptr<int> seen) : seen_(std::move(seen)) {}
    offer update_offer(const vyk::property_value& v) const override { return inner_->update_offer(v); }
    bool is_current(const vyk::property_value& v) const override { return inner_->is_current(v); }
    // Takes the inner manager's set-up and replaces its third element, the context, with a marked
    // one whose mark is 7.
    setup update_setup() const override {
        auto prepared = inner_->update_setup();
        std::get<2>(prepared) = std::make_unique<marked_context>();
        return prepared;
    }
    std::unique_ptr<vyk::command_generator> update_commands(std::string_view folder, const vyk::property_value& v,
                                                            setup& prepared) const override {
        return inner_->update_commands(folder, v, prepared);
    }
    // Records -1 when the stream is asked for without a context, so a test can tell this overload
    // from the one below.
    std::unique_ptr<vyk::command_generator> resume_update_commands(std::string_view path, const vyk::property_value& v,
                                                                   std::uint32_t& build_number) const override {
        *seen_ = -1;
        return inner_->resume_update_commands(path, v, build_number);
    }
    std::unique_ptr<vyk::command_generator> resume_update_commands_in_context(
        std::string_view path, const vyk::property_value& v, std::uint32_t& build_number,
        vyk::firmware_update_context* context) const override {
        // Records the mark of the context handed in, or 0 if it is absent or not a marked_context;
        // a recorded 7 proves the stream was made in the set-up's own context.
        const auto* marked = dynamic_cast<const marked_context*>(context);
        *seen_ = marked ? marked->mark : 0;
        return inner_->resume_update_commands(path, v, build_number);
    }

private:
    std::unique_ptr<vyk::firmware_manager> inner_ = stream_manager();
    std::shared_ptr<int> seen_;
};

// A device that takes an update stream: it acknowledges every setter, starts
// the new firmware at its next connection once the start-up information
// arrived, and can refuse the set-up, refuse blocks or stay away a while.
class updatable_device : public vyk::test::scripted_connection {
public:
    // version is reported before the update; once a PRGF0 command arrives, the next successful
    // reconnect switches it to version_after.
    std::string version = "1.0.7";
    std::string version_after = "1.2.345";
    // Each refusal counts these down by one, so 2 refuses the first two matching commands and then
    // acknowledges again.
    int refuse_setup = 0;
    int refuse_blocks = 0;
    /// Reconnects that fail after the update (negative: every one).
    int away_for = 0;
    // Atomic because the procedure's worker writes it while the test thread reads it.
    std::atomic<int> reconnects_after_update{0};
    /// The thread that sent the last command: the procedure's worker.
    std::atomic<pid_t> sender{0};

    updatable_device() {
        respond = [this](const std::string& s) { return answer(s); };
    }

    void reconnect(const dac::device_connection_interruption_hook& hook) override {
        hook.install([] {});
        hook.remove();
        // Only reconnects after PRGF0 are counted and may fail: with away_for 29 the first 29
        // throw and the 30th succeeds, giving a count of 30; a negative away_for is never counted
        // down, so every one fails.
        if (updated_) {
            ++reconnects_after_update;
            if (away_for != 0) {
                if (away_for > 0) --away_for;
                throw dac::dc_exception("got system error code 111", "connect");
            }
            version = version_after;
        }
        incoming.clear();
        scripted_connection::reconnect(hook);
    }

    bool program_sent() const {
        return std::any_of(sent.begin(), sent.end(), [](const std::string& s) { return s.starts_with("PRG"); });
    }
    int count(const std::string& text) const { return static_cast<int>(std::count(sent.begin(), sent.end(), text)); }

private:
    // Every command is acknowledged by echoing it back; a refusal is the command prefixed with
    // "!".
    strings answer(const std::string& s) {
        // Records the calling thread so the reboot-wait test can check that this thread, the
        // worker, is asleep.
        sender = ::gettid();
        if (s == "VER?;") return {"VER" + version + ";"};
        if (s == "PRGS0?;") return {"PRGS01;"};  // erased
        if (s == "BEF1;" && refuse_setup > 0) {
            --refuse_setup;
            return {"!" + s};
        }
        if (s.starts_with("PRGB0") && refuse_blocks > 0) {
            --refuse_blocks;
            return {"!" + s};
        }
        // PRGF0 starts the new firmware: from now on reconnects go through the after-update path.
        if (s.starts_with("PRGF0")) updated_ = true;
        return {s};
    }

    bool updated_ = false;
};

struct firmware_update : ::testing::Test {
    vyk::testing::counting_dispatcher dispatcher;
    vyk::testing::log_capture log{"FIRMWARE_UPDATE"};
    // A directory per process id, so concurrent test processes don't share update files.
    fs::path dir = fs::temp_directory_path() / ("vyk_fw_proc_" + std::to_string(::getpid()));
    updatable_profile profile{stream_manager()};
    // A profile without a firmware manager, for the refusal test.
    updatable_profile bare_profile{nullptr};
    std::shared_ptr<updatable_device> device = std::make_shared<updatable_device>();
    std::shared_ptr<vyk::connection_holder> holder;
    std::unique_ptr<event_log> events = std::make_unique<event_log>();
    std::mutex mutex;
    std::vector<double> progress;
    vyk::version_t installed{};
    /// Fast enough for a test, long enough for several ticks per attempt.
    vyk::firmware_reboot_wait wait{30, 20, std::chrono::milliseconds(1)};
    std::unique_ptr<vyk::firmware_update_proc_impl> proc;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The procedure is destroyed first, so nothing of it is still running while its update
        // file is removed.
        proc.reset();
        fs::remove_all(dir);
    }

    // Writes an update file into the test directory and returns its full path; the name is free,
    // so a test can make it disagree with the header's build.
    std::string write(const std::string& name, std::uint32_t build_number = build, std::size_t blocks = 3) {
        const auto bytes = update_file(build_number, blocks);
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (dir / name).string();
    }

    // Replaces holder and proc; the error callback turns the code into "error N", and a progress
    // of exactly 100 adds "uploaded" once the upload ends.
    void run(const std::string& path, const vyk::target_profile& with, std::shared_ptr<dac::device_connection> link) {
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(std::move(link)), &with);
        proc = std::make_unique<vyk::firmware_update_proc_impl>(
            holder, path, [this](firmware_err code) { events->add("error " + std::to_string(static_cast<int>(code))); },
            [this] { events->add("canceled"); },
            [this](vyk::version_t v) {
                installed = v;
                events->add("completed");
            },
            [this](double percent) {
                // Progress may arrive from the procedure's thread while the test reads it in
                // permilles.
                std::lock_guard lock(mutex);
                progress.push_back(percent);
                if (percent == 100.0) events->add("uploaded");
            },
            wait);
        proc->start();
    }
    void run(const std::string& path, const vyk::target_profile& with) { run(path, with, device); }
    void run(const std::string& path) { run(path, profile); }

    // Polls until the event appears, then drains the dispatcher so callbacks queued with it have
    // run before the test checks.
    void wait_for(const std::string& e) {
        happens_in_time([&] { return events->has(e); }, e.c_str());
        dispatcher.drain();
    }
    // As the tool screen answers an error that offers only Cancel; the task
    // has ended once the canceled callback arrived.
    void cancel_after(const std::string& error) {
        wait_for(error);
        proc->cancel();
        wait_for("canceled");
    }
    std::vector<int> permilles() {
        std::lock_guard lock(mutex);
        std::vector<int> out;
        // Percent to per mille, rounded: 99.9 becomes 999 and 20.0 becomes 200.
        for (const double p : progress) out.push_back(static_cast<int>(std::lround(p * 10)));
        return out;
    }
    bool logged(const std::string& line) const { return log.text().find(line) != std::string::npos; }
};

}  // namespace

TEST(firmware_file_name, must_end_with_a_blank_v_two_numbers_the_header_build_number_and_the_extension) {
    struct row {
        const char* name;
        bool accepted;
    };
    // A name is accepted only when it ends in a blank, "v", two numbers without leading zeros that
    // fit a version component, the given build and ".upd"; " v1.2.345.upd" passes through its
    // leading blank.
    const row rows[] = {
        {"/fw/Unit v1.2.345.upd", true},
        {"/fw/Unit v0.0.345.upd", true},
        {"/fw/Unit v10.42.345.upd", true},
        {"/fw/Unit v4294967295.1.345.upd", true},
        {"/fw/Unit v1.2.346.upd", false},          // another build
        {"/fw/Unit v1.2.1345.upd", false},         // ends with the build's digits only
        {"/fw/Unit 345.upd", false},               // no version part
        {"/fw/Unit345.upd", false},
        {"/fw/Unit v1.2.345.UPD", false},
        {"/fw/Unit v1.2.345.upd.bak", false},
        {"/fw/Unitv1.2.345.upd", false},           // no blank
        {"/fw/Unit V1.2.345.upd", false},
        {"/fw/Unit v1..345.upd", false},           // a number missing
        {"/fw/Unit v.2.345.upd", false},
        {"/fw/Unit v2.345.upd", false},            // one number only
        {"/fw/Unit v1.2.3.345.upd", false},        // three numbers
        {"/fw/Unit v1.x.345.upd", false},
        {"/fw/Unit v01.2.345.upd", false},         // the device never reports a leading zero
        {"/fw/Unit v1.00.345.upd", false},
        {"/fw/Unit v4294967296.1.345.upd", false}, // beyond a version component
        {"v1.2.345.upd", false},
        {" v1.2.345.upd", true},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(vyk::firmware_file_name_carries_build(r.name, build), r.accepted) << r.name;
    }
    // Build 0 is written as "0"; "00" counts as a leading zero and is refused.
    EXPECT_TRUE(vyk::firmware_file_name_carries_build("/fw/Unit v1.2.0.upd", 0));
    EXPECT_FALSE(vyk::firmware_file_name_carries_build("/fw/Unit v1.2.00.upd", 0));
}

TEST_F(firmware_update, installs_the_file_drops_the_set_up_stop_commands_and_reports_the_new_version) {
    run(write("Unit v1.2.345.upd"));
    wait_for("completed");
    EXPECT_EQ(installed, (vyk::version_t{1, 2, 345}));
    EXPECT_EQ(events->list(), (strings{"uploaded", "completed"}));
    EXPECT_EQ(device->count("BEF1;"), 1);
    EXPECT_EQ(device->count("AFT1;"), 0) << "the set-up's stop commands belong to the old firmware";
    // The procedure reads the version before anything else and reads it again after the reboot as
    // its last command.
    EXPECT_EQ(device->sent.front(), "VER?;");
    EXPECT_EQ(device->sent.back(), "VER?;") << "the new version is read last";
    // One reboot: after PRGF0 the device is found again at the first attempt.
    EXPECT_EQ(device->reconnects_after_update, 1);
    EXPECT_TRUE(logged("Firmware update completed"));
}

TEST_F(firmware_update, the_stream_is_made_with_the_context_the_set_up_filled) {
    auto seen = std::make_shared<int>(0);
    const updatable_profile reading(std::make_unique<context_reading_manager>(seen));
    run(write("Unit v1.2.345.upd"), reading);
    wait_for("completed");
    // 7 shows the in-context resume was called with the context the set-up made, not the
    // context-free one (-1) or an unmarked context (0).
    EXPECT_EQ(*seen, 7);
}

TEST_F(firmware_update, reports_progress_in_tenths_of_a_percent_from_0_to_100) {
    // Three blocks make five commands: erase, the blocks and the start-up
    // information; the first step is 200 per mille, the last one is held at 999.
    run(write("Unit v1.2.345.upd", build, 3));
    wait_for("completed");
    // Five commands make steps of 20 percent: 0, then 200 to 800 after the first four, the fifth's
    // 1000 held back as 999, and 1000 on completion.
    EXPECT_EQ(permilles(), (std::vector<int>{0, 200, 400, 600, 800, 999, 1000}));

    // Thousands of commands: the first reports 0.1, each tenth at most once.
    progress.clear();
    events = std::make_unique<event_log>();
    proc.reset();
    device = std::make_shared<updatable_device>();
    // 4000 blocks make 4002 commands; with tenths reported at most once that gives 0 to 999 plus
    // the final 1000, 1001 values.
    run(write("Unit v1.2.345.upd", build, 4000));
    wait_for("completed");
    const auto seen = permilles();
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[seen.size() - 2], 999);
    EXPECT_EQ(seen.back(), 1000);
    EXPECT_EQ(seen.size(), 1001u) << "every tenth once";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST_F(firmware_update, every_refusal_before_the_upload_is_error_1_and_sends_no_program_block) {
    struct row {
        const char* what;
        std::function<std::string(firmware_update&)> prepare;
        const char* logged;
        bool set_up_ran;
    };
    const row rows[] = {
        {"the name carries another build",
         [](firmware_update& t) { return t.write("Unit v1.2.346.upd"); },
         "The firmware update filename version does not match the embeded build version", true},
        {"the name ends with the build number but has no version part",
         [](firmware_update& t) { return t.write("Unit345.upd"); },
         "The firmware update filename version does not match the embeded build version", true},
        {"the file is missing", [](firmware_update& t) { return (t.dir / "gone v1.2.345.upd").string(); },
         "Failed to get the firmware update firmware commands (", true},
        {"the device's version is no version",
         [](firmware_update& t) {
             t.device->version = "beta";
             return t.write("Unit v1.2.345.upd");
         },
         "The device's firmware version is not a version", false},
    };
    // Each row starts with a fresh device, event log and log capture, so counts and messages from
    // earlier rows don't leak in.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        device = std::make_shared<updatable_device>();
        events = std::make_unique<event_log>();
        log.clear();
        run(r.prepare(*this));
        // Every row ends at error 1 and is then cancelled, as the error offers only cancel.
        cancel_after("error 1");
        EXPECT_EQ(events->list(), (strings{"error 1", "canceled"}));
        EXPECT_FALSE(device->program_sent());
        EXPECT_TRUE(logged(r.logged)) << log.text();
        // A refusal after the set-up ran sends its stop command once; the version check fails
        // before the set-up, so nothing is stopped.
        EXPECT_EQ(device->count("AFT1;"), r.set_up_ran ? 1 : 0) << "the set-up is left as it was entered";
        proc.reset();
    }
}

TEST_F(firmware_update, a_device_without_a_firmware_manager_is_refused_without_a_command) {
    holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                      vyk::connection_helper(device), &bare_profile);
    // Goes through the factory rather than the implementation class, with the default reboot wait.
    auto made = vyk::make_firmware_update_proc(
        holder, write("Unit v1.2.345.upd"),
        [this](firmware_err code) { events->add("error " + std::to_string(static_cast<int>(code))); },
        [this] { events->add("canceled"); }, [this](vyk::version_t) { events->add("completed"); },
        [this](double) { events->add("progress"); });
    made->start();
    wait_for("error 1");
    made->cancel();
    wait_for("canceled");
    EXPECT_EQ(events->list(), (strings{"error 1", "canceled"}));
    EXPECT_TRUE(logged("Product does not support firmware updates"));
    // The missing manager is found before any command, not even the version read, reaches the
    // device.
    EXPECT_TRUE(device->sent.empty());
}

TEST_F(firmware_update, the_version_after_the_reboot_must_be_the_files) {
    struct row {
        const char* after;
        const char* expected;
        const char* logged;
    };
    // Only the file's exact version completes; the old version, another minor or another build is
    // a refusal, and a text reply parsed by version_property counts as no version.
    const row rows[] = {
        {"1.2.345", "completed", "Firmware update completed"},
        {"1.0.7", "error 2", "Failed to update device firmware (device refused update file)"},
        {"1.3.345", "error 2", "Failed to update device firmware (device refused update file)"},
        {"1.2.344", "error 2", "Failed to update device firmware (device refused update file)"},
        {"rescue", "error 2", "Failed to update device firmware (the device reports no version)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.after);
        device = std::make_shared<updatable_device>();
        device->version_after = r.after;
        events = std::make_unique<event_log>();
        log.clear();
        run(write("Unit v1.2.345.upd"));
        if (std::string(r.expected) == "completed") {
            wait_for("completed");
        } else {
            cancel_after(r.expected);
        }
        EXPECT_EQ(events->list().front(), "uploaded");
        EXPECT_TRUE(logged(r.logged)) << log.text();
        // Once the update has started the old firmware's stop commands are never sent, whatever
        // the outcome.
        EXPECT_EQ(device->count("AFT1;"), 0);
        proc.reset();
    }
}

TEST_F(firmware_update, failures_from_the_upload_on_are_error_2) {
    // Retry and reconnect give a refused block one more attempt.
    device->refuse_blocks = 2;
    run(write("Unit v1.2.345.upd"));
    cancel_after("error 2");
    EXPECT_TRUE(logged("Failed to update device firmware (upload failed)"));
    // The upload failed before PRGF0, so the set-up is stopped as it would be on a refused file.
    EXPECT_EQ(device->count("AFT1;"), 1) << "an update that never started leaves the set-up";

    // A device that never comes back is given up after the 30th attempt.
    proc.reset();
    device = std::make_shared<updatable_device>();
    // Every reconnect after the update fails, so the procedure uses all the attempts of the
    // fixture's reboot wait.
    device->away_for = -1;
    events = std::make_unique<event_log>();
    run(write("Unit v1.2.345.upd"));
    cancel_after("error 2");
    EXPECT_TRUE(logged("Failed to update device firmware (couldn't find device after reboot)"));
    EXPECT_EQ(device->reconnects_after_update, 30);
    EXPECT_EQ(device->count("AFT1;"), 0);
}

// The set-up's commands may write into its context and would run again after
// every reconnect: a failed update ends them while the context exists.
TEST_F(firmware_update, a_failed_update_leaves_no_set_up_behind_for_a_later_reconnect) {
    struct row {
        const char* what;
        bool with_stop;
        bool foreign_name;
        const char* error;
    };
    const row rows[] = {
        {"set-up without stop commands, file refused", false, true, "error 1"},
        {"set-up without stop commands, upload failed", false, false, "error 2"},
        {"set-up with stop commands, file refused", true, true, "error 1"},
        {"set-up with stop commands, upload failed", true, false, "error 2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        device = std::make_shared<updatable_device>();
        // A foreign name fails before the upload (error 1); the correct name with two refused
        // blocks fails in it (error 2).
        device->refuse_blocks = r.foreign_name ? 0 : 2;
        events = std::make_unique<event_log>();
        int stopped_while_alive = -1;
        // Stays -1 if the context is never destroyed; otherwise it holds the number of AFT1 sent
        // by then.
        const auto gone = [this, &stopped_while_alive] { stopped_while_alive = device->count("AFT1;"); };
        const updatable_profile watched(stream_manager(r.with_stop, gone));
        run(write(r.foreign_name ? "Unit v1.2.346.upd" : "Unit v1.2.345.upd"), watched);
        cancel_after(r.error);
        proc.reset();
        // The stop commands, when there are any, must have run before the context died.
        EXPECT_EQ(stopped_while_alive, r.with_stop ? 1 : 0);
        const int set_ups = device->count("BEF1;");
        // A reconnect after the procedure ended must not replay the set-up.
        ASSERT_TRUE(holder->engine.reconnect());
        EXPECT_EQ(device->count("BEF1;"), set_ups) << "the set-up ran again after the update had ended";
        EXPECT_EQ(device->count("AFT1;"), r.with_stop ? 1 : 0);
        // The holder keeps a pointer to the watched profile, which goes out of scope at the end of
        // this iteration.
        holder.reset();
    }
}

TEST_F(firmware_update, a_device_back_after_some_failed_attempts_is_still_found) {
    // 29 failed reconnects and a 30th that succeeds, within the 30 attempts the fixture's wait
    // allows.
    device->away_for = 29;
    run(write("Unit v1.2.345.upd"));
    wait_for("completed");
    EXPECT_EQ(device->reconnects_after_update, 30);
}

TEST_F(firmware_update, a_lost_set_up_is_error_0_and_runs_again_after_resume) {
    // The first BEF1 is refused, so the set-up fails before any program block.
    device->refuse_setup = 1;
    run(write("Unit v1.2.345.upd"));
    wait_for("error 0");
    EXPECT_FALSE(device->program_sent());
    proc->resume();
    wait_for("completed");
    // The resume runs the set-up again from the start: BEF1 is sent twice.
    EXPECT_EQ(device->count("BEF1;"), 2);
    EXPECT_EQ(events->list(), (strings{"error 0", "uploaded", "completed"}));
}

// The reboot wait is a sleep of an hour, far beyond the tests' patience: only
// the cancel can end it in a test's time.
TEST_F(firmware_update, a_cancel_during_the_reboot_wait_ends_the_wait) {
    // A single attempt after a sleep of an hour.
    wait = vyk::firmware_reboot_wait{1, 1, std::chrono::hours(1)};
    device->away_for = -1;
    run(write("Unit v1.2.345.upd"));
    wait_for("uploaded");
    // After the upload the worker blocks nowhere but in the reboot wait.
    happens_in_time([&] { return vyk::testing::sleeps(device->sender.load()); }, "the reboot wait");
    proc->cancel();
    happens_in_time([&] { return events->has("canceled"); }, "the end of the reboot wait at the cancel");
    dispatcher.drain();
    // The cancel ends the wait with only the cancel callback: no error is reported.
    EXPECT_EQ(events->list(), (strings{"uploaded", "canceled"})) << "no error";
    EXPECT_EQ(device->count("AFT1;"), 0);
}

TEST_F(firmware_update, a_demo_processor_takes_no_update_file_and_nothing_is_uploaded) {
    // The processor's network module updates itself: its firmware manager
    // hands out no update stream, whatever the file is called.
    auto shim = std::make_shared<vyk::device_shim::device_shim_kvrc11b>("", std::istringstream("{}"), true, false);
    const vyk::target_profile* processor = nullptr;
    // Picks the profile whose model code is the shim's model name.
    for (const auto* p : vyk::q4_profiles()) {
        if (p->model_code() == shim->model_name()) processor = p;
    }
    ASSERT_NE(processor, nullptr);
    // Build 0 in both the name and the header, so the name check would pass and the refusal comes
    // from the manager itself.
    run(write("Processor v1.103.0.upd", 0), *processor,
        std::make_shared<vyk::device_shim::shim_connection>(shim, shim->describe(0)));
    cancel_after("error 1");
    EXPECT_TRUE(
        logged("Failed to get the firmware update firmware commands (the product takes no firmware update file)"))
        << log.text();
    EXPECT_EQ(events->list(), (strings{"error 1", "canceled"}));
}
