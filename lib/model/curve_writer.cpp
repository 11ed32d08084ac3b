#include "model/curve_writer.h"

#include <memory>

#include "model/curve.h"
#include "model/curve_writer_impl.h"

namespace vyk {

void CCurveWriter::set_prefix(std::string) {}

void CCurveWriter::write(CCurve&) {}

bool CCurveWriter::enabled() const { return false; }

namespace {

// Owners of the two process-wide writers: created at start, deleted at exit.
std::unique_ptr<CCurveWriter> debug_writer_owner{new CCurveWriter};
std::unique_ptr<CCurveWriter_impl> file_writer_owner{new CCurveWriter_impl};

}  // namespace

CCurveWriter* debug_curve_writer = debug_writer_owner.get();
CCurveWriter_impl* file_curve_writer = file_writer_owner.get();

}  // namespace vyk
