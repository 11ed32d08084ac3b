#pragma once

#include <QColor>
#include <QString>

namespace vyk3_qml_cpp {

/// The colour of a curve, a pure function of its name, so that one curve looks
/// the same on every screen, in every legend and in the report. Safe on any thread.
QColor curve_color(const QString& name);

/// Entry n modulo 11 of the numbered palette.
QColor indexed_curve_color(unsigned n);

}  // namespace vyk3_qml_cpp
