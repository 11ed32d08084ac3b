/*
 * Tests CCurveWriter_impl, which writes a curve as a text file into the log folder given to
 * LogHelper::InitializeLogging. The file name comes from the writer's prefix and the curve's
 * m_Text. Each test gets a fresh per-process temporary folder, so the files it checks are the only
 * ones there. Frequency-domain curves are converted in place to polar dB before writing, and
 * time-domain curves keep their format. The process-wide debug writer is disabled and neither
 * writes nor converts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "model/curve.h"
#include "model/curve_writer.h"
#include "model/curve_writer_impl.h"
#include "pals/log_helper.h"

namespace fs = std::filesystem;
using vyk::CCurve;

namespace {

std::string read_file(const fs::path& p) {
    // The file is read in binary mode so that line endings compare byte for byte.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Points the log directory at a fresh folder of its own.
class CurveWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes apart, and remove_all clears anything an
        // earlier run left behind.
        dir_ = fs::temp_directory_path() / ("vyk_curve_writer_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The written files are expected under dir_, so logging is pointed there before each test.
        vyk::mini_pals::logging::LogHelper::InitializeLogging(dir_.string());
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

CCurve frequency_curve() {
    const double x[] = {15.0, 100.5, 1000.0, 24000.0};
    const double re[] = {1.0, 0.0, -0.1, 0.0};
    const double im[] = {0.0, 10.0, 0.0, 0.0};
    // The points run from 15 Hz to 24000 Hz, and the last one is zero, which exercises the -800 dB
    // floor.
    CCurve c(4, 0, vyk::cv_rectangular, re, im, x);
    c.m_Text = "corrected";
    return c;
}

}  // namespace

TEST_F(CurveWriterTest, frequency_curve_matches_the_golden_file) {
    vyk::CCurveWriter_impl writer;
    EXPECT_TRUE(writer.enabled());
    writer.set_prefix("Profile 1 Front Left Position 1");
    CCurve c = frequency_curve();
    writer.write(c);
    EXPECT_EQ(c.m_cvData.format, vyk::cv_polar_db);  // converted in place
    // For a frequency-domain curve, the prefix and m_Text are joined by a blank.
    const fs::path written = dir_ / "Profile 1 Front Left Position 1 corrected.txt";
    ASSERT_TRUE(fs::exists(written));
    // VYK_MODEL_GOLDEN_DIR is a path given at build time.
    EXPECT_EQ(read_file(written), read_file(fs::path(VYK_MODEL_GOLDEN_DIR) / "curve_export_frequency.txt"));
    EXPECT_EQ(writer.prefix(), "Profile 1 Front Left Position 1");  // kept after a write
}

TEST_F(CurveWriterTest, time_curve_and_empty_prefix_file_names) {
    vyk::CCurveWriter_impl writer;
    const double samples[] = {0.5, -0.25};
    CCurve take(2, 48000, samples);
    take.m_Text = "take";
    writer.write(take);
    // For a time-domain curve there is no blank before the name. The index steps by 1/48000 s
    // (2.0833e-05), and values are written in scientific form with 16 digits after the point.
    EXPECT_EQ(read_file(dir_ / "take.txt"),
              "measurement exported from file\n"
              "measurement name= take\n"
              "analysis type= Time\n"
              "time domain data\n"
              "DataPoints= 2\n"
              "DataUnits= sec    volts\n"
              "0.0000000000000000e+00     5.0000000000000000e-01\n"
              "2.0833333333333333e-05     -2.5000000000000000e-01\n");
    EXPECT_EQ(take.m_cvData.format, vyk::cv_rectangular);

    // A default curve is frequency domain with no points, and its header is still written, with
    // DataPoints= 0.
    CCurve empty;
    empty.m_Text = "corrected";
    writer.write(empty);  // a blank before the name of a frequency-domain curve
    EXPECT_EQ(read_file(dir_ / " corrected.txt"),
              "measurement exported from file\n"
              "measurement name= corrected\n"
              "analysis type= Calculation\n"
              "frequency domain data\n"
              "DataPoints= 0\n"
              "DataUnits= Hz     dB          Deg\n");
}

TEST_F(CurveWriterTest, unopenable_file_is_skipped) {
    vyk::CCurveWriter_impl writer;
    // A folder takes the file's path, so the open fails. The write must return without throwing
    // and leave the folder in place.
    fs::create_directories(dir_ / "x.txt");  // a folder where the file would go
    // The null sample pointer gives one zero sample.
    CCurve take(1, 1000, nullptr);
    take.m_ivIndex.domain = 1;
    take.m_Text = "x";
    writer.write(take);
    EXPECT_TRUE(fs::is_directory(dir_ / "x.txt"));
}

TEST_F(CurveWriterTest, separators_in_names_stay_inside_the_log_directory) {
    vyk::CCurveWriter_impl writer;
    // Slashes in the prefix and in the name become underscores in the file name. Because this is a
    // time-domain curve, no blank joins "../up/" and "a/b".
    writer.set_prefix("../up/");
    CCurve take(1, 1000, nullptr);
    take.m_Text = "a/b";
    writer.write(take);
    EXPECT_TRUE(fs::exists(dir_ / ".._up_a_b.txt"));
    // Nothing may be created above the log folder.
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "up"));
    const std::string text = read_file(dir_ / ".._up_a_b.txt");
    EXPECT_NE(text.find("measurement name= ../up/a/b\n"), std::string::npos);  // the name itself is kept
}

TEST_F(CurveWriterTest, process_writer_discards_curves) {
    // The debug writer is disabled, and the file writer is enabled with an empty prefix.
    ASSERT_NE(vyk::debug_curve_writer, nullptr);
    ASSERT_NE(vyk::file_curve_writer, nullptr);
    EXPECT_FALSE(vyk::debug_curve_writer->enabled());
    EXPECT_TRUE(vyk::file_curve_writer->enabled());
    EXPECT_TRUE(vyk::file_curve_writer->prefix().empty());
    vyk::debug_curve_writer->set_prefix("auto phase");
    CCurve c = frequency_curve();
    vyk::debug_curve_writer->write(c);
    // A disabled writer does not convert the curve to dB either.
    EXPECT_EQ(c.m_cvData.format, vyk::cv_rectangular);
    EXPECT_FALSE(fs::exists(dir_ / "auto phase corrected.txt"));
    // Both the blank and the no-blank name are checked, so no file was written under either rule.
    EXPECT_FALSE(fs::exists(dir_ / "auto phasecorrected.txt"));
}
