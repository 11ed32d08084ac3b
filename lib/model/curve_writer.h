#pragma once

#include <string>

namespace vyk {

class CCurve;

/// Receives intermediate curves for inspection. This base writer discards
/// everything; `CCurveWriter_impl` writes text files.
class CCurveWriter {
public:
    virtual ~CCurveWriter() = default;

    /// Text put in front of every curve name. Ignored here.
    virtual void set_prefix(std::string prefix);
    /// Hands over one curve. Does nothing here (the curve is left untouched).
    virtual void write(CCurve& curve);
    /// Whether written curves go anywhere: false here.
    virtual bool enabled() const;
};

/// The writer every caller uses: a discarding one. Null before static
/// initialisation of the library has run; callers skip a null writer.
extern CCurveWriter* debug_curve_writer;

}  // namespace vyk
