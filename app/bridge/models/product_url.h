#pragma once

#include "bridge/enums/qml_enums.h"

#include <QString>
#include <QUrl>

namespace vyk3_qml_cpp {

/// The page the supported-devices window links a model to: its product page
/// when the catalogue knows one, else its brand's home page (with a warning
/// line, so that missing catalogue rows show up in the log).
QUrl product_url(BRAND_WRAPPER::BRAND brand, const QString& model_name);

}  // namespace vyk3_qml_cpp
