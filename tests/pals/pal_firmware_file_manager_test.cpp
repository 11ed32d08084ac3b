/*
 * Tests the firmware update reader from make_firmware_file_manager. open joins the folder given at
 * construction and the name as plain strings, with no separator added, and returns the file size.
 * When the file cannot be opened, it throws runtime_error naming the joined path. read then copies
 * bytes in order into a buffer at a given offset. The fixture writes a 19-byte file and an empty
 * one into a per-process temp folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "fifo.h"
#include "pals/common/pal_firmware_file_manager.h"

namespace fs = std::filesystem;

namespace {

struct firmware_stream : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("vyk_fw_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Ten digits, six lowercase letters and three capitals make 19 bytes, so sizes and
        // contents can be checked by position.
        std::ofstream(dir / "upd.upd", std::ios::binary) << "0123456789abcdefXYZ";
        std::ofstream(dir / "empty.upd", std::ios::binary);
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(firmware_stream, sizes_and_sequential_reads_at_buffer_offsets) {
    auto fw = vyk::mini_pals::make_firmware_file_manager(dir.string() + "/");
    EXPECT_EQ(fw->open("empty.upd"), 0);
    EXPECT_EQ(fw->open("upd.upd"), 19);
    EXPECT_EQ(fw->file_name(), dir.string() + "/upd.upd");
    char buf[32] = {};
    // read takes the buffer, a byte count and an offset into the buffer. The first 12 bytes land
    // at buf+10, and the next read goes on where that one stopped, filling buf[0..3].
    EXPECT_TRUE(fw->read(buf, 12, 10));
    EXPECT_TRUE(fw->read(buf, 4, 0));
    EXPECT_EQ(std::string(buf + 10, 12), "0123456789ab");
    EXPECT_EQ(std::string(buf, 4), "cdef");
    // A read that asks for more than remains fails as a whole rather than returning fewer bytes.
    EXPECT_FALSE(fw->read(buf, 4, 0)) << "only three bytes remain";
}

TEST_F(firmware_stream, a_failed_open_names_its_path_and_the_object_stays_usable) {
    // With no trailing separator, the name is appended directly to the folder name, giving a path
    // that does not exist.
    auto fw = vyk::mini_pals::make_firmware_file_manager(dir.string());  // no final separator
    try {
        fw->open("upd.upd");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Firmware update stream (" + dir.string() + "upd.upd) could not be opened");
    }
    EXPECT_EQ(fw->file_name(), dir.string() + "upd.upd");
    // A leading slash in the name supplies the separator the folder lacks, so the same reader now
    // opens the file.
    EXPECT_EQ(fw->open("/upd.upd"), 19);
    EXPECT_THROW(fw->open("/"), std::runtime_error) << "a folder is no update file";
    // file_name keeps the last attempted path even when that open failed.
    EXPECT_EQ(fw->file_name(), dir.string() + "/");
    char buf[4];
    EXPECT_FALSE(fw->read(buf, 1, 0)) << "nothing is left open after the failed attempt";
}

TEST_F(firmware_stream, an_empty_folder_takes_full_paths) {
    auto fw = vyk::mini_pals::make_firmware_file_manager("");
    EXPECT_EQ(fw->open((dir / "upd.upd").string()), 19);
}

// An ordinary open of a FIFO waits for a writer. The open here must return with the usual error
// while nothing writes to the pipe, and a later open of a real file must still work.
TEST_F(firmware_stream, a_fifo_named_like_an_update_file_is_refused_without_blocking) {
    vyk::testing::fifo pipe(dir / "pipe.upd");
    auto fw = vyk::mini_pals::make_firmware_file_manager(dir.string() + "/");
    std::string error;
    pipe.expect_returns([&] {
        try {
            fw->open("pipe.upd");
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    });
    EXPECT_EQ(error, "Firmware update stream (" + dir.string() + "/pipe.upd) could not be opened");
    char buf[1];
    EXPECT_FALSE(fw->read(buf, 1, 0));
    EXPECT_EQ(fw->open("upd.upd"), 19) << "the reader stays usable";
}
