// A microphone calibration file as the calibration download stores it, read with
// the serial numbers of its file name.
//
// Input: one option byte, serial numbers a and b (4 bytes each, little-endian),
// then the file. Option bit 0: the rest is the file before sealing (the harness
// enciphers it, sets its size field and appends its check value), so that what
// lies behind the check value is reached too. Bit 1: the file is read from disk
// through the recorder set-up's path, named by its serial numbers.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/calibration_file.h"
#include "audio/calibration_file_writer.h"
#include "fuzz_support.h"

namespace {

const vyk::fuzz::scratch_folder& scratch() {
    static const vyk::fuzz::scratch_folder folder;
    return folder;
}

bool known_failure(const std::string& what) {
    return what == "Invalid calibration file" ||
           what == "Calibration file version is newer than this program. Check for updates." ||
           what ==
               "The file is not a calibration file in this program's format (a text file of frequencies and levels "
               "cannot be used)." ||
           what == "Could not open/read microphone calibration file";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    for (int i = 0; i < 4; ++i) a |= static_cast<std::uint32_t>(in.byte()) << (8 * i);
    for (int i = 0; i < 4; ++i) b |= static_cast<std::uint32_t>(in.byte()) << (8 * i);
    const std::string_view rest = in.rest();
    std::vector<std::uint8_t> file(rest.begin(), rest.end());
    if (options & 1) {
        file = audio_test::seal_calibration_file(std::move(file), a, b);
    }

    // The serial text is outside input as well.
    const vyk::calibration_serial any = vyk::parse_calibration_serial(rest);
    VYK_FUZZ_CHECK(any.ok || (any.a == 0 && any.b == 0));

    const std::size_t length = file.size();
    std::unique_ptr<vyk::ManagerImpl> m;
    try {
        if (options & 2) {
            const std::string serial = std::to_string(a) + "_" + std::to_string(b) + ".cal";
            const auto path = scratch().file(serial);
            vyk::fuzz::write_file(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
            m = vyk::make_file_correction(path.string(), serial);
        } else {
            m = std::make_unique<vyk::ManagerImpl>(std::move(file), length, a, b);
        }
    } catch (const std::runtime_error& e) {
        VYK_FUZZ_CHECK(known_failure(e.what()));
        return 0;
    }

    // What was accepted is a whole file of at least two points.
    VYK_FUZZ_CHECK(m->version() >= 1 && m->version() <= 3);
    VYK_FUZZ_CHECK(m->format_code() == 4915);
    VYK_FUZZ_CHECK(length >= 76 && (length - 28) % 24 == 0);
    VYK_FUZZ_CHECK(m->calibration_curve().size() == (length - 28) / 24);

    // A flat take from 0 Hz to 24 kHz: the correction moves no point of it,
    // inside the correction's own frequencies or beyond them, further than
    // the correction's own levels reach.
    vyk::CCurve levels = m->working_curve();
    levels.m_cvData.to_polar_db();
    const auto [lowest, highest] =
        std::minmax_element(levels.m_cvData.RealVect.begin(), levels.m_cvData.RealVect.end());
    std::vector<double> points{0.0};
    for (double f = 0.5; f < 24000.0; f *= std::pow(2.0, 1.0 / 12.0)) points.push_back(f);
    points.push_back(24000.0);
    vyk::CCurve measured(points.size(), 0, vyk::cv_polar, nullptr, nullptr, points.data());
    std::fill(measured.m_cvData.RealVect.begin(), measured.m_cvData.RealVect.end(), 1.0);
    m->apply(measured);
    VYK_FUZZ_CHECK(measured.size() == points.size());
    measured.m_cvData.to_polar_db();
    // Nor, whatever the file, beyond 300 dB either way.
    for (const double moved : measured.m_cvData.RealVect) {
        VYK_FUZZ_CHECK(moved >= -*highest - 1e-6 && moved <= -*lowest + 1e-6);
        VYK_FUZZ_CHECK(std::fabs(moved) <= 300.0 + 1e-6);
    }
    return 0;
}
