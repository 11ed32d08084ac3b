#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "child_process.h"
#include "fifo.h"
#include "file_locks_refused.h"
#include "file_size_limit.h"
#include "pals/file_functions.h"

namespace fs = std::filesystem;
using vyk::mini_pals::read_failure;
using vyk::mini_pals::read_regular_file;
using vyk::mini_pals::same_regular_content;
using vyk::mini_pals::write_whole_file;
using vyk::mini_pals::held_lock;
using vyk::mini_pals::lock_is_held;
using vyk::mini_pals::try_lock_file;

namespace {

class write_whole_file_test : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vyk_write_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Every name in the folder, so that a left-over temporary file shows.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }

    fs::path dir_;
};

}  // namespace

TEST_F(write_whole_file_test, creates_or_replaces_the_whole_file_and_leaves_nothing_beside_it) {
    const auto target = dir_ / "project.vyk3";
    ASSERT_TRUE(write_whole_file(target.string(), "a long first content"));
    EXPECT_EQ(contents(target), "a long first content");

    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(write_whole_file(target.string(), "short"));
    EXPECT_EQ(contents(target), "short") << "nothing of the longer old content remains";
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), std::set<std::string>{"project.vyk3"});
}

TEST_F(write_whole_file_test, a_failed_write_keeps_the_old_target_and_leaves_no_temporary_file) {
    // Failures that stop root as well: permission bits would not.
    const std::string big(64 * 1024, 'x');
    struct failure {
        const char* what;
        fs::path target;
        std::string content;
        bool limit_size;
        std::errc reason;
    };
    const failure cases[] = {
        {"the folder is missing", dir_ / "missing" / "project.vyk3", "new", false, std::errc::no_such_file_or_directory},
        {"the target is a folder", dir_ / "folder", "new", false, std::errc::is_a_directory},
        {"the disk takes only part of the bytes", dir_ / "project.vyk3", big, true, std::errc::file_too_large},
    };
    std::ofstream(dir_ / "project.vyk3", std::ios::binary) << "old project";
    fs::create_directories(dir_ / "folder");
    std::ofstream(dir_ / "folder" / "inside", std::ios::binary) << "kept";
    const auto before = names();

    for (const auto& c : cases) {
        vyk::mini_pals::write_outcome written;
        if (c.limit_size) {
            const vyk::testing::file_size_limit limit(1024);
            written = write_whole_file(c.target.string(), c.content);
        } else {
            written = write_whole_file(c.target.string(), c.content);
        }
        EXPECT_FALSE(written) << c.what;
        EXPECT_TRUE(written.error == c.reason) << c.what << ": " << written.error.message();
        EXPECT_EQ(names(), before) << c.what;
        EXPECT_EQ(contents(dir_ / "project.vyk3"), "old project") << c.what;
        EXPECT_EQ(contents(dir_ / "folder" / "inside"), "kept") << c.what;
        EXPECT_FALSE(fs::exists(dir_ / "missing")) << c.what;
    }
}

namespace {

VYK_CHILD_BODY(writes_a_new_project) {
    const auto written = write_whole_file(arguments.at(0), "new project");
    return written ? std::string("written") : std::to_string(written.error.value());
}

}  // namespace

// Permission bits stop every user but root, who runs the tests: the writes
// run in a child that has given up root's rights. A file the user may not
// write is never replaced, although the folder would take a new one.
TEST_F(write_whole_file_test, a_file_or_folder_the_user_may_not_write_is_refused_as_permission_denied) {
    struct permission_case {
        const char* what;
        fs::perms folder;
        fs::perms file;
        std::string outcome;  // the child's report: the error's value, or "written"
    };
    const auto all = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
    const auto read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto read_write =
        read_only | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const auto no_writing = all & ~(fs::perms::group_write | fs::perms::others_write);
    const permission_case cases[] = {
        {"a writable file in a writable folder", all, read_write, "written"},
        {"a read-only file in a writable folder", all, read_only, std::to_string(EACCES)},
        {"a writable file in a folder the user may not write", no_writing, read_write, std::to_string(EACCES)},
    };
    const auto target = dir_ / "project.vyk3";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(target, std::ios::binary | std::ios::trunc) << "old project";
        fs::permissions(target, c.file);
        fs::permissions(dir_, c.folder);
        const std::string outcome = vyk::testing::in_unprivileged_child("writes_a_new_project", {target.string()});
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(contents(target), c.outcome == "written" ? "new project" : "old project");
        EXPECT_EQ(names(), std::set<std::string>{"project.vyk3"}) << "no temporary file is left";
        if (c.outcome == "written") {
            EXPECT_EQ(fs::status(target).permissions(), c.file) << "the file keeps its permission bits";
        }
    }
}

TEST_F(write_whole_file_test, writing_through_a_link_replaces_the_file_it_names_and_keeps_the_link) {
    fs::create_directories(dir_ / "real");
    const auto real = dir_ / "real" / "project.vyk3";
    const auto link = dir_ / "project.vyk3";
    ASSERT_TRUE(write_whole_file(real.string(), "old"));
    fs::create_symlink(fs::path("real") / "project.vyk3", link);

    ASSERT_TRUE(write_whole_file(link.string(), "new"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(contents(real), "new");
    EXPECT_EQ(names(), (std::set<std::string>{"project.vyk3", "real"}));
}

// A save killed between creating its temporary file and the rename leaves the
// file behind; the next write into the folder clears it away, but never the
// file of a writer that still runs.
TEST_F(write_whole_file_test, temporaries_left_by_writers_that_no_longer_run_go_with_the_next_write) {
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const auto temporary = [](pid_t pid, int n) {
        return ".vyk-write-" + std::to_string(pid) + "-" + std::to_string(n) + ".tmp";
    };
    const std::set<std::string> stale{temporary(ended, 0), temporary(ended, 17)};
    const std::set<std::string> kept{temporary(::getppid(), 3), temporary(::getpid(), 9), ".vyk-write-x-1.tmp",
                                     ".vyk-write-12.tmp", "notes.tmp"};
    for (const auto& name : stale) std::ofstream(dir_ / name) << "half a project";
    for (const auto& name : kept) std::ofstream(dir_ / name) << "someone's";

    ASSERT_TRUE(write_whole_file((dir_ / "project.vyk3").string(), "new"));

    std::set<std::string> expected = kept;
    expected.insert("project.vyk3");
    EXPECT_EQ(names(), expected);
}

namespace {
using read_regular_file_test = write_whole_file_test;
}  // namespace

TEST_F(read_regular_file_test, reads_a_regular_file_or_a_link_to_one_whole) {
    const std::string bytes = std::string("a\0b", 3) + std::string(200000, 'x');
    std::ofstream(dir_ / "file", std::ios::binary) << bytes;
    fs::create_symlink("file", dir_ / "link");
    for (const char* name : {"file", "link"}) {
        const auto read = read_regular_file((dir_ / name).string());
        EXPECT_EQ(read.failure, read_failure::none) << name;
        EXPECT_EQ(read.bytes, bytes) << name;
    }
    std::ofstream(dir_ / "empty", std::ios::binary);
    const auto empty = read_regular_file((dir_ / "empty").string());
    EXPECT_TRUE(empty);
    EXPECT_EQ(empty.bytes, "");
}

TEST_F(read_regular_file_test, refuses_whatever_is_not_a_regular_file_at_once_and_unread) {
    vyk::testing::fifo pipe(dir_ / "pipe");
    fs::create_directories(dir_ / "folder");
    fs::create_symlink("pipe", dir_ / "link_to_pipe");
    struct row {
        const char* what;
        std::string path;
        read_failure expected;
    };
    const row rows[] = {
        {"a FIFO", pipe.string(), read_failure::not_regular},
        {"a link to a FIFO", (dir_ / "link_to_pipe").string(), read_failure::not_regular},
        {"a folder", (dir_ / "folder").string(), read_failure::not_regular},
        {"a character device", "/dev/null", read_failure::not_regular},
        {"nothing", (dir_ / "missing").string(), read_failure::missing},
        {"a path through a file", (dir_ / "pipe" / "x").string(), read_failure::missing},
    };
    for (const auto& r : rows) {
        vyk::mini_pals::whole_file read;
        pipe.expect_returns([&] { read = read_regular_file(r.path); });
        EXPECT_EQ(read.failure, r.expected) << r.what;
        EXPECT_FALSE(read) << r.what;
        EXPECT_EQ(read.bytes, "") << r.what;
    }
}

// Two files hold the same bytes when both are regular files of one size
// whose chunks all agree; a FIFO is refused unread, as by read_regular_file.
TEST_F(read_regular_file_test, two_files_compared_chunk_by_chunk_are_the_same_only_to_their_last_byte) {
    const auto put_bytes = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    };
    put_bytes("ten", "0123456789");
    put_bytes("ten again", "0123456789");
    put_bytes("last differs", "012345678!");
    put_bytes("first differs", "!123456789");
    put_bytes("one more", "0123456789!");
    put_bytes("empty", "");
    put_bytes("empty too", "");
    fs::create_symlink("ten again", dir_ / "link");
    vyk::testing::fifo pipe(dir_ / "pipe");
    struct row {
        const char* other;
        const char* with;
        bool same;
    };
    const row rows[] = {
        {"ten again", "ten", true},       {"link", "ten", true},          {"last differs", "ten", false},
        {"first differs", "ten", false},  {"one more", "ten", false},      {"empty too", "empty", true},
        {"missing", "ten", false},        {"pipe", "ten", false},
    };
    for (const row& r : rows) {
        bool same = !r.same;
        // Chunks of 4 bytes: the files end inside their third chunk.
        pipe.expect_returns(
            [&] { same = same_regular_content((dir_ / r.with).string(), (dir_ / r.other).string(), 4); });
        EXPECT_EQ(same, r.same) << r.other;
    }
}

TEST_F(read_regular_file_test, a_file_longer_than_the_limit_is_refused) {
    std::ofstream(dir_ / "file", std::ios::binary) << "0123456789";
    EXPECT_EQ(read_regular_file((dir_ / "file").string(), 10).bytes, "0123456789");
    const auto longer = read_regular_file((dir_ / "file").string(), 9);
    EXPECT_EQ(longer.failure, read_failure::too_large);
    EXPECT_EQ(longer.bytes, "");
}

// Where process ids start again in each sandbox, a dead writer may have had
// our own id: its left-overs take none of our names, and a link named like a
// temporary file is no file of ours to remove.
TEST_F(write_whole_file_test, temporaries_of_a_dead_writer_with_our_process_id_neither_block_a_write_nor_links_go) {
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    std::set<std::string> kept;
    for (int n = 0; n < 100; ++n) {
        const auto name = ".vyk-write-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp";
        std::ofstream(dir_ / name) << "half a project";
        kept.insert(name);
    }
    std::ofstream(dir_ / "notes.txt") << "notes";
    const auto link = ".vyk-write-" + std::to_string(ended) + "-1.tmp";
    fs::create_symlink("notes.txt", dir_ / link);
    kept.insert({"notes.txt", link});

    ASSERT_TRUE(write_whole_file((dir_ / "project.vyk3").string(), "new"));

    EXPECT_EQ(contents(dir_ / "project.vyk3"), "new");
    std::set<std::string> expected = kept;
    expected.insert("project.vyk3");
    EXPECT_EQ(names(), expected);
}

namespace {
using lock_file_test = write_whole_file_test;

// Holds the lock of the file its argument names, with a note, until it is
// killed.
VYK_CHILD_BODY(holds_a_lock) {
    held_lock lock = try_lock_file(arguments.at(0));
    vyk::testing::tell_parent(lock && lock.write_note("/home/user/Room.vyk3") ? "held" : "not held");
    for (;;) ::pause();
}

}  // namespace

// A lock tells whether whoever took it still runs: it holds while its
// process lives, however that process ends, and its note outlives it.
TEST_F(lock_file_test, a_lock_holds_while_its_process_runs_and_its_note_outlives_a_kill) {
    const std::string path = (dir_ / "work.lock").string();
    vyk::testing::started_child holder(vyk::testing::child_body_program("holds_a_lock", {path}));
    ASSERT_EQ(holder.read_text(), "held") << holder.not_started();
    EXPECT_TRUE(lock_is_held(path));
    EXPECT_FALSE(try_lock_file(path)) << "a second holder is refused while the first runs";

    const int killed = holder.kill();
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << vyk::testing::describe_status(killed);
    EXPECT_FALSE(lock_is_held(path));
    EXPECT_EQ(read_regular_file(path).bytes, "/home/user/Room.vyk3");
    held_lock mine = try_lock_file(path);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(lock_is_held(path));
    EXPECT_FALSE(try_lock_file(path)) << "also within one process";
    mine = held_lock{};
    EXPECT_FALSE(lock_is_held(path));
    EXPECT_FALSE(lock_is_held((dir_ / "missing.lock").string()));
}

namespace {

VYK_CHILD_BODY(takes_a_lock_twice) {
    const std::string& path = arguments.at(0);
    held_lock first = try_lock_file(path);
    const bool second = static_cast<bool>(try_lock_file(path));
    return std::string(first ? "taken" : "not taken") + (second ? ", taken twice" : "") +
           (lock_is_held(path) ? ", held" : "");
}

}  // namespace

// A lock file left by a run under another user (sudo) can only be read:
// it must still tell the copies of the program apart.
TEST_F(lock_file_test, a_lock_file_the_user_may_only_read_still_takes_the_lock) {
    const std::string path = (dir_ / "work.lock").string();
    ASSERT_TRUE(try_lock_file(path));  // made by root, 0644, and let go
    EXPECT_EQ(vyk::testing::in_unprivileged_child("takes_a_lock_twice", {path}), "taken, held");
}

// Only a lock held by someone else means a running holder: a lock that
// cannot be taken for another reason says so, and leaves no file it made.
TEST_F(lock_file_test, a_lock_not_taken_says_whether_someone_holds_it_and_leaves_no_file_of_its_own) {
    using vyk::mini_pals::lock_refusal;
    const std::string held_path = (dir_ / "held.lock").string();
    const held_lock holder = try_lock_file(held_path);
    ASSERT_TRUE(holder);
    fs::create_directories(dir_ / "folder.lock");
    write_whole_file((dir_ / "left.lock").string(), "/home/user/Room.vyk3");
    struct case_t {
        const char* what;
        fs::path path;
        bool locks_refused;
        lock_refusal why;
        bool file_after;
    };
    const case_t cases[] = {
        {"a free lock", dir_ / "free.lock", false, lock_refusal::none, true},
        {"a lock someone holds", held_path, false, lock_refusal::held, true},
        {"a folder in the lock file's place", dir_ / "folder.lock", false, lock_refusal::unusable, true},
        {"a folder that does not exist", dir_ / "missing" / "x.lock", false, lock_refusal::unusable, false},
        {"a file system without locks", dir_ / "new.lock", true, lock_refusal::unusable, false},
        {"a lock file found there", dir_ / "left.lock", true, lock_refusal::unusable, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<vyk::testing::file_locks_refused> refused;
        if (c.locks_refused) refused.emplace();
        lock_refusal why = lock_refusal::held;
        const held_lock lock = try_lock_file(c.path.string(), &why);
        EXPECT_EQ(static_cast<bool>(lock), c.why == lock_refusal::none);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(fs::exists(c.path), c.file_after);
        EXPECT_FALSE(c.locks_refused && lock_is_held(held_path)) << "nor does anything seem held";
    }
    EXPECT_EQ(read_regular_file((dir_ / "left.lock").string()).bytes, "/home/user/Room.vyk3");
}

// A lock file deleted (or replaced) while its lock is held no longer
// excludes anybody: its holder can tell.
TEST_F(lock_file_test, a_holder_tells_when_its_lock_file_is_gone_or_replaced) {
    const std::string path = (dir_ / "work.lock").string();
    const held_lock lock = try_lock_file(path);
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock.still_at(path));
    fs::remove(path);
    EXPECT_FALSE(lock.still_at(path));
    const held_lock other = try_lock_file(path);
    EXPECT_TRUE(other) << "the name is free for anybody";
    EXPECT_FALSE(lock.still_at(path));
    EXPECT_TRUE(other.still_at(path));
}

namespace {

// Takes its own stamp, then forks (it has the one thread a program starts
// with): the child tells its process id and its stamp ("pid id started") and
// waits until it is killed, or its parent ends; the parent ends once it has
// reaped it.
VYK_CHILD_BODY(forks_a_child_that_tells_its_stamp) {
    vyk::mini_pals::this_process();
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const vyk::mini_pals::process_stamp stamp = vyk::mini_pals::this_process();
        vyk::testing::tell_parent(std::to_string(::getpid()) + " " + std::to_string(stamp.id) + " " +
                                  std::to_string(stamp.started));
        for (;;) ::pause();
    }
    vyk::testing::tell_parent("");  // only the child's text
    ::waitpid(child, nullptr, 0);
    return "";
}

}  // namespace

// A process's stamp tells it from any later process given the same id.
TEST(process_stamp, a_stamp_runs_exactly_as_long_as_its_process) {
    using vyk::mini_pals::process_runs;
    using vyk::mini_pals::process_stamp;
    const process_stamp me = vyk::mini_pals::this_process();
    EXPECT_EQ(me.id, static_cast<long>(::getpid()));
    EXPECT_TRUE(process_runs(me));
    EXPECT_FALSE(process_runs({me.id, me.started + 1})) << "another process under this id";
    EXPECT_FALSE(process_runs({}));

    // A process forked from one that took its stamp.
    vyk::testing::started_child forking(vyk::testing::child_body_program("forks_a_child_that_tells_its_stamp"));
    long forked = 0;
    process_stamp stamp;
    std::istringstream told(forking.read_text());
    ASSERT_TRUE(told >> forked >> stamp.id >> stamp.started) << forking.not_started();
    EXPECT_EQ(stamp.id, forked);
    EXPECT_NE(stamp, me);
    EXPECT_TRUE(process_runs(stamp));
    ASSERT_EQ(::kill(static_cast<pid_t>(forked), SIGKILL), 0);
    const int ended = forking.wait();  // once it has reaped the killed one
    ASSERT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 0) << vyk::testing::describe_status(ended);
    EXPECT_FALSE(process_runs(stamp));
}

namespace {

VYK_CHILD_BODY(probes_a_folder) {
    return vyk::mini_pals::folder_takes_write(arguments.at(0)) ? "takes" : "refuses";
}

}  // namespace

// A folder takes a write when a small file can be written there, and, asked
// for room, when that much stays free besides.
TEST(folder_takes_write, only_where_a_file_can_be_written_and_the_room_is_free) {
    const fs::path dir = fs::temp_directory_path() / ("vyk_takes_write_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "refusing");
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(vyk::mini_pals::folder_takes_write(dir.string()));
    EXPECT_TRUE(vyk::mini_pals::folder_takes_write(dir.string(), 4096));
    EXPECT_FALSE(vyk::mini_pals::folder_takes_write(dir.string(), std::uint64_t{1} << 62)) << "no such room";
    EXPECT_FALSE(vyk::mini_pals::folder_takes_write((dir / "missing").string()));
    {
        // A full disk: the file can be made, but not filled.
        vyk::testing::file_size_limit full(16);
        EXPECT_FALSE(vyk::mini_pals::folder_takes_write(dir.string()));
    }
    // A folder that may not be written, for a user who is not its owner.
    EXPECT_EQ(vyk::testing::in_unprivileged_child("probes_a_folder", {(dir / "refusing").string()}), "refuses");
    EXPECT_TRUE(fs::is_empty(dir / "refusing"));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"refusing"}) << "the probe leaves nothing behind";
    fs::remove_all(dir);
}
