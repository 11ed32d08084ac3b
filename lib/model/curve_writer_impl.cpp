/*
 * Writes one curve as a text table in the log directory: six header lines, then one row per point.
 * A domain-0 curve is first switched to dB polar form, which changes the caller's curve. Its rows
 * are frequency, level and phase in degrees. Any other domain writes each point with its real part
 * only.
 */
#include "model/curve_writer_impl.h"

#include <algorithm>
#include <fstream>
#include <locale>
#include <utility>

#include "model/curve.h"
#include "pals/log_helper.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constexpr const char* column_gap = "     ";

}  // namespace

void CCurveWriter_impl::set_prefix(std::string prefix) {
    prefix_ = std::move(prefix);
}

bool CCurveWriter_impl::enabled() const { return true; }

void CCurveWriter_impl::write(CCurve& curve) {
    const bool frequency_domain = curve.m_ivIndex.domain == 0;
    // In the file name the prefix and curve name are joined with a blank for frequency data, but
    // in the header line they are joined directly. For example, prefix "L" and curve "sum" give
    // file "L sum.txt" and name "Lsum".
    std::string file_name = prefix_ + (frequency_domain ? " " : "") + curve.m_Text + ".txt";
    // Names are text, not paths: a separator in a prefix or curve name must not
    // lead the file out of the log directory.
    std::replace(file_name.begin(), file_name.end(), '/', '_');
    std::ofstream out(mini_pals::logging::log_directory_file(file_name), std::ios::out | std::ios::trunc);
    // The classic locale keeps the decimal point a period whatever the global locale is; with
    // scientific notation, precision 16 gives 16 digits after the point.
    out.imbue(std::locale::classic());
    out.precision(16);
    // A file that cannot be opened is skipped without any report.
    if (!out.is_open()) {
        return;
    }
    const std::size_t n = curve.size();
    out << "measurement exported from file\n";
    out << "measurement name= " << prefix_ << curve.m_Text << "\n";
    out << (frequency_domain ? "analysis type= Calculation\n" : "analysis type= Time\n");
    out << (frequency_domain ? "frequency domain data\n" : "time domain data\n");
    out << "DataPoints= " << n << "\n";
    out << (frequency_domain ? "DataUnits= Hz     dB          Deg\n" : "DataUnits= sec    volts\n");
    out << std::scientific;
    const auto& x = curve.m_ivIndex.values;
    if (frequency_domain) {
        curve.m_cvData.to_polar_db();
        const auto& level = curve.m_cvData.RealVect;
        const auto& phase = curve.m_cvData.ImagVect;
        for (std::size_t i = 0; i < n; ++i) {
            // Phase is converted from radians to degrees, so pi/2 is written as 9.0e+01.
            out << x[i] << column_gap << level[i] << column_gap << phase[i] * 180.0 / pi << "\n";
        }
    } else {
        const auto& samples = curve.m_cvData.RealVect;
        for (std::size_t i = 0; i < n; ++i) {
            out << x[i] << column_gap << samples[i] << "\n";
        }
    }
}

}  // namespace vyk
