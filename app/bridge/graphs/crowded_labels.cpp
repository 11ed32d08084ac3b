#include "bridge/graphs/crowded_labels.h"

#include <limits>

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>
#include <QtCharts/QCategoryAxis>

namespace vyk3_qml_cpp {
namespace {

// Qt Charts lays a horizontal axis's labels out in equal shares, the axis's
// width over one more than the number of labels, and shortens a label whose
// text is wider than its share less about 7 pixels (padding and the text's
// margins) to its first characters and "...". A pixel more is kept to spare.
constexpr double share_margin = 8;

}  // namespace

void leave_out_crowded_labels(QtCharts::QCategoryAxis& axis, const QRectF& plot) {
    const double span = axis.max() - axis.min();
    if (plot.width() <= 0 || span <= 0) return;
    const QFontMetricsF metrics(axis.labelsFont());
    const double gap = metrics.horizontalAdvance(QLatin1Char(' '));
    const QStringList labels = axis.categoriesLabels();
    QStringList crowded;
    double kept_left = std::numeric_limits<double>::infinity();
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        const double centre = plot.left() + (axis.endValue(*label) - axis.min()) / span * plot.width();
        const double half = metrics.horizontalAdvance(*label) / 2;
        if (centre + half + gap > kept_left) {
            crowded << *label;
        } else {
            kept_left = centre - half;
        }
    }
    for (const QString& label : crowded) axis.remove(label);
    // Then, one at a time, the labels that would be shortened, the widest
    // first (of equals, the lower frequency): each one left out widens the
    // share of the others.
    for (;;) {
        const QStringList kept = axis.categoriesLabels();
        const double share = plot.width() / (kept.size() + 1) - share_margin;
        const QString* widest = nullptr;
        double widest_width = share;
        for (const QString& label : kept) {
            const double width = metrics.horizontalAdvance(label);
            if (width > widest_width) {
                widest = &label;
                widest_width = width;
            }
        }
        if (!widest) break;
        axis.remove(*widest);
    }
}

}  // namespace vyk3_qml_cpp
