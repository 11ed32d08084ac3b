#pragma once

#include <string>

#include "model/curve_writer.h"

namespace vyk {

/// Writes each curve as one text file into the log directory. The file name
/// is the prefix and the curve's name (with a blank between them for a
/// frequency-domain curve) and ".txt", any "/" in it replaced by "_" so that
/// it stays in the log directory; an existing file is overwritten and a
/// file that cannot be opened is skipped. A frequency-domain curve is
/// converted to polar dB form in place. Not locked: one thread at a time.
class CCurveWriter_impl : public CCurveWriter {
public:
    void set_prefix(std::string prefix) override;
    void write(CCurve& curve) override;
    bool enabled() const override;

    const std::string& prefix() const noexcept { return prefix_; }

private:
    std::string prefix_;
};

/// A file writer with an empty prefix, beside the discarding writer.
extern CCurveWriter_impl* file_curve_writer;

}  // namespace vyk
