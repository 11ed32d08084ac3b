/*
 * Keeps names_ and colors_ as parallel lists whose indices always match, plus a map from each
 * curve to the name it was shown under, which remove_entry uses to find that index.
 */
#include "bridge/graphs/qgraph_legend.h"

#include "bridge/graphs/curve_color.h"

namespace vyk3_qml_cpp {

void qgraph_legend::add_entry(const QString& curve_name, const QString& display_name) {
    const QString shown = display_name.isEmpty() ? curve_name : display_name;
    // Duplicates are judged by the shown name, so two curves given one display name share a single
    // entry.
    if (names_.contains(shown)) return;
    shown_names_.insert(curve_name, shown);
    names_.append(shown);
    // The colour follows the curve, also when a translated name is shown.
    colors_.append(curve_color(curve_name).name());
    emit legend_changed();
}

void qgraph_legend::remove_entry(const QString& curve_name) {
    const int i = names_.indexOf(shown_names_.value(curve_name));
    if (i < 0) return;
    names_.removeAt(i);
    colors_.removeAt(i);
    emit legend_changed();
}

void qgraph_legend::removeAll() {
    names_.clear();
    colors_.clear();
    emit legend_changed();
}

}  // namespace vyk3_qml_cpp

#include "moc_qgraph_legend.cpp"
