/*
 * Tests the settings controller that keeps one JSON file in a folder. A missing file is created
 * with the defaults, and an existing one is read whole and is not rewritten by a read. A member of
 * the wrong type, outside the integer range or over its length limit makes the whole read fall
 * back to the defaults, with a logged error. The fixture gives each test its own folder and log
 * capture, and builds variants of a full file by editing one member's text. Further tests cover
 * clamped and optional members, two controllers over one file, an unwritable path, a FIFO in place
 * of the file, and language names.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fifo.h"
#include "file_management/app_settings_controller.h"
#include "log_capture.h"

namespace fs = std::filesystem;
using vyk::app_settings;
using vyk::app_settings_controller;

namespace {

// Keys in alphabetical order with no spaces: the exact bytes the first test expects the controller
// to write for a default app_settings.
constexpr const char* default_file =
    R"({"beta_update":false,"grid_zoom":100,"is_demo_mode":false,"is_first_time_launch":true,)"
    R"("is_opted_in_for_analytics":false,"is_professional_app_mode":0,"language_code":0,)"
    R"("last_used_export_pdf_file_path":"","last_used_file_path":"","version":"0.0.0"})";

// A complete file with every member away from its default.
constexpr const char* full_file =
    R"({"beta_update":true,"grid_zoom":140,"is_demo_mode":true,"is_first_time_launch":false,)"
    R"("is_opted_in_for_analytics":true,"is_professional_app_mode":1,"language_code":3,)"
    R"("last_used_export_pdf_file_path":"/pdf","last_used_file_path":"/proj","version":"1.2.3"})";

class app_settings_test : public ::testing::Test {
protected:
    // The folder name carries the test name and the process id, so neither two tests nor two runs
    // share a file; remove_all clears leftovers from an earlier run.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vyk_settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // A fresh capture per test keeps each test's log checks to its own lines.
        logs_ = std::make_unique<vyk::testing::log_capture>("APP_SETTINGS");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file() const { return (dir_ / "app_settings.json").string(); }
    void put(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::string contents() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Replaces one member's value text in the full file ("" removes it).
    static std::string edit(const std::string& member, const std::string& value) {
        std::string text = full_file;
        // The key includes its quotes and colon, so it cannot match inside another key.
        // find_first_of then stops at the member's comma or at the closing brace, because no value
        // in the full file contains either character.
        const auto key = "\"" + member + "\":";
        const auto at = text.find(key);
        auto end = text.find_first_of(",}", at);
        if (value.empty()) {
            // Removing a member erases through its comma. For the last member, version, there is
            // no comma after it and the one before it stays, so the text ends in `,}`.
            text.erase(at, end - at + (text[end] == ',' ? 1 : 0));
        } else {
            // Only the value text between the colon and the separator is swapped, for example
            // grid_zoom 140 becoming 120.0.
            text.replace(at + key.size(), end - at - key.size(), value);
        }
        return text;
    }

    fs::path dir_;
    std::unique_ptr<vyk::testing::log_capture> logs_;
};

}  // namespace

// The folder starts empty, so constructing the controller creates the file.
TEST_F(app_settings_test, first_start_writes_the_defaults_byte_for_byte) {
    app_settings_controller c(dir_.string());
    EXPECT_EQ(contents(), default_file);
    const auto& s = c.get_settings();
    EXPECT_TRUE(s.is_first_time_launch);
    EXPECT_EQ(s.version, "0.0.0");
    EXPECT_EQ(s.grid_zoom, 100);
    EXPECT_EQ(s, app_settings{});
}

TEST_F(app_settings_test, an_existing_file_is_left_as_it_is_and_read_whole) {
    put(full_file);
    app_settings_controller c(dir_.string());
    // Reading must not touch the file; the write below must reproduce the same bytes, so reading
    // and writing round-trip exactly.
    EXPECT_EQ(contents(), full_file);
    const auto& s = c.get_settings();
    EXPECT_TRUE(s.beta_update);
    EXPECT_EQ(s.grid_zoom, 140);
    EXPECT_TRUE(s.is_demo_mode);
    EXPECT_FALSE(s.is_first_time_launch);
    EXPECT_TRUE(s.is_opted_in_for_analytics);
    EXPECT_EQ(s.is_professional_app_mode, vyk::app_mode::professional_mode);
    EXPECT_EQ(s.language_code, vyk::language::german);
    EXPECT_EQ(s.last_used_export_pdf_file_path, "/pdf");
    EXPECT_EQ(s.last_used_file_path, "/proj");
    EXPECT_EQ(s.version, "1.2.3");
    vyk::write(file(), s);
    EXPECT_EQ(contents(), full_file) << "write gives back the same bytes";
}

TEST_F(app_settings_test, optional_members_and_number_forms) {
    struct row {
        std::string member, value;
        int grid_zoom;
        vyk::language language;
        bool beta;
        // Rows keep the full file's values (zoom 140, german, beta on, professional) except for
        // the member they edit.
        vyk::app_mode mode = vyk::app_mode::professional_mode;
    };
    using L = vyk::language;
    // A removed member takes its default: zoom 100, english, beta off. Zoom is held to 70..280, so
    // -5 and true give 70 and 2147483647 gives 280, while 120.0 reads as 120.
    for (const auto& r : {
             row{"grid_zoom", "", 100, L::german, true},
             row{"grid_zoom", "120.0", 120, L::german, true},
             // The zoom stays within the steps the program offers.
             row{"grid_zoom", "-5", 70, L::german, true},
             row{"grid_zoom", "true", 70, L::german, true},
             row{"grid_zoom", "2147483647", 280, L::german, true},
             row{"grid_zoom", "280", 280, L::german, true},
             // A mode the program does not know is the wizard, as an unknown
             // language is English.
             row{"is_professional_app_mode", "5", 140, L::german, true, vyk::app_mode::auto_mode},
             row{"language_code", "", 140, L::english, true},
             row{"language_code", "7", 140, L::english, true},  // one past the last catalogue
             row{"language_code", "9", 140, L::english, true},
             row{"language_code", "-1", 140, L::english, true},
             row{"language_code", "6", 140, L::japanese, true},
             row{"beta_update", "", 140, L::german, false},
             row{"last_used_file_path", "", 140, L::german, true},
         }) {
        // A new controller per row reads the edited file fresh; the version check shows the rest
        // of the file was still read.
        put(edit(r.member, r.value));
        app_settings_controller c(dir_.string());
        const auto& s = c.get_settings();
        EXPECT_EQ(s.grid_zoom, r.grid_zoom) << r.member << "=" << r.value;
        EXPECT_EQ(s.language_code, r.language) << r.member << "=" << r.value;
        EXPECT_EQ(s.beta_update, r.beta) << r.member << "=" << r.value;
        EXPECT_EQ(s.is_professional_app_mode, r.mode) << r.member << "=" << r.value;
        EXPECT_EQ(s.version, "1.2.3") << r.member << "=" << r.value;
    }
}

TEST_F(app_settings_test, a_malformed_file_reads_as_the_defaults_as_a_whole) {
    app_settings defaults;
    // These fail the read as a whole: a bool given as 1, non-integral numbers, and integers beyond
    // the 32-bit range. So 2147483647 is clamped but 4294967296 is rejected, as are overlong
    // texts, an array, a truncated object and an empty file.
    for (const auto& text : {
             edit("version", ""),
             edit("is_demo_mode", "1"),
             edit("is_professional_app_mode", "true"),
             edit("language_code", "\"de\""),
             edit("beta_update", "0"),
             edit("last_used_file_path", "3"),
             edit("grid_zoom", "1e20"),
             edit("grid_zoom", "120.7"),
             edit("grid_zoom", "-1.5"),
             edit("grid_zoom", "5000000000"),
             edit("grid_zoom", "4294967296"),
             edit("grid_zoom", "1e300"),
             edit("language_code", "2.5"),
             edit("language_code", "4294967299"),
             edit("is_professional_app_mode", "-1.5"),
             edit("is_professional_app_mode", "4294967297"),
             // Texts within their limits: a version is a name, folders are paths.
             edit("version", "\"" + std::string(257, '9') + "\""),
             edit("last_used_file_path", "\"/" + std::string(4096, 'd') + "\""),
             edit("last_used_export_pdf_file_path", "\"/" + std::string(4096, 'd') + "\""),
             std::string("[1,2]"),
             std::string("{\"is_demo_mode\":"),
             std::string(""),
         }) {
        put(text);
        logs_->clear();
        app_settings_controller c(dir_.string());
        EXPECT_EQ(c.get_settings(), defaults) << text;
        // The log line names the file, and the file keeps its bad contents.
        EXPECT_NE(logs_->text().find("read error: file data corrupted " + file()), std::string::npos) << text;
        EXPECT_EQ(contents(), text) << "a failed read does not rewrite the file";
    }
}

TEST_F(app_settings_test, text_after_the_object_is_not_looked_at) {
    std::string text(full_file);
    text.append(" trailing garbage {");
    put(text);
    app_settings_controller c(dir_.string());
    // Zoom 140 rather than 100 shows the object was read, not the defaults.
    EXPECT_EQ(c.get_settings().grid_zoom, 140);
}

// Each get_settings reads the file again, so what one controller writes is seen by the other;
// current() is an in-memory copy.
TEST_F(app_settings_test, two_controllers_over_one_file_stay_in_step) {
    app_settings_controller startup(dir_.string());
    app_settings_controller back_end(dir_.string());
    startup.set_grid_zoom(125);
    EXPECT_EQ(back_end.get_settings().grid_zoom, 125);

    back_end.current().is_demo_mode = true;  // an edit that is not written ...
    EXPECT_FALSE(back_end.get_settings().is_demo_mode);  // ... is lost at the next read

    back_end.current().language_code = vyk::language::french;
    // submit writes the edited copy, and startup's next read finds it.
    back_end.submit();
    EXPECT_EQ(startup.get_settings().language_code, vyk::language::french);
}

TEST_F(app_settings_test, missing_file_and_unwritable_folder_are_logged_not_thrown) {
    // The folder `nope` is never created, so the read finds no file and the write cannot open one.
    // Both report through the log, and the read returns the fallback passed in.
    const auto missing = (dir_ / "nope" / "app_settings.json").string();
    EXPECT_EQ(vyk::read(missing, app_settings{}), app_settings{});
    EXPECT_NE(logs_->text().find("read error: file does not exist " + missing), std::string::npos);
    vyk::write(missing, app_settings{});
    EXPECT_NE(logs_->text().find("write error: could not open file " + missing), std::string::npos);
}

TEST_F(app_settings_test, a_fifo_in_place_of_the_file_gives_the_defaults_at_once_and_stays) {
    // Opening a FIFO for reading would wait for a writer, and expect_returns fails the test if the
    // controller blocks. The controller must instead log that the path is not a regular file, use
    // the defaults and leave the FIFO in place.
    vyk::testing::fifo pipe(file());
    app_settings read{};
    pipe.expect_returns([&] {
        app_settings_controller controller(dir_.string());
        read = controller.get_settings();
    });
    EXPECT_EQ(read, app_settings{});
    EXPECT_TRUE(read.is_first_time_launch);
    EXPECT_NE(logs_->text().find("read error: not a regular file " + file()), std::string::npos) << logs_->text();
    EXPECT_EQ(fs::status(file()).type(), fs::file_type::fifo) << "left as it was";
}

TEST(language, codes_and_names) {
    using L = vyk::language;
    EXPECT_EQ(vyk::language_code_to_string(L::english), "en");
    EXPECT_EQ(vyk::language_code_to_string(L::chinese), "zh");
    EXPECT_EQ(vyk::language_code_to_string(L::japanese), "jv");
    // Codes outside the known range, 7 and -1, give en as english does.
    EXPECT_EQ(vyk::language_code_to_string(static_cast<L>(7)), "en");
    EXPECT_EQ(vyk::language_code_to_string(static_cast<L>(-1)), "en");
    EXPECT_EQ(vyk::language_display_name(L::french), "Français");
    EXPECT_EQ(vyk::language_display_name(L::japanese), "日本語");
}
