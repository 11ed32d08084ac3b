#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "child_process.h"
#include "device/profile_catalog.h"
#include "fifo.h"
#include "file_management/file_manager.h"
#include "file_management/project_json.h"
#include "file_locks_refused.h"
#include "file_size_limit.h"
#include "log_capture.h"
#include "project_fixture.h"
#include "runtime/worker_threadpool.h"

namespace fs = std::filesystem;
using namespace vyk;
using vyk::testing::plan_context;
using vyk::testing::plan_device;

namespace {

// Holds the writers that reach it until it is opened, and counts them.
class gate {
public:
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void pass() {
        std::unique_lock lock(mutex_);
        ++entered_;
        most_inside_ = std::max(most_inside_, ++inside_);
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        --inside_;
    }
    void wait_until_entered(int n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return entered_ >= n; });
    }
    int most_inside() {
        std::lock_guard lock(mutex_);
        return most_inside_;
    }
    void reset() {
        std::lock_guard lock(mutex_);
        open_ = true;
        entered_ = inside_ = most_inside_ = 0;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int entered_ = 0;
    int inside_ = 0;
    int most_inside_ = 0;
};

// The registered device of the test projects. Serialising on a pool worker
// (the auto-save task) passes its gate, so a test can hold a task mid-write.
class gated_device : public plan_device {
public:
    using plan_device::plan_device;
    void write_measurement_context(nlohmann::json& j, const measurement_context& context) const override {
        if (worker_threadpool::current()) writers.pass();
        plan_device::write_measurement_context(j, context);
    }
    mutable gate writers;
};

gated_device& gated_receiver() {
    static gated_device d(1, "KVR-T1", "Test Receiver");
    return d;
}

file project(const std::string& room) {
    const double re[] = {-3.5, 0.0};
    const double im[] = {0.5, 0.0};
    const double f[] = {20.0, 40.0};
    CCurve curve(2, 0, 2, re, im, f);
    curve.m_Text = "Front Left";

    const auto* p1 = speaker_profiles::profile_1();
    file out;
    out.info = {room, "Test Receiver", "Pellorwinde", "SN-7"};
    out.measurement_metadata.model_name = "KVR-T1";
    out.measurement_metadata.set_context(
        std::make_unique<plan_context>(
            std::vector<measurement_info>{{p1, speakers::front_left(), measurement_positions::position(1)}}),
        17000000001234567);
    out.measurements.find_or_insert(p1).find_or_insert(speakers::front_left()).insert_or_assign(
        measurement_positions::position(1), curve);
    out.speaker_mapping.profile_enables = {{p1, true}};
    out.speaker_mapping.profile_names = {{p1, "Movies"}};
    out.speaker_mapping.source_measurements = {{p1, p1}};
    out.levels.find_or_insert(p1).reference_level = {75.0, 0.0};
    out.target_customizations_map.find_or_insert(p1);
    out.profile_progress = {{p1, progress_t::customizing_levels}};
    // Derived from the saved part, never stored.
    out.current_profile = p1;
    out.combined_curves.find_or_insert(p1).insert_or_assign(speakers::front_left(), curve);
    return out;
}

std::string text_of(const persisted_file& p) { return write_project(p).dump(); }

// The catalogue of the test projects, with the gated device.
const profile_catalog& gated_catalog() {
    static const profile_catalog catalog{{&gated_receiver()}, {}, {}};
    return catalog;
}

class file_manager_test : public ::testing::Test {
protected:
    void SetUp() override {
        previous_catalog_ = &default_profile_catalog();
        install_profile_catalog(gated_catalog());
        gated_receiver().writers.reset();
        logs_ = std::make_unique<vyk::testing::log_capture>("FILE_MANAGER");
        dir_ = fs::temp_directory_path() /
               ("vyk_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        pool_ = std::make_unique<worker_threadpool>();
        manager_ = std::make_unique<file_manager>(dir_.string(), pool_.get());
    }
    void TearDown() override {
        gated_receiver().writers.open();
        manager_.reset();
        pool_.reset();
        fs::remove_all(dir_);
        install_profile_catalog(*previous_catalog_);
    }

    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    fs::path auto_save() const { return dir_ / "auto_save.vyk3"; }
    fs::path recent() const { return dir_ / "recent_files.json"; }
    // Every name in the folder, so that a left-over temporary file shows.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }

    const profile_catalog* previous_catalog_ = nullptr;
    std::unique_ptr<vyk::testing::log_capture> logs_;
    fs::path dir_;
    std::unique_ptr<worker_threadpool> pool_;
    std::unique_ptr<file_manager> manager_;
};

}  // namespace

TEST_F(file_manager_test, saving_opening_and_auto_saving_keep_the_same_project) {
    EXPECT_NE(logs_->text().find("working path " + recent().string()), std::string::npos);
    EXPECT_EQ(manager_->auto_save_path(), auto_save().string());

    const file living = project("Living room");
    const std::string expected = text_of(living);

    manager_->update_auto_save(living);
    EXPECT_TRUE(manager_->finish_auto_save());
    EXPECT_EQ(contents(auto_save()), expected) << "the auto-save holds exactly what a project file holds";
    const persisted_file restored = manager_->open_auto_save().get();
    EXPECT_EQ(text_of(restored), expected);

    const std::string path = (dir_ / "Living.vyk3").string();
    ASSERT_TRUE(manager_->save_file(path, living));
    EXPECT_EQ(contents(path), expected);
    EXPECT_FALSE(fs::exists(auto_save())) << "a saved project needs no auto-save";
    const auto entries = manager_->recent_list().entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].file_name, "Living");
    EXPECT_EQ(entries[0].file_path, path);
    EXPECT_EQ(entries[0].info, living.info);

    const std::optional<file> opened = read<file>(path);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(text_of(*opened), expected);
    EXPECT_EQ(opened->current_profile, nullptr) << "derived parts are left to the opening steps";
    EXPECT_TRUE(opened->combined_curves.empty());
    EXPECT_EQ(names(),
              (std::set<std::string>{"Living.vyk3", "auto_save.lock", "recent_files.json", "recent_files.lock"}));
}

TEST_F(file_manager_test, a_failed_save_keeps_the_old_file_the_auto_save_and_the_recent_list) {
    ASSERT_TRUE(manager_->save_file((dir_ / "Other.vyk3").string(), project("Den")));
    const std::string recent_before = contents(recent());
    ASSERT_FALSE(recent_before.empty());

    file unwritable = project("Living room");
    unwritable.info.friendly_name = "Living \xff room";  // not UTF-8: the JSON text cannot be made
    // The text would hold null in its place, and the file would never open.
    file not_a_number = project("Living room");
    not_a_number.measurements.begin()->second.begin()->second.begin()->second.m_cvData.RealVect[1] = std::nan("");
    // What the reader refuses is not written either.
    file unreadable = project("Living room");
    unreadable.info.serial_number = std::string(300, '7');
    // The system's reason, or none for a project that is not written at all.
    using reason = std::optional<std::errc>;
    struct failure {
        const char* what;
        fs::path target;
        file record;
        bool limit_file_size;
        reason why;
    };
    const failure cases[] = {
        {"the folder is missing", dir_ / "missing" / "Living.vyk3", project("Living room"), false,
         std::errc::no_such_file_or_directory},
        {"the target is a folder", dir_ / "Folder.vyk3", project("Living room"), false, std::errc::is_a_directory},
        {"the record cannot be serialised", dir_ / "Living.vyk3", unwritable, false, std::nullopt},
        {"a value is not a number", dir_ / "Living.vyk3", not_a_number, false, std::nullopt},
        {"the project would not read back", dir_ / "Living.vyk3", unreadable, false, std::nullopt},
        {"the disk takes only part of the bytes", dir_ / "Living.vyk3", project("Living room"), true,
         std::errc::file_too_large},
    };
    put(dir_ / "Living.vyk3", "the project saved before");
    fs::create_directories(dir_ / "Folder.vyk3");
    for (const auto& c : cases) {
        put(auto_save(), "work since the last save");
        const auto before = names();
        save_outcome saved;
        if (c.limit_file_size) {
            const vyk::testing::file_size_limit limit(256);
            saved = manager_->save_file(c.target.string(), c.record);
        } else {
            saved = manager_->save_file(c.target.string(), c.record);
        }
        EXPECT_FALSE(saved) << c.what;
        EXPECT_EQ(saved.invalid_project, !c.why) << c.what;
        if (c.why) {
            EXPECT_TRUE(saved.error == *c.why) << c.what << ": " << saved.error.message();
        }
        EXPECT_EQ(contents(dir_ / "Living.vyk3"), "the project saved before") << c.what;
        EXPECT_TRUE(fs::is_directory(dir_ / "Folder.vyk3")) << c.what;
        EXPECT_EQ(contents(auto_save()), "work since the last save") << c.what;
        EXPECT_EQ(contents(recent()), recent_before) << c.what;
        EXPECT_EQ(manager_->recent_list().entries().size(), 1u) << c.what;
        EXPECT_EQ(names(), before) << c.what << ": no temporary file is left";
    }
    EXPECT_NE(logs_->text().find("a value that is not a finite number at "
                                 "/measurements/0/value/0/value/0/value/m_cvData/RealVect/1"),
              std::string::npos)
        << "the reason names where the number sits";
    EXPECT_NE(logs_->text().find("the project would not read back: name longer than 256 bytes"), std::string::npos);
}

TEST_F(file_manager_test, a_failed_auto_save_keeps_the_previous_snapshot_and_throws_nothing_on_the_gui_thread) {
    const file first = project("First");
    manager_->update_auto_save(first);
    ASSERT_TRUE(manager_->finish_auto_save());

    file unwritable = project("Second");
    unwritable.info.friendly_name = "Second \xc3";  // cut in the middle of a UTF-8 sequence
    manager_->update_auto_save(unwritable);
    EXPECT_FALSE(manager_->finish_auto_save()) << "the task's exception comes back as a failure";
    EXPECT_EQ(contents(auto_save()), text_of(first));
    EXPECT_NE(logs_->text().find("auto save error"), std::string::npos);

    file not_a_number = project("Second");
    not_a_number.delays_ms.find_or_insert(speaker_profiles::profile_1())
        .insert_or_assign(speakers::front_left(), std::numeric_limits<double>::infinity());
    not_a_number.measure_delays_ms = true;
    manager_->update_auto_save(not_a_number);
    EXPECT_FALSE(manager_->finish_auto_save()) << "an auto-save that would not open again is not written";
    EXPECT_EQ(contents(auto_save()), text_of(first));

    {
        const vyk::testing::file_size_limit limit(256);
        manager_->update_auto_save(project("Third"));
        EXPECT_FALSE(manager_->finish_auto_save()) << "a short write is a failure";
    }
    EXPECT_EQ(contents(auto_save()), text_of(first));

    // Each waiting operation meets a failed task without throwing.
    manager_->update_auto_save(unwritable);
    EXPECT_NO_THROW(manager_->update_auto_save(project("Fourth")));
    EXPECT_TRUE(manager_->finish_auto_save());
    EXPECT_EQ(contents(auto_save()), text_of(project("Fourth")));
    manager_->update_auto_save(unwritable);
    EXPECT_NO_THROW(EXPECT_TRUE(manager_->save_file((dir_ / "Saved.vyk3").string(), project("Fourth"))));
    EXPECT_FALSE(fs::exists(auto_save()));
    manager_->update_auto_save(unwritable);
    EXPECT_NO_THROW(manager_->remove_auto_save());
    EXPECT_EQ(names(),
              (std::set<std::string>{"Saved.vyk3", "auto_save.lock", "recent_files.json", "recent_files.lock"}));
}

TEST_F(file_manager_test, an_auto_save_is_the_snapshot_of_its_call_and_one_is_written_at_a_time) {
    // A pool of at most two workers, both kept busy: the task waits in the
    // queue while the open project changes.
    worker_threadpool small_pool(worker_threadpool_config{1});
    manager_.reset();
    file_manager manager(dir_.string(), &small_pool);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < 2; ++i) small_pool.emplace([released] { released.wait(); });
    while (small_pool.busy_count() < 2) std::this_thread::yield();

    file open_project = project("Before");
    manager.update_auto_save(open_project);
    open_project.info.friendly_name = "Changed after the call";
    release.set_value();
    EXPECT_TRUE(manager.finish_auto_save());
    EXPECT_EQ(contents(auto_save()), text_of(project("Before")));

    // The second change of wizard state waits for the first task.
    gated_receiver().writers.close();
    manager.update_auto_save(project("First"));
    gated_receiver().writers.wait_until_entered(1);
    std::thread gui([&] { manager.update_auto_save(open_project); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    gated_receiver().writers.open();
    gui.join();
    EXPECT_TRUE(manager.finish_auto_save());
    EXPECT_EQ(gated_receiver().writers.most_inside(), 1);
    EXPECT_EQ(contents(auto_save()), text_of(open_project)) << "the file ends with the last snapshot";
}

TEST_F(file_manager_test, saving_or_closing_removes_the_auto_save_even_while_it_is_being_written) {
    for (const bool save : {true, false}) {
        gated_receiver().writers.reset();
        gated_receiver().writers.close();
        manager_->update_auto_save(project("Living room"));
        gated_receiver().writers.wait_until_entered(1);
        std::thread gui([&] {
            if (save) {
                EXPECT_TRUE(manager_->save_file((dir_ / "Living.vyk3").string(), project("Living room")));
            } else {
                manager_->remove_auto_save();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gated_receiver().writers.open();
        gui.join();
        EXPECT_FALSE(fs::exists(auto_save())) << (save ? "saved" : "closed without saving");
    }
}

// An earlier run's auto-save that cannot be renamed aside (here: its new
// name would make the path too long) is that run's work: saving or closing
// this run's project removes it no more, until the user saved or discarded it.
TEST_F(file_manager_test, an_auto_save_that_cannot_be_set_aside_stays_until_the_user_decides) {
    // The longest folder whose "auto_save.vyk3" still fits in a path, less 4.
    const std::size_t length = PATH_MAX - 1 - std::string("/auto_save.vyk3").size() - 4;
    fs::path folder = dir_;
    while (length - folder.string().size() > 250) folder /= std::string(200, 'd');
    folder /= std::string(length - folder.string().size() - 1, 'd');
    ASSERT_EQ(folder.string().size(), length);
    fs::create_directories(folder);
    file_manager manager(folder.string(), pool_.get());
    const std::string earlier = (folder / "auto_save.vyk3").string();
    put(earlier, "the earlier run's work");

    ASSERT_EQ(manager.set_aside_auto_save(), earlier) << "offered where it lies";
    const std::string logged = logs_->text();
    const auto line = logged.find("could not set " + earlier + " aside");
    ASSERT_NE(line, std::string::npos);
    EXPECT_NE(logged.rfind("[error]", line), std::string::npos) << logged;

    EXPECT_TRUE(manager.save_file((dir_ / "Living.vyk3").string(), project("Living room")));
    manager.remove_auto_save();
    EXPECT_EQ(contents(earlier), "the earlier run's work") << "neither the save nor the close removes it";

    EXPECT_TRUE(manager.remove_recovered_auto_save(earlier));
    EXPECT_FALSE(fs::exists(earlier));
    // Once discarded, this run auto-saves again. (Here no write can succeed:
    // the temporary file beside the auto-save would need a longer path.)
    manager.update_auto_save(project("Kitchen"));
    EXPECT_FALSE(manager.finish_auto_save()) << "a write was tried";
}

// A discard that could not remove the file says so, so that it is not
// offered again as though nothing had happened.
TEST_F(file_manager_test, removing_a_recovered_auto_save_reports_whether_it_is_gone) {
    const fs::path recovered = dir_ / "auto_save_recovered_1.vyk3";
    put(recovered, "work");
    EXPECT_TRUE(manager_->remove_recovered_auto_save(recovered.string()));
    EXPECT_FALSE(fs::exists(recovered));
    EXPECT_TRUE(manager_->remove_recovered_auto_save(recovered.string())) << "already gone";
    // A folder with something inside cannot be removed, whoever runs the test.
    fs::create_directories(recovered / "inside");
    EXPECT_FALSE(manager_->remove_recovered_auto_save(recovered.string()));
    EXPECT_NE(logs_->text().find("could not remove " + recovered.string()), std::string::npos);
}

TEST_F(file_manager_test, a_missing_or_broken_auto_save_fails_the_future_and_is_logged) {
    struct broken {
        const char* content;  // null: no file
        const char* logged;
    };
    const broken cases[] = {
        {nullptr, "read error: file does not exist "},
        {"", "read error: file data corrupted "},
        {"not json", "read error: file data corrupted "},
        {R"({"info":{}})", "read error: file data corrupted "},
    };
    for (const auto& c : cases) {
        fs::remove(auto_save());
        if (c.content) put(auto_save(), c.content);
        logs_->clear();
        auto future = manager_->open_auto_save();
        try {
            future.get();
            ADD_FAILURE() << "read " << (c.content ? c.content : "(no file)");
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "failure to read auto save");
        }
        EXPECT_NE(logs_->text().find(c.logged + auto_save().string()), std::string::npos) << logs_->text();
    }
    // The user discards the work found: the future is dropped unread.
    put(auto_save(), text_of(project("Found")));
    { auto dropped = manager_->open_auto_save(); }
    manager_->remove_auto_save();
    EXPECT_FALSE(fs::exists(auto_save()));
}

TEST_F(file_manager_test, a_fifo_is_no_project_and_is_refused_at_once) {
    vyk::testing::fifo pipe(dir_ / "pipe.vyk3");
    std::optional<file> opened = file();
    pipe.expect_returns([&] { opened = read<file>(pipe.string()); });
    EXPECT_FALSE(opened.has_value());
    EXPECT_NE(logs_->text().find("read error: not a regular file " + pipe.string()), std::string::npos)
        << logs_->text();

    // The auto-save too, which is read on the pool.
    vyk::testing::fifo auto_save_pipe(auto_save());
    auto_save_pipe.expect_returns([&] {
        auto future = manager_->open_auto_save();
        EXPECT_THROW(future.get(), std::runtime_error);
    });
}

// Each running copy of the program keeps an auto-save of its own; only what
// a copy that no longer runs left behind is recovered at a start.
TEST_F(file_manager_test, two_running_copies_keep_an_auto_save_each_and_leave_each_others_alone) {
    manager_->update_auto_save(project("First copy"));
    ASSERT_TRUE(manager_->finish_auto_save());

    file_manager second(dir_.string(), pool_.get());
    EXPECT_EQ(second.auto_save_path(), (dir_ / "auto_save_2.vyk3").string());
    EXPECT_EQ(second.set_aside_auto_save(), "");
    EXPECT_TRUE(second.recovered_auto_saves().empty()) << "the first copy's auto-save is no earlier run's work";
    second.update_auto_save(project("Second copy"));
    ASSERT_TRUE(second.finish_auto_save());
    ASSERT_TRUE(second.save_file((dir_ / "Second.vyk3").string(), project("Second copy")));
    EXPECT_EQ(contents(auto_save()), text_of(project("First copy"))) << "a save in one copy keeps the other's";
    EXPECT_FALSE(fs::exists(dir_ / "auto_save_2.vyk3"));
    second.update_auto_save(project("Second copy, later"));
    ASSERT_TRUE(second.finish_auto_save());

    // The first copy ends as a crash ends it: its auto-save stays.
    manager_.reset();
    file_manager third(dir_.string(), pool_.get());
    EXPECT_EQ(third.auto_save_path(), auto_save().string()) << "the first slot is free again";
    const std::string recovered = third.set_aside_auto_save();
    EXPECT_EQ(recovered, (dir_ / "auto_save_recovered_1.vyk3").string());
    EXPECT_EQ(contents(recovered), text_of(project("First copy")));
    EXPECT_EQ(third.recovered_auto_saves(), std::vector<std::string>{recovered});
    EXPECT_EQ(contents(dir_ / "auto_save_2.vyk3"), text_of(project("Second copy, later")))
        << "the running second copy's auto-save is left alone";
}

// A recovered auto-save is offered only for work that is not saved elsewhere.
TEST_F(file_manager_test, an_auto_save_whose_project_file_holds_all_its_work_is_not_kept) {
    struct case_t {
        const char* what;
        bool saved_project;       // the auto-save names a project file
        const char* project_room;  // what that file holds
        bool project_saved_after;  // written after the auto-save
        bool kept;
    };
    const case_t cases[] = {
        {"a new project never saved", false, "", false, true},
        {"newer work than the saved file", true, "Before", false, true},
        {"a file saved after it with other work", true, "Before", true, true},
        {"the same project as the file", true, "Now", false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        manager_.reset();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string saved = (dir_ / "Room.vyk3").string();
        {
            file_manager earlier(dir_.string(), pool_.get());
            if (c.saved_project) {
                ASSERT_TRUE(earlier.save_file(saved, project(c.project_room)));
            }
            earlier.update_auto_save(project("Now"), c.saved_project ? saved : std::string());
            ASSERT_TRUE(earlier.finish_auto_save());
            if (c.saved_project) {
                const auto written = fs::last_write_time(auto_save());
                fs::last_write_time(saved, written + std::chrono::seconds(c.project_saved_after ? 1 : -1));
            }
        }
        manager_ = std::make_unique<file_manager>(dir_.string(), pool_.get());
        const std::string recovered = manager_->set_aside_auto_save();
        EXPECT_EQ(!recovered.empty(), c.kept);
        EXPECT_EQ(manager_->recovered_auto_saves().size(), c.kept ? 1u : 0u);
        EXPECT_FALSE(fs::exists(auto_save()));
    }
}

// Where the kernel counts the bytes each thread reads.
constexpr const char* thread_read_count = "/proc/thread-self/io";

// The bytes this thread has read through the system so far: what a start
// reads, measured without a clock.
std::uint64_t bytes_read_by_this_thread() {
    std::ifstream io(thread_read_count);
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    ADD_FAILURE() << thread_read_count << " holds no read count";
    return 0;
}

// The most resident memory this process held since the peak was last reset
// (VmHWM), in bytes; nothing where the kernel does not tell it.
std::optional<std::uint64_t> peak_resident_bytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) return std::stoull(line.substr(6)) * 1024;
    }
    return std::nullopt;
}

// Starts a new peak at the memory held now; false where the kernel does not
// take that.
bool reset_peak_resident_bytes() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5" << std::flush;
    return clear.good() && peak_resident_bytes().has_value();
}

// A start, before any window, compares an earlier run's auto-save with the
// project file its note names: what differs in size is not read at all, and
// of a file of the same size no more than the auto-save holds, however large
// the file the note names.
TEST_F(file_manager_test, a_start_reads_of_a_noted_project_file_no_more_than_its_auto_save_holds) {
    if (!fs::exists(thread_read_count)) {
        GTEST_SKIP() << "this kernel does not count a thread's reads: " << thread_read_count << " does not exist";
    }
    struct case_t {
        const char* what;
        // The project file is the auto-save's text, grown (sparse) or cut by
        // this many bytes, with its last byte changed or not.
        std::intmax_t size_change;
        bool last_byte_changed;
        bool kept;
    };
    const case_t cases[] = {
        {"a file that goes on for 64 MiB past the auto-save's text", std::intmax_t{64} << 20, false, true},
        {"a file one byte longer", 1, false, true},
        {"a file one byte shorter", -1, false, true},
        {"a file of the same size with another last byte", 0, true, true},
        {"a file with the same text", 0, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        manager_.reset();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path saved = dir_ / "Room.vyk3";
        {
            file_manager earlier(dir_.string(), pool_.get());
            earlier.update_auto_save(project("Room"), saved.string());
            ASSERT_TRUE(earlier.finish_auto_save());
        }
        const std::string text = contents(auto_save());
        put(saved, text);
        fs::resize_file(saved, static_cast<std::uintmax_t>(static_cast<std::intmax_t>(text.size()) + c.size_change));
        if (c.last_byte_changed) {
            std::fstream f(saved, std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(-1, std::ios::end);
            f.put('!');
        }
        manager_ = std::make_unique<file_manager>(dir_.string(), pool_.get());

        const std::uint64_t before = bytes_read_by_this_thread();
        const std::string recovered = manager_->set_aside_auto_save();
        const std::uint64_t read = bytes_read_by_this_thread() - before;

        EXPECT_EQ(!recovered.empty(), c.kept);
        if (c.size_change != 0) {
            EXPECT_LT(read, text.size()) << "sizes that differ need neither file read";
        } else {
            EXPECT_LE(read, 2 * text.size() + 1024) << "the auto-save and as much of the project file";
        }
    }
}

TEST_F(file_manager_test, recovered_auto_saves_are_offered_newest_first) {
    const auto now = fs::file_time_type::clock::now();
    const struct {
        const char* name;
        int age_s;
    } left[] = {{"auto_save_recovered_1.vyk3", 30}, {"auto_save_recovered_2.vyk3", 10},
                {"auto_save_recovered_3.vyk3", 20}};
    for (const auto& l : left) {
        put(dir_ / l.name, l.name);
        fs::last_write_time(dir_ / l.name, now - std::chrono::seconds(l.age_s));
    }
    EXPECT_EQ(manager_->recovered_auto_saves(),
              (std::vector<std::string>{(dir_ / "auto_save_recovered_2.vyk3").string(),
                                        (dir_ / "auto_save_recovered_3.vyk3").string(),
                                        (dir_ / "auto_save_recovered_1.vyk3").string()}));
}

// A copy that crashed while others run leaves its auto-save in whatever slot
// it had; the next start recovers every such one, and only names a copy of
// the program writes.
TEST_F(file_manager_test, a_crashed_copys_auto_save_is_recovered_whatever_its_slot) {
    manager_->update_auto_save(project("First copy"));
    ASSERT_TRUE(manager_->finish_auto_save());
    auto second = std::make_unique<file_manager>(dir_.string(), pool_.get());
    file_manager third(dir_.string(), pool_.get());
    ASSERT_EQ(third.auto_save_path(), (dir_ / "auto_save_3.vyk3").string());
    third.update_auto_save(project("Third copy"));
    ASSERT_TRUE(third.finish_auto_save());
    second->update_auto_save(project("Second copy"));
    ASSERT_TRUE(second->finish_auto_save());
    second.reset();  // a crash: its auto-save stays, its lock goes

    struct left_t {
        const char* name;
        bool recovered;
    };
    const left_t left[] = {
        {"auto_save_12.vyk3", true},  {"auto_save_64.vyk3", true},  {"auto_save_65.vyk3", false},
        {"auto_save_1.vyk3", false},  {"auto_save_04.vyk3", false}, {"auto_save_0.vyk3", false},
        {"auto_save_100.vyk3", false}, {"auto_save_.vyk3", false},  {"auto_save_2.vyk3.tmp", false},
    };
    for (const auto& l : left) put(dir_ / l.name, text_of(project(l.name)));

    file_manager next(dir_.string(), pool_.get());
    EXPECT_EQ(next.auto_save_path(), (dir_ / "auto_save_2.vyk3").string()) << "the crashed copy's slot is free";
    const std::string own = next.set_aside_auto_save();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(contents(own), text_of(project("Second copy")));
    std::set<std::string> recovered;
    for (const auto& path : next.recovered_auto_saves()) recovered.insert(contents(path));
    std::set<std::string> expected{text_of(project("Second copy"))};
    for (const auto& l : left) {
        if (l.recovered) expected.insert(text_of(project(l.name)));
        EXPECT_EQ(fs::exists(dir_ / l.name), !l.recovered) << l.name;
    }
    EXPECT_EQ(recovered, expected);
    EXPECT_EQ(contents(auto_save()), text_of(project("First copy"))) << "running copies keep theirs";
    EXPECT_EQ(contents(dir_ / "auto_save_3.vyk3"), text_of(project("Third copy")));
}

// Where the file system takes no locks, every copy still has an auto-save
// of its own, named after its process, and no lock files gather.
TEST_F(file_manager_test, copies_where_no_lock_can_be_taken_never_share_an_auto_save_and_leave_no_lock_files) {
    manager_.reset();
    fs::remove(dir_ / "auto_save.lock");
    const vyk::testing::file_locks_refused no_locks;
    const auto me = mini_pals::this_process();
    const auto stamped = [](mini_pals::process_stamp p, int k) {
        return "auto_save_process_" + std::to_string(p.id) + "_" + std::to_string(p.started) + "_" +
               (k > 0 ? std::to_string(k) : std::string());
    };
    const std::string mine = stamped(me, 0);
    auto first = std::make_unique<file_manager>(dir_.string(), pool_.get());
    file_manager second(dir_.string(), pool_.get());
    EXPECT_EQ(names(), std::set<std::string>{}) << "no lock file is made";
    EXPECT_NE(first->auto_save_path(), second.auto_save_path());
    for (const file_manager* copy : {first.get(), &second}) {
        EXPECT_TRUE(copy->auto_save_path().starts_with((dir_ / mine).string())) << copy->auto_save_path();
    }
    first->update_auto_save(project("First copy"), "/p/First.vyk3");
    ASSERT_TRUE(first->finish_auto_save());
    EXPECT_EQ(second.set_aside_auto_save(), "");
    EXPECT_TRUE(second.recovered_auto_saves().empty()) << "a running copy's auto-save is not set aside";
    EXPECT_EQ(contents(first->auto_save_path()), text_of(project("First copy")));

    second.update_auto_save(project("Second copy"), "/p/Second.vyk3");
    ASSERT_TRUE(second.finish_auto_save());
    ASSERT_TRUE(second.save_file((dir_ / "Second.vyk3").string(), project("Second copy")));
    EXPECT_FALSE(fs::exists(second.auto_save_path()));
    EXPECT_EQ(contents(first->auto_save_path()), text_of(project("First copy")));

    // Left by a process that has ended: one of this id started at another time.
    const mini_pals::process_stamp ended{me.id, me.started + 1};
    const std::string gone = stamped(ended, 1);
    put(dir_ / (gone + ".vyk3"), text_of(project("Gone")));
    put(dir_ / (gone + ".note"), "/p/Gone.vyk3");
    const std::string gone_note_only = stamped(ended, 2) + ".note";
    put(dir_ / gone_note_only, "/p/Gone too.vyk3");
    file_manager third(dir_.string(), pool_.get());
    third.set_aside_auto_save();
    const auto recovered = third.recovered_auto_saves();
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(contents(recovered[0]), text_of(project("Gone")));
    EXPECT_EQ(third.recovered_work_of(recovered[0]).project_path, "/p/Gone.vyk3");
    EXPECT_EQ(contents(first->auto_save_path()), text_of(project("First copy")));

    const std::string first_left = fs::path(first->auto_save_path()).filename().string();
    first.reset();
    EXPECT_EQ(names(), (std::set<std::string>{"Second.vyk3", "recent_files.json", first_left,
                                              first_left.substr(0, first_left.size() - 5) + ".note",
                                              "auto_save_recovered_1.vyk3", "auto_save_recovered_1.note"}));
}

// A lock file deleted while its copy runs would let the next copy take the
// slot: the copy takes it again, or moves when a copy took it meanwhile, and
// sets aside the unrecovered work an ended copy left in the slot it moves to.
TEST_F(file_manager_test, a_copy_whose_lock_file_was_deleted_never_shares_its_slot) {
    struct row {
        const char* name;
        bool next_starts_first;
        bool ended_copy_left_work;
    };
    for (const row& r : {row{"the first writes first", false, false},
                         row{"the next copy starts before the first writes", true, false},
                         row{"the first moves to a slot where an ended copy left work", true, true}}) {
        SCOPED_TRACE(r.name);
        const bool next_starts_first = r.next_starts_first;
        manager_.reset();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_manager first(dir_.string(), pool_.get());
        first.update_auto_save(project("First"));
        ASSERT_TRUE(first.finish_auto_save());
        fs::remove(dir_ / "auto_save.lock");
        if (r.ended_copy_left_work) {
            put(dir_ / "auto_save_2.vyk3", text_of(project("Ended")));
            put(dir_ / "auto_save_2.lock", "/p/Ended.vyk3");
        }

        std::unique_ptr<file_manager> next;
        if (next_starts_first) next = std::make_unique<file_manager>(dir_.string(), pool_.get());
        first.update_auto_save(project("First, later"));
        ASSERT_TRUE(first.finish_auto_save());
        if (!next) next = std::make_unique<file_manager>(dir_.string(), pool_.get());
        next->set_aside_auto_save();
        next->update_auto_save(project("Next"));
        ASSERT_TRUE(next->finish_auto_save());

        EXPECT_NE(first.auto_save_path(), next->auto_save_path());
        EXPECT_EQ(contents(first.auto_save_path()), text_of(project("First, later")));
        EXPECT_EQ(contents(next->auto_save_path()), text_of(project("Next")));
        EXPECT_TRUE(mini_pals::lock_is_held((dir_ / "auto_save.lock").string()));
        std::vector<std::string> ended;
        for (const std::string& kept : next->recovered_auto_saves()) {
            if (contents(kept) == text_of(project("Ended"))) ended.push_back(kept);
        }
        ASSERT_EQ(ended.size(), r.ended_copy_left_work ? 1u : 0u) << "an ended copy's work is set aside, not written over";
        if (!ended.empty()) {
            EXPECT_EQ(next->recovered_work_of(ended[0]).project_path, "/p/Ended.vyk3");
        }
        next.reset();
        first.remove_auto_save();
        EXPECT_FALSE(fs::exists(first.auto_save_path()));
    }
}

// The note of an auto-save is written with it and goes where it goes: every
// recovered auto-save names its project, whatever became of the lock file of
// the copy that wrote it. The lock file taken again holds the note too, which
// is where earlier versions of the program read it.
TEST_F(file_manager_test, every_recovered_auto_save_names_its_project_whatever_became_of_its_lock_file) {
    const std::string room = "/p/Room.vyk3";
    struct row {
        const char* name;
        bool note_deleted;       // with the lock file, before anything else happens
        bool next_copy_starts;   // takes the free slot and sets aside what it finds there
        bool copy_writes_again;  // takes its lock file again, or moves when the next copy has it
    };
    for (const row& r : {row{"the next copy sets aside the live auto-save", false, true, false},
                         row{"the copy takes its lock file again", false, false, true},
                         row{"the copy takes its lock file again after its note went too", true, false, true},
                         row{"the copy moves to another slot", false, true, true}}) {
        SCOPED_TRACE(r.name);
        manager_.reset();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto first = std::make_unique<file_manager>(dir_.string(), pool_.get());
        first->update_auto_save(project("Room"), room);
        ASSERT_TRUE(first->finish_auto_save());
        fs::remove(dir_ / "auto_save.lock");
        if (r.note_deleted) fs::remove(dir_ / "auto_save.note");

        std::unique_ptr<file_manager> next;
        if (r.next_copy_starts) {
            next = std::make_unique<file_manager>(dir_.string(), pool_.get());
            next->set_aside_auto_save();
        }
        if (r.copy_writes_again) {
            first->update_auto_save(project("Room, later"), room);
            ASSERT_TRUE(first->finish_auto_save());
            const std::string own = first->auto_save_path();
            EXPECT_EQ(contents(own.substr(0, own.size() - 5) + ".lock"), room)
                << "the lock file of " << own << " holds the note";
        }
        // Both end as a crash ends them: their auto-saves stay.
        next.reset();
        first.reset();

        file_manager last(dir_.string(), pool_.get());
        last.set_aside_auto_save();
        const auto recovered = last.recovered_auto_saves();
        EXPECT_EQ(recovered.size(), (r.next_copy_starts ? 1u : 0u) + (r.copy_writes_again ? 1u : 0u));
        for (const std::string& kept : recovered) {
            EXPECT_EQ(last.recovered_work_of(kept).project_path, room) << contents(kept);
        }
    }
}

// An auto-save left in a slot by an earlier version of the program has its
// note in the slot's lock file; one of this version has it beside itself,
// which a lock file's older note never overrides.
TEST_F(file_manager_test, a_slot_auto_save_is_named_by_its_note_or_else_by_its_lock_file) {
    struct left_t {
        const char* slot;
        const char* lock_text;  // nullptr: no lock file
        const char* note_text;  // nullptr: no note beside the auto-save
        const char* named;
    };
    const left_t left[] = {
        {"auto_save", "/p/One.vyk3", nullptr, "/p/One.vyk3"},
        {"auto_save_5", "/p/Five.vyk3", nullptr, "/p/Five.vyk3"},
        {"auto_save_6", "/p/Stale.vyk3", "/p/Six.vyk3", "/p/Six.vyk3"},
        {"auto_save_7", "/p/Stale.vyk3", "", ""},
        {"auto_save_8", nullptr, "/p/Eight.vyk3", "/p/Eight.vyk3"},
        {"auto_save_9", nullptr, nullptr, ""},
    };
    manager_.reset();
    for (const left_t& l : left) {
        put(dir_ / (std::string(l.slot) + ".vyk3"), text_of(project(l.slot)));
        if (l.lock_text) put(dir_ / (std::string(l.slot) + ".lock"), l.lock_text);
        if (l.note_text) put(dir_ / (std::string(l.slot) + ".note"), l.note_text);
    }
    file_manager next(dir_.string(), pool_.get());
    next.set_aside_auto_save();
    const auto recovered = next.recovered_auto_saves();
    ASSERT_EQ(recovered.size(), std::size(left));
    for (const left_t& l : left) {
        SCOPED_TRACE(l.slot);
        const auto found = std::find_if(recovered.begin(), recovered.end(), [&](const std::string& kept) {
            return contents(kept) == text_of(project(l.slot));
        });
        ASSERT_NE(found, recovered.end());
        EXPECT_EQ(next.recovered_work_of(*found).project_path, l.named);
        EXPECT_FALSE(fs::exists(dir_ / (std::string(l.slot) + ".note"))) << "the note went with its auto-save";
    }
}

// The note of a recovered auto-save names its project file, and goes with
// it; a new project's auto-save names none, whatever an earlier run noted.
TEST_F(file_manager_test, a_recovered_auto_save_names_its_project_and_when_its_work_was_written) {
    const auto written = std::chrono::system_clock::now() - std::chrono::hours(30);
    manager_.reset();
    {
        file_manager earlier(dir_.string(), pool_.get());
        earlier.update_auto_save(project("Room"), "/p/Room.vyk3");
        ASSERT_TRUE(earlier.finish_auto_save());
        fs::last_write_time(auto_save(), fs::file_time_type::clock::from_sys(written));
    }
    std::string room;
    {
        file_manager next(dir_.string(), pool_.get());
        room = next.set_aside_auto_save();
        ASSERT_FALSE(room.empty());
        const recovered_work work = next.recovered_work_of(room);
        EXPECT_EQ(work.project_path, "/p/Room.vyk3");
        ASSERT_TRUE(work.written.has_value());
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(*work.written - written).count(), 0);
        next.update_auto_save(project("New"));
        ASSERT_TRUE(next.finish_auto_save());
    }
    file_manager third(dir_.string(), pool_.get());
    const std::string fresh = third.set_aside_auto_save();
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(third.recovered_work_of(fresh).project_path, "") << "a new project was never saved";
    EXPECT_EQ(third.recovered_work_of(room).project_path, "/p/Room.vyk3");
    EXPECT_TRUE(third.remove_recovered_auto_save(room));
    const std::string room_note = room.substr(0, room.size() - 5) + ".note";
    EXPECT_FALSE(fs::exists(room_note)) << "the note goes with its auto-save";
}

// The program's own files in the settings folder are replaced and removed by
// the program itself: a project saved there, under their names or through
// another name of one of them, would be lost. Such a save is refused and
// writes nothing, and says whether the file is a copy of unsaved work or a
// note or lock file; a file of such a name elsewhere is an ordinary project.
TEST_F(file_manager_test, a_save_to_one_of_the_programs_own_files_is_refused_and_writes_nothing) {
    manager_->update_auto_save(project("Work"));
    ASSERT_TRUE(manager_->finish_auto_save());
    const std::string auto_save_text = contents(auto_save());
    fs::create_directories(dir_ / "sub");
    fs::create_directories(dir_ / "projects");
    fs::create_symlink(auto_save(), dir_ / "projects" / "Linked.vyk3");
    fs::create_hard_link(auto_save(), dir_ / "projects" / "Hard.vyk3");
    fs::create_directory_symlink(dir_, dir_ / "projects" / "settings");
    const own_file_kind work = own_file_kind::unsaved_work;
    const own_file_kind note = own_file_kind::note_or_lock;
    struct row {
        const char* what;
        fs::path path;
        own_file_kind refused;
    };
    const row rows[] = {
        {"the auto-save", auto_save(), work},
        {"the auto-save spelt another way", dir_ / "sub" / ".." / "auto_save.vyk3", work},
        {"the auto-save through a link to its folder", dir_ / "projects" / "settings" / "auto_save.vyk3", work},
        {"a link to the auto-save", dir_ / "projects" / "Linked.vyk3", work},
        {"a hard link to the auto-save", dir_ / "projects" / "Hard.vyk3", work},
        {"another copy's auto-save", dir_ / "auto_save_5.vyk3", work},
        {"a recovered auto-save", dir_ / "auto_save_recovered_4.vyk3", work},
        {"another copy's auto-save, not there yet, through a link to its folder",
         dir_ / "projects" / "settings" / "auto_save_5.vyk3", work},
        {"a recovered auto-save, not there yet, spelt another way", dir_ / "sub" / ".." / "auto_save_recovered_7.vyk3",
         work},
        {"the auto-save's note", dir_ / "auto_save.note", note},
        {"a lock file", dir_ / "auto_save.lock", note},
        {"a project of that name in another folder", dir_ / "projects" / "auto_save.vyk3", own_file_kind::none},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const bool existed = fs::exists(r.path);
        const std::string before = existed ? contents(r.path) : std::string();
        const save_outcome saved = manager_->save_file(r.path.string(), project("Saved"));
        EXPECT_EQ(static_cast<bool>(saved), r.refused == own_file_kind::none);
        EXPECT_EQ(saved.own_file, r.refused);
        if (r.refused != own_file_kind::none) {
            EXPECT_EQ(fs::exists(r.path), existed);
            if (existed) {
                EXPECT_EQ(contents(r.path), before) << "nothing is written there";
            }
            EXPECT_EQ(contents(auto_save()), auto_save_text) << "the auto-save stays";
            EXPECT_TRUE(manager_->recent_list().entries().empty()) << "nothing is listed";
        } else {
            EXPECT_EQ(contents(r.path), text_of(project("Saved")));
        }
    }
}

// A user may rescue work by hand into the auto-save's own file and open it
// from there (the recent list keeps such a path). Neither the auto-saves of
// that project nor closing it, nor the next start's comparison of an
// auto-save with the project file its note names, ever removes that file.
TEST_F(file_manager_test, a_project_file_that_is_the_auto_save_itself_is_never_removed) {
    // This run opened the project whose file is the auto-save.
    const std::string rescued = text_of(project("Rescued"));
    put(auto_save(), rescued);
    manager_->update_auto_save(project("Rescued, later"), auto_save().string());
    EXPECT_TRUE(manager_->finish_auto_save());
    EXPECT_EQ(contents(auto_save()), rescued) << "the auto-save does not replace the project's file";
    manager_->remove_auto_save();
    ASSERT_TRUE(fs::exists(auto_save())) << "closing the project leaves its file";

    // The next start finds it in an ended copy's slot, its note naming it.
    fs::create_directories(dir_ / "projects");
    fs::create_directory_symlink(dir_, dir_ / "projects" / "settings");
    struct row {
        const char* what;
        fs::path noted;
    };
    const row rows[] = {
        {"by its own name", auto_save()},
        {"spelt another way", dir_ / "." / "auto_save.vyk3"},
        {"through a link to its folder", dir_ / "projects" / "settings" / "auto_save.vyk3"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        manager_.reset();
        for (const std::string& name : names()) {
            if (name != "projects") fs::remove(dir_ / name);
        }
        put(auto_save(), rescued);
        put(dir_ / "auto_save.note", r.noted.string());
        manager_ = std::make_unique<file_manager>(dir_.string(), pool_.get());
        const std::string kept = manager_->set_aside_auto_save();
        ASSERT_FALSE(kept.empty()) << "the work is kept and offered";
        EXPECT_EQ(contents(kept), rescued);
    }
}

namespace {

void kill_after_the_note(file_manager& copy) { copy.after_note_written = [] { ::raise(SIGKILL); }; }

struct crash_row {
    const char* what;
    // What an earlier run left in the folder: a note (and the lock file's
    // note) without an auto-save; nothing when empty.
    const char* left_note;
    void (*work)(file_manager&);
    std::set<std::pair<std::string, std::string>> offered;
};

// Read by the test and by the child that does a row's work.
const crash_row crash_rows[] = {
    {"work of a saved project, then work with no project path", "",
     [](file_manager& copy) {
         copy.update_auto_save(project("Saved"), "/p/Room.vyk3");
         copy.finish_auto_save();
         copy.update_auto_save(project("New"), "");
         copy.finish_auto_save();
     },
     {{"New", ""}}},
    {"a note left in its own slot without its auto-save, then work on a project never saved", "/p/Room.vyk3",
     [](file_manager& copy) {
         copy.set_aside_auto_save();
         copy.update_auto_save(project("New"), "");
         copy.finish_auto_save();
     },
     {{"New", ""}}},
    {"another project's note written over earlier work, killed before its auto-save", "",
     [](file_manager& copy) {
         copy.update_auto_save(project("First"), "/p/First.vyk3");
         copy.finish_auto_save();
         kill_after_the_note(copy);
         copy.update_auto_save(project("Second"), "/p/Second.vyk3");
         copy.finish_auto_save();
     },
     {}},
    {"a project never saved after a saved one, killed before its auto-save", "",
     [](file_manager& copy) {
         copy.update_auto_save(project("First"), "/p/First.vyk3");
         copy.finish_auto_save();
         kill_after_the_note(copy);
         copy.update_auto_save(project("New"), "");
         copy.finish_auto_save();
     },
     {}},
    {"the same project's next auto-save, killed before it is written", "",
     [](file_manager& copy) {
         copy.update_auto_save(project("First"), "/p/Room.vyk3");
         copy.finish_auto_save();
         kill_after_the_note(copy);
         copy.update_auto_save(project("Later"), "/p/Room.vyk3");
         copy.finish_auto_save();
     },
     {{"First", "/p/Room.vyk3"}}},
};

// With a file manager of its own on the folder of its first argument, does
// the work of the crash row its second argument numbers, and ends as a crash
// ends it (SIGKILL, no destructor runs) once the work returned, unless the
// work ended it earlier.
VYK_CHILD_BODY(crashes_after_the_work) {
    install_profile_catalog(gated_catalog());
    worker_threadpool pool;
    file_manager copy(arguments.at(0), &pool);
    crash_rows[std::stoul(arguments.at(1))].work(copy);
    ::raise(SIGKILL);
    return "not killed";
}

// Runs the work of `crash_rows[row]` in a child on `folder`, which ends as a
// crash ends it.
::testing::AssertionResult ended_by_a_crash_after(const fs::path& folder, std::size_t row) {
    const vyk::testing::child_ending ended = vyk::testing::run_child(
        vyk::testing::child_body_program("crashes_after_the_work", {folder.string(), std::to_string(row)}));
    if (WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGKILL) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the child ended otherwise: " << ended.told();
}

// What a start offers: the work of each recovered auto-save (the room of the
// project it holds) with the project file its note names.
std::set<std::pair<std::string, std::string>> offered_at_start(file_manager& start) {
    start.set_aside_auto_save();
    std::set<std::pair<std::string, std::string>> offered;
    for (const std::string& kept : start.recovered_auto_saves()) {
        const auto work = read<persisted_file>(kept);
        offered.emplace(work ? work->info.friendly_name : "(unreadable)", start.recovered_work_of(kept).project_path);
    }
    return offered;
}

}  // namespace

// A note and its auto-save always describe the same work: whenever a copy
// ends as a crash ends it, the next start offers each work with the project
// it belongs to, and a new project's work with none ("a new project that was
// never saved"), never another project's name.
TEST_F(file_manager_test, a_crash_at_any_moment_leaves_each_auto_save_beside_the_note_of_its_own_project) {
    for (std::size_t i = 0; i < std::size(crash_rows); ++i) {
        const crash_row& r = crash_rows[i];
        SCOPED_TRACE(r.what);
        manager_.reset();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (*r.left_note != '\0') {
            put(dir_ / "auto_save.note", r.left_note);
            put(dir_ / "auto_save.lock", r.left_note);
        }
        ASSERT_TRUE(ended_by_a_crash_after(dir_, i));
        // Each auto-save left has the note of its own project beside it.
        std::set<std::pair<std::string, std::string>> left;
        for (const std::string& name : names()) {
            if (!name.starts_with("auto_save") || !name.ends_with(".vyk3")) continue;
            const auto work = read<persisted_file>((dir_ / name).string());
            const fs::path note = dir_ / (name.substr(0, name.size() - 5) + ".note");
            left.emplace(work ? work->info.friendly_name : "(unreadable)",
                         fs::exists(note) ? contents(note) : "(no note)");
        }
        EXPECT_EQ(left, r.offered);
        file_manager next(dir_.string(), pool_.get());
        EXPECT_EQ(offered_at_start(next), r.offered);
    }
}

// However large the auto-saves in the settings folder and the files their
// notes name, a start compares them side by side in chunks, stops at the
// first difference, holds no more than a few chunks, and reads no more than
// its budget: an auto-save it cannot afford to compare is kept and offered.
// (The files are sparse: their size costs no disk.)
TEST_F(file_manager_test, a_start_costs_no_more_than_its_budget_whatever_the_settings_folder_holds) {
    if (!fs::exists(thread_read_count)) {
        GTEST_SKIP() << "this kernel does not count a thread's reads: " << thread_read_count << " does not exist";
    }
    constexpr std::uint64_t mib = 1 << 20;
    constexpr std::uint64_t budget = file_manager::start_comparison_budget;
    constexpr std::uint64_t quarter = budget / 4;
    // Directory listings, notes and lock files.
    constexpr std::uint64_t besides = 64 * 1024;
    enum class project_file { same, first_byte_differs, last_byte_differs };
    struct row {
        const char* what;
        int copies;          // ended copies' auto-saves, each with its own project file
        std::uint64_t size;  // of each auto-save and project file
        project_file project;
        int kept;
        std::uint64_t most_read;
    };
    const row rows[] = {
        {"the same text", 1, quarter, project_file::same, 0, 2 * quarter + besides},
        {"a first byte that differs", 1, quarter, project_file::first_byte_differs, 1, 2 * 64 * 1024 + besides},
        {"a last byte that differs", 1, quarter, project_file::last_byte_differs, 1, 2 * quarter + besides},
        {"an auto-save larger than half the budget", 1, budget / 2 + mib, project_file::same, 1, besides},
        {"more auto-saves than the budget compares", 4, quarter, project_file::same, 2, budget + besides},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        manager_.reset();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (int k = 1; k <= r.copies; ++k) {
            const std::string slot = k == 1 ? "auto_save" : "auto_save_" + std::to_string(k);
            const fs::path saved = dir_ / ("Room " + std::to_string(k) + ".vyk3");
            const std::string text = text_of(project("Room " + std::to_string(k)));
            put(dir_ / (slot + ".vyk3"), text);
            fs::resize_file(dir_ / (slot + ".vyk3"), r.size);
            put(dir_ / (slot + ".note"), saved.string());
            put(saved, r.project == project_file::first_byte_differs ? "!" + text.substr(1) : text);
            fs::resize_file(saved, r.size);
            if (r.project == project_file::last_byte_differs) {
                std::fstream f(saved, std::ios::binary | std::ios::in | std::ios::out);
                f.seekp(-1, std::ios::end);
                f.put('!');
            }
        }
        manager_ = std::make_unique<file_manager>(dir_.string(), pool_.get());

        const bool peak_counted = reset_peak_resident_bytes();
        const std::uint64_t held_before = peak_counted ? *peak_resident_bytes() : 0;
        const std::uint64_t read_before = bytes_read_by_this_thread();
        manager_->set_aside_auto_save();
        const std::uint64_t read = bytes_read_by_this_thread() - read_before;

        EXPECT_EQ(manager_->recovered_auto_saves().size(), static_cast<std::size_t>(r.kept));
        EXPECT_LE(read, r.most_read);
        if (peak_counted) {
            EXPECT_LE(*peak_resident_bytes() - held_before, 4 * mib) << "a start holds a few chunks at most";
        }
    }
}
