#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "waiting.h"

namespace vyk::testing {

/// A FIFO (a named pipe) standing where a reader expects a file, removed at
/// the end. A reader that opens it for reading blocks until a writer comes,
/// and reads from it until the writer leaves: the test fails instead of
/// hanging, since the FIFO lets go of every reader it still holds when the
/// test is done with it (it comes as a writer and leaves at once, which the
/// reader sees as an empty file).
class fifo {
public:
    explicit fifo(std::filesystem::path path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        EXPECT_TRUE(made_) << "mkfifo " << path_;
    }
    fifo(const fifo&) = delete;
    fifo& operator=(const fifo&) = delete;
    ~fifo() {
        release_readers();
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }

    /// Runs `read` on a thread of its own and fails the test when it has not
    /// returned within the tests' patience; it is then let go and waited for.
    template <class Read>
    void expect_returns(Read&& read) {
        std::atomic<bool> done{false};
        std::thread reader([&] {
            read();
            done = true;
        });
        EXPECT_TRUE(eventually([&] { return done.load(); })) << "the reader blocked on the FIFO " << path_;
        while (!done) {
            release_readers();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        reader.join();
    }

    /// Lets go of every reader waiting on the FIFO now.
    void release_readers() const {
        if (!made_) return;
        for (int i = 0; i < 50; ++i) {
            // Succeeds only while a reader has it open (or waits to).
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) return;
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

private:
    std::filesystem::path path_;
    bool made_ = false;
};

}  // namespace vyk::testing
