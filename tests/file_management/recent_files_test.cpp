/*
 * Tests the list of recently used projects: the title taken from a path, the JSON form of an
 * entry, and recent_files, which keeps the list in memory and in recent_files.json in the folder
 * it is given. The fixture gives each test its own empty temporary folder and captures the
 * FILE_MANAGER log so tests can look for its messages. Each change (record_saved, record_opened,
 * remove_recent_file) is checked against what a fresh instance reads back with read_recent_files,
 * because running copies and threads share the file. Times are ticks, 10000 to a millisecond, and
 * the file stores them as whole milliseconds.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "fifo.h"
#include "file_management/recent_files.h"
#include "file_locks_refused.h"
#include "file_size_limit.h"
#include "log_capture.h"

namespace fs = std::filesystem;
using vyk::device_info;
using vyk::recent_file_entry;
using vyk::recent_files;

namespace {

// Each test works in its own folder under the system temp directory; the name joins the test name
// and the process id so parallel runs don't share a folder, and SetUp clears any leftover from an
// earlier run.
class recent_files_test : public ::testing::Test {
protected:
    void SetUp() override {
        logs_ = std::make_unique<vyk::testing::log_capture>("FILE_MANAGER");
        dir_ = fs::temp_directory_path() /
               ("vyk_recent_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string list_file() const { return (dir_ / "recent_files.json").string(); }
    // Raw bytes of the list file, so tests can compare the exact text before and after an
    // operation.
    std::string contents() const {
        std::ifstream in(list_file(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Replaces the list file with the given text, unchecked, to feed the reader damaged or
    // hand-made lists.
    void put(const std::string& text) const { std::ofstream(list_file(), std::ios::binary) << text; }

    std::unique_ptr<vyk::testing::log_capture> logs_;
    fs::path dir_;
    // The fields are friendly name, model, brand and serial number, in the order the JSON form
    // test shows.
    const device_info amp{"Living room", "Model A", "Pellorwinde", "SN1"};
    const device_info sub{"Basement", "Model B", "Strandel", "SN2"};
};

}  // namespace

// Each row pairs a path with its expected title. Only the part after the last forward slash
// counts, so a dotted folder name plays no part; a backslash is not a separator, so the
// Windows-style path keeps its folders in the title. The final extension goes whatever its text or
// case, and a trailing lone dot goes too, while .vyk3, ..vyk3 and ' .vyk3' stay whole.
TEST(recent_file_entry, titles_are_file_names_less_their_final_extension) {
    struct row {
        const char* path;
        const char* title;
    };
    for (const auto& r : {row{"C:/Rooms/Living.vyk3", "Living"}, row{"D:/a/verylongprojectname.vyk3", "verylongprojectname"},
                          row{"/r/Room.vyk3.bak.vyk3", "Room.vyk3.bak"}, row{"/r/Room.VYK3", "Room"},
                          row{"/r/Room.vyk3.bak", "Room.vyk3"}, row{"/r/Living Room.old.vyk3", "Living Room.old"},
                          row{"/r/Wohnzimmer 1.5.vyk3", "Wohnzimmer 1.5"},
                          row{"/r/Wohnzimmer M\xC3\xBCller.vyk3", "Wohnzimmer M\xC3\xBCller"},
                          row{"/r/\xE5\xBA\x83\xE9\x96\x93.vyk3", "\xE5\xBA\x83\xE9\x96\x93"},
                          row{"/r/.hidden.vyk3", ".hidden"}, row{"/r/Room.", "Room"}, row{"/r/Room", "Room"},
                          row{"/r/.vyk3", ".vyk3"}, row{"/r/..vyk3", "..vyk3"}, row{"/r/ .vyk3", " .vyk3"},
                          row{"/r/.", "."}, row{"/r/", ""}, row{"", ""}, row{"/home/u/notes.txt", "notes"},
                          row{"C:\\Rooms\\Living.vyk3", "C:\\Rooms\\Living"}, row{"plain", "plain"},
                          row{"/dir.vyk3/b", "b"}}) {
        EXPECT_EQ(vyk::project_name(r.path), std::string_view(r.title)) << r.path;
        // The entry's name is the same title, and its path is stored exactly as given.
        const auto e = vyk::make_recent_file_entry(r.path, {});
        EXPECT_EQ(e.file_name, r.title) << r.path;
        EXPECT_EQ(e.file_path, r.path);
    }
    // last_access is taken from the tick clock at creation, so it must fall between two readings
    // taken around the call.
    const auto before = vyk::current_tick_count();
    const auto e = vyk::make_recent_file_entry("a.vyk3", {});
    EXPECT_GE(e.last_access, before);
    EXPECT_LE(e.last_access, vyk::current_tick_count());
}

TEST(recent_file_entry, json_form_is_compact_sorted_and_in_milliseconds) {
    // 170000001234567 ticks is 17000000123.4567 ms; the JSON keeps 17000000123, keys come out in
    // alphabetical order, and the device info nests as an object.
    recent_file_entry e{"Living", "/r/Living.vyk3", 17'000'000'123'4567, {"F", "M", "B", "S"}};
    EXPECT_EQ(nlohmann::json(std::vector{e}).dump(),
              R"([{"file_name":"Living","file_path":"/r/Living.vyk3","info":{"brand_name":"B","friendly_name":"F",)"
              R"("model_name":"M","serial_number":"S"},"last_access":17000000123}])");
    const auto back = nlohmann::json(e).get<recent_file_entry>();
    // Reading multiplies the milliseconds back by 10000, so the 4567 sub-millisecond ticks are
    // lost: 170000001230000.
    EXPECT_EQ(back.last_access, 170'000'001'230'000) << "cut to whole milliseconds";
    EXPECT_EQ(back.info, e.info);

    auto j = nlohmann::json(e);
    // Whole-valued numbers are accepted whatever their JSON type: 12.0 gives 120000 ticks, -5
    // gives -50000, and 5000000000 ms gives 50000000000000 ticks.
    j["last_access"] = 12.0;
    EXPECT_EQ(j.get<recent_file_entry>().last_access, 120000);
    j["last_access"] = -5;
    EXPECT_EQ(j.get<recent_file_entry>().last_access, -50000);
    j["last_access"] = 5000000000;
    EXPECT_EQ(j.get<recent_file_entry>().last_access, 50000000000000);
    // Rejected are a bool, a string, fractions such as 12.9, -1.5 and 2.5, an infinity, and
    // overflowing values: 922337203685478 ms times 10000 is 9223372036854780000, more than a
    // signed 64-bit value holds, and 1e300 is far beyond that.
    for (const nlohmann::json& bad : {nlohmann::json(true), nlohmann::json("12"), nlohmann::json(1e300),
                                      nlohmann::json(12.9), nlohmann::json(-1.5), nlohmann::json(2.5),
                                      nlohmann::json(922337203685478), nlohmann::json(-std::numeric_limits<double>::infinity())}) {
        j["last_access"] = bad;
        recent_file_entry target = e;
        // A failed read must leave the target entry as it was, not half filled.
        EXPECT_ANY_THROW(from_json(j, target)) << bad;
        EXPECT_EQ(target.file_name, e.file_name) << bad;
        EXPECT_EQ(target.last_access, e.last_access) << bad;
    }
}

// A path not yet listed goes to the front; saving a listed path leaves it where it is and takes
// the new device. A second instance reading the folder sees the same two entries, so the saves
// reached the file.
TEST_F(recent_files_test, saving_updates_in_place_or_adds_first_and_writes_the_file) {
    recent_files list(dir_.string());
    list.record_saved("/p/one.vyk3", amp);
    list.record_saved("/p/two.vyk3", amp);
    list.record_saved("/p/one.vyk3", sub);  // listed: stays second, new device
    const auto entries = list.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].file_path, "/p/two.vyk3");
    EXPECT_EQ(entries[1].file_path, "/p/one.vyk3");
    EXPECT_EQ(entries[1].info, sub);

    recent_files again(dir_.string());
    again.read_recent_files();
    ASSERT_EQ(again.entries().size(), 2u);
    EXPECT_EQ(again.entries()[1].info, sub);
}

TEST_F(recent_files_test, opening_a_listed_project_changes_only_its_time) {
    recent_files list(dir_.string());
    list.record_saved("/p/one.vyk3", amp);
    list.record_saved("/p/two.vyk3", amp);
    const auto before = list.entries();
    // Later than the save by more than a tick, so that the new time shows.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto opened_at = vyk::current_tick_count();
    list.record_opened("/p/one.vyk3", sub);
    const auto after = list.entries();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].file_path, "/p/one.vyk3");
    // Opening a listed path keeps its stored device, although sub was passed, and only moves its
    // time forward.
    EXPECT_EQ(after[1].info, amp);
    EXPECT_GE(after[1].last_access, opened_at) << "saved at " << before[1].last_access;
    // As the file holds it: in whole milliseconds.
    EXPECT_EQ(after[0].last_access, before[0].last_access / 10000 * 10000);
    // An unlisted path that is opened is added at the front.
    list.record_opened("/p/three.vyk3", sub);
    EXPECT_EQ(list.entries()[0].file_path, "/p/three.vyk3");
}

TEST_F(recent_files_test, unreadable_lists_are_logged_and_ignored_whole) {
    recent_files list(dir_.string());
    list.read_recent_files();
    // With no list file, reading logs the missing path and leaves the list empty.
    EXPECT_NE(logs_->text().find("file does not exist " + list_file()), std::string::npos);

    // Texts rejected whole: an object instead of an array, an entry without info, a valid entry
    // followed by a number, and cut-off JSON. Even the good first entry of the third text is not
    // taken.
    for (const std::string text : {R"({"a":1})",
                                   R"([{"file_name":"a","file_path":"/a","last_access":1}])",
                                   R"([{"file_name":"a","file_path":"/a","info":{"brand_name":"","friendly_name":"","model_name":"","serial_number":""},"last_access":1},3])",
                                   "[{"}) {
        put(text);
        logs_->clear();
        recent_files bad(dir_.string());
        bad.read_recent_files();
        EXPECT_TRUE(bad.entries().empty()) << text;
        // The log line names the file, with the parser's message after the colon.
        EXPECT_NE(logs_->text().find("json exception on read of path " + list_file() + ": "), std::string::npos)
            << text;
    }
    // Numbers that do not fit: the list read before stays as it was.
    recent_files kept(dir_.string());
    kept.record_saved("/p/kept.vyk3", amp);
    kept.read_recent_files();
    ASSERT_EQ(kept.entries().size(), 1u);
    const auto good = contents();
    // Each number is fractional or overflows last_access, as in the JSON form test, and is put
    // into an otherwise good file.
    for (const char* number : {"-1.5", "2.5", "1e300", "922337203685478"}) {
        std::string text = good;
        // 14 is the length of the key with its quotes and colon, so `at` is where the value
        // starts; last_access is the entry's last key in sorted order, so the value ends at the
        // entry's closing brace.
        const auto at = text.find("\"last_access\":") + 14;
        text.replace(at, text.find('}', at) - at, number);
        put(text);
        logs_->clear();
        // A failed read leaves the one entry read before, not an empty list.
        kept.read_recent_files();
        ASSERT_EQ(kept.entries().size(), 1u) << text;
        EXPECT_EQ(kept.entries()[0].file_path, "/p/kept.vyk3");
        EXPECT_NE(logs_->text().find("json exception on read of path " + list_file() + ": "), std::string::npos)
            << text;
    }

    put(R"({"a":1})");
    recent_files object_file(dir_.string());
    object_file.read_recent_files();
    // The parser's own message is passed on into the log.
    EXPECT_NE(logs_->text().find("type must be array, but is object"), std::string::npos);
    object_file.record_saved("/p/x.vyk3", amp);  // the next change rewrites the file
    recent_files reread(dir_.string());
    reread.read_recent_files();
    // The rewrite replaced the object with an array, so a fresh reader accepts the file and finds
    // the one entry.
    EXPECT_EQ(reread.entries().size(), 1u);
}

TEST_F(recent_files_test, a_fifo_in_place_of_the_list_is_refused_at_once_and_logged) {
    // A named pipe stands where the list file should be; opening it for reading would wait for a
    // writer, so read_recent_files must come back at once, leave the list empty and log the path
    // as not a regular file.
    vyk::testing::fifo pipe(list_file());
    recent_files list(dir_.string());
    pipe.expect_returns([&] { list.read_recent_files(); });
    EXPECT_TRUE(list.entries().empty());
    EXPECT_NE(logs_->text().find("not a regular file " + list_file()), std::string::npos) << logs_->text();
}

TEST_F(recent_files_test, the_list_keeps_fifty_entries_of_bounded_texts) {
    // A file of sixty entries: the first fifty, the newest, are kept.
    auto many = nlohmann::json::array();
    // Sixty entries made in order, /p/0 first. The file's front is the newest, so reading keeps
    // /p/0 to /p/49 and drops the last ten.
    for (int i = 0; i < 60; ++i) {
        many.push_back(vyk::make_recent_file_entry("/p/" + std::to_string(i) + ".vyk3", amp));
    }
    put(many.dump());
    recent_files list(dir_.string());
    list.read_recent_files();
    ASSERT_EQ(list.entries().size(), recent_files::most_entries);
    EXPECT_EQ(list.entries().front().file_path, "/p/0.vyk3");
    EXPECT_EQ(list.entries().back().file_path, "/p/49.vyk3");

    // A new entry pushes the oldest out.
    list.record_saved("/p/new.vyk3", amp);
    ASSERT_EQ(list.entries().size(), recent_files::most_entries);
    EXPECT_EQ(list.entries().front().file_path, "/p/new.vyk3");
    // /p/49 fell off the back to keep the count at most_entries.
    EXPECT_EQ(list.entries().back().file_path, "/p/48.vyk3");

    // A device text beyond 256 bytes is neither recorded nor read.
    const std::string before = contents();
    device_info huge = amp;
    // 257 bytes, one past the limit.
    huge.friendly_name = std::string(257, 'x');
    // Neither call changes the in-memory list or the file, and the refusal is logged.
    list.record_saved("/p/huge.vyk3", huge);
    list.record_opened("/p/huge_opened.vyk3", huge);
    EXPECT_EQ(list.entries().front().file_path, "/p/new.vyk3");
    EXPECT_EQ(contents(), before);
    EXPECT_NE(logs_->text().find("not recorded in the recent files: a device text longer than 256 bytes"),
              std::string::npos);
    // The same limits hold on reading: a 257-byte device text or a 4097-byte path in the first
    // entry makes the whole file refused, leaving the new list empty.
    for (const auto& [member, text] : {std::pair{"/0/info/friendly_name", std::string(257, 'x')},
                                       std::pair{"/0/file_path", "/" + std::string(4096, 'p')}}) {
        auto damaged = nlohmann::json::parse(before);
        // The JSON pointer addresses a member of the array's first element.
        damaged[nlohmann::json::json_pointer(member)] = text;
        put(damaged.dump());
        recent_files refused(dir_.string());
        refused.read_recent_files();
        EXPECT_TRUE(refused.entries().empty()) << member;
    }
}

TEST_F(recent_files_test, removing_entries_and_files) {
    const auto project = (dir_ / "proj.vyk3").string();
    std::ofstream(project) << "{}";
    recent_files list(dir_.string());
    list.record_saved(project, amp);
    const auto written = contents();

    // An unlisted path without deletion still returns true, and the list file is not rewritten.
    EXPECT_TRUE(list.remove_recent_file("/not/listed.vyk3", false));
    EXPECT_EQ(contents(), written) << "not listed: the file is left untouched";

    const auto unlisted = (dir_ / "other.vyk3").string();
    std::ofstream(unlisted) << "{}";
    // With deletion asked, the file on disk goes even if it was never listed.
    EXPECT_TRUE(list.remove_recent_file(unlisted, true)) << "deleted although not listed";
    EXPECT_FALSE(fs::exists(unlisted));

    // A listed path with deletion: both the file and its entry go, leaving the list file as an
    // empty JSON array.
    EXPECT_TRUE(list.remove_recent_file(project, true));
    EXPECT_FALSE(fs::exists(project));
    EXPECT_EQ(contents(), "[]");
    // The path is now neither listed nor present on disk, so the call returns false.
    EXPECT_FALSE(list.remove_recent_file(project, true)) << "nothing left to delete";
}

TEST_F(recent_files_test, a_list_that_cannot_be_written_whole_leaves_the_old_file) {
    put("[]");
    // Twenty identical entries, far more than 256 bytes once written.
    const std::vector<recent_file_entry> long_list(20, vyk::make_recent_file_entry("/rooms/Living.vyk3", amp));
    {
        const vyk::testing::file_size_limit limit(256);  // stops root too
        // write_recent_files reports the failed write with false, and the old list file keeps its
        // text.
        EXPECT_FALSE(vyk::write_recent_files(list_file(), long_list));
    }
    EXPECT_EQ(contents(), "[]");

    auto not_utf8 = long_list.front();
    not_utf8.info.friendly_name = "Living \xff room";
    // Invalid UTF-8 in a device text makes the JSON dump fail, so the write returns false and the
    // old file stays.
    EXPECT_FALSE(vyk::write_recent_files(list_file(), {not_utf8}));
    EXPECT_EQ(contents(), "[]");
    // A count of 1 means the list file is the only thing in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file is left";
}

// Running copies of the program share the list file: each change is made
// to what the file holds, so no copy drops another's entries, and no copy
// brings back one that another removed. So it is where the folder takes no
// locks too (a network or FUSE mount): each change still starts from what
// the file holds.
TEST_F(recent_files_test, copies_on_one_folder_keep_each_others_entries_and_removals) {
    // Each step names which of three copies acts, what it does with which path, and the paths the
    // file must hold afterwards. In step four copy 0 saves P1 again and P1 stays last, because it
    // is already listed in the file. In step eight copy 0 removes P4, which it never read, and the
    // removal still reaches the file.
    struct step {
        int copy;
        enum { saved, opened, removed } what;
        const char* path;
        std::vector<const char*> file_after;  // front first
    };
    const step steps[] = {
        {0, step::saved, "/p/P1.vyk3", {"/p/P1.vyk3"}},
        {1, step::saved, "/p/P2.vyk3", {"/p/P2.vyk3", "/p/P1.vyk3"}},
        {2, step::saved, "/p/P3.vyk3", {"/p/P3.vyk3", "/p/P2.vyk3", "/p/P1.vyk3"}},
        {0, step::saved, "/p/P1.vyk3", {"/p/P3.vyk3", "/p/P2.vyk3", "/p/P1.vyk3"}},
        {1, step::opened, "/p/P4.vyk3", {"/p/P4.vyk3", "/p/P3.vyk3", "/p/P2.vyk3", "/p/P1.vyk3"}},
        {2, step::removed, "/p/P2.vyk3", {"/p/P4.vyk3", "/p/P3.vyk3", "/p/P1.vyk3"}},
        {1, step::saved, "/p/P5.vyk3", {"/p/P5.vyk3", "/p/P4.vyk3", "/p/P3.vyk3", "/p/P1.vyk3"}},
        {0, step::removed, "/p/P4.vyk3", {"/p/P5.vyk3", "/p/P3.vyk3", "/p/P1.vyk3"}},
        {2, step::opened, "/p/P3.vyk3", {"/p/P5.vyk3", "/p/P3.vyk3", "/p/P1.vyk3"}},
    };
    const auto paths = [](const recent_files& list) {
        std::vector<std::string> out;
        for (const auto& e : list.entries()) out.push_back(e.file_path);
        return out;
    };
    // Runs the steps twice, once with the lock available and once with file_locks_refused in
    // force; each run starts with no list file.
    for (const bool locks_refused : {false, true}) {
        SCOPED_TRACE(locks_refused ? "no lock can be taken" : "the list file's lock is taken");
        fs::remove(list_file());
        std::optional<vyk::testing::file_locks_refused> refused;
        if (locks_refused) refused.emplace();
        std::vector<std::unique_ptr<recent_files>> copies;
        for (int i = 0; i < 3; ++i) {
            // Three instances on the same folder, each having read the empty starting state.
            copies.push_back(std::make_unique<recent_files>(dir_.string()));
            copies.back()->read_recent_files();
        }
        for (const step& s : steps) {
            recent_files& copy = *copies[static_cast<std::size_t>(s.copy)];
            switch (s.what) {
                case step::saved: copy.record_saved(s.path, amp); break;
                case step::opened: copy.record_opened(s.path, amp); break;
                case step::removed: copy.remove_recent_file(s.path, false); break;
            }
            // A fresh reader shows what the file holds after the step.
            recent_files reader(dir_.string());
            reader.read_recent_files();
            EXPECT_EQ(paths(reader), std::vector<std::string>(s.file_after.begin(), s.file_after.end()))
                << "copy " << s.copy + 1 << " and " << s.path;
            EXPECT_EQ(paths(copy), paths(reader)) << "the copy that wrote shows what the file holds";
        }
    }
}

TEST_F(recent_files_test, a_worker_may_change_the_list_while_the_gui_thread_saves_and_reads_it) {
    // Every call adds a new path, so the list keeps growing (and reallocating)
    // while the other thread walks it.
    constexpr int per_thread = 100;
    auto path = [](const char* kind, int i) { return "/p/" + std::string(kind) + std::to_string(i) + ".vyk3"; };
    recent_files list(dir_.string());
    // The worker opens 100 new paths while this thread saves 100 others, copying the entries after
    // each save.
    std::thread worker([&] {
        for (int i = 0; i < per_thread; ++i) list.record_opened(path("opened", i), amp);
    });
    std::size_t last_size = 0;
    for (int i = 0; i < per_thread; ++i) {
        list.record_saved(path("saved", i), sub);
        const auto copy = list.entries();
        // The size seen must not shrink between copies: calls only add paths, and once the list is
        // full the size stays at most_entries.
        EXPECT_GE(copy.size(), last_size);
        last_size = copy.size();
    }
    worker.join();

    // The newest entries, each path once, each thread's paths newest first
    // and without a gap, and the file holds the same list.
    const auto entries = list.entries();
    ASSERT_EQ(entries.size(), recent_files::most_entries);
    int next_opened = -1;
    int next_saved = -1;
    // For each kind, the first entry met fixes the expected number, read past /p/ and the kind;
    // std::stoi stops at .vyk3. Each later entry of that kind must carry the next lower number, so
    // no path is missing or repeated within its kind.
    for (const auto& e : entries) {
        const bool opened = e.file_path.starts_with("/p/opened");
        int& next = opened ? next_opened : next_saved;
        const std::string kind = opened ? "opened" : "saved";
        if (next < 0) next = std::stoi(e.file_path.substr(3 + kind.size()));
        EXPECT_EQ(e.file_path, path(kind.c_str(), next--));
        EXPECT_EQ(e.info, opened ? amp : sub);
    }
    // The file's text equals the in-memory list dumped the same way, so the last write holds the
    // final list.
    EXPECT_EQ(contents(), nlohmann::json(entries).dump());
}

TEST_F(recent_files_test, every_operation_waits_while_another_thread_is_changing_the_list) {
    // The worker's change is held inside its write of the list while the GUI
    // thread runs one operation; that operation may not finish before the
    // change has.
    using namespace std::chrono_literals;
    struct row {
        const char* name;
        std::function<void(recent_files&)> run;
    };
    // One row per public operation, each run from this thread while the worker's write is held.
    const std::vector<row> rows{
        {"record_saved", [&](recent_files& l) { l.record_saved("/p/b.vyk3", sub); }},
        {"record_opened", [&](recent_files& l) { l.record_opened("/p/b.vyk3", sub); }},
        {"remove_recent_file", [&](recent_files& l) { l.remove_recent_file("/p/a.vyk3", false); }},
        {"entries", [&](recent_files& l) { (void)l.entries(); }},
        {"read_recent_files", [&](recent_files& l) { l.read_recent_files(); }},
    };
    for (const auto& r : rows) {
        std::atomic<int> writes{0};
        std::atomic<bool> holding{false};
        std::atomic<bool> finished{false};
        bool finished_while_held = false;
        // The writer hook wraps write_recent_files. Its second write is the worker's, since the
        // first is the save just below. It holds that write for up to 500 ms while finished is
        // false, then notes whether this thread's operation finished in the meantime.
        recent_files list(dir_.string(), [&](const std::string& path, const std::vector<recent_file_entry>& l) {
            if (writes++ == 1) {
                holding = true;
                const auto end = std::chrono::steady_clock::now() + 500ms;
                while (!finished && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
                finished_while_held = finished;
            }
            return vyk::write_recent_files(path, l);
        });
        list.record_saved("/p/a.vyk3", amp);
        std::thread worker([&] { list.record_opened("/p/c.vyk3", amp); });
        while (!holding) std::this_thread::yield();
        // If the operation waits for the worker's change, it cannot end before the hold does, so
        // finished is still false when the hook checks it.
        r.run(list);
        finished = true;
        worker.join();
        EXPECT_FALSE(finished_while_held) << r.name << " ran while the list was being changed";
    }
}
