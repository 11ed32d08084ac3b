/*
 * Joins a maker and a model into one name, returning either part alone when the other is empty,
 * and also returning the model alone when it begins with the maker followed by a non-alphanumeric
 * character or nothing at all.
 */
#include "bridge/models/maker_and_model.h"

namespace vyk3_qml_cpp {

QString maker_and_model(const QString& maker, const QString& model) {
    if (maker.isEmpty()) return model;
    if (model.isEmpty()) return maker;
    const bool begins_with_maker = model.startsWith(maker, Qt::CaseInsensitive) &&
                                   (model.size() == maker.size() || !model.at(maker.size()).isLetterOrNumber());
    return begins_with_maker ? model : maker + QLatin1Char(' ') + model;
}

}  // namespace vyk3_qml_cpp
