#pragma once

#include <QString>

namespace vyk3_qml_cpp {

/// A device's maker and model as one line ("<maker> <model>"), the way the
/// device lists and the upload step name a device. A model whose own name
/// already begins with its maker (case-insensitively, as a whole word, as in
/// "Velqor Integrated One") is named alone, so the maker is not said twice;
/// one that merely shares the maker's first letters keeps the maker in front.
QString maker_and_model(const QString& maker, const QString& model);

}  // namespace vyk3_qml_cpp
