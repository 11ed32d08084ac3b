#pragma once

class QRectF;

namespace QtCharts {
class QCategoryAxis;
}

namespace vyk3_qml_cpp {

/// Removes the labels of the horizontal `axis` (labels on their values, left
/// to right) that would touch their right-hand neighbour in `plot`, from the
/// highest frequency down: where "15" and "20" meet at the range's start,
/// "15" goes. Two kept labels are at least a blank apart, so that a reader
/// (or a text extractor) never takes them for one number. Then, the widest
/// first, it removes the labels that Qt Charts would shorten to "..." in the
/// equal share of the axis it gives each label, until every label left shows
/// whole. The screen's graphs and the report's charts share
/// this rule.
void leave_out_crowded_labels(QtCharts::QCategoryAxis& axis, const QRectF& plot);

}  // namespace vyk3_qml_cpp
