#include "bridge/graphs/crowded_labels.h"

#include <limits>

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>
#include <QtCharts/QCategoryAxis>

namespace vyk3_qml_cpp {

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
}

}  // namespace vyk3_qml_cpp
