/*
 * Constructors of three constant QML row objects: a supported model with its product page, a
 * calibration serial number, and a first-launch language.
 */
#include "bridge/models/qt_rows.h"

#include "bridge/models/product_url.h"

#include <utility>

namespace vyk3_qml_cpp {

// website_ is declared before model_name_, so product_url reads model_name before it is moved
// from.
qt_supported_device_information::qt_supported_device_information(BRAND_WRAPPER::BRAND brand, QString model_name,
                                                                 QString brand_name, QObject* parent)
    : QObject(parent),
      website_(product_url(brand, model_name)),
      model_name_(std::move(model_name)),
      brand_name_(std::move(brand_name)) {}

qt_serial_number::qt_serial_number(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

qt_language_entry::qt_language_entry(QString label, QString image_name, QString language_code, QObject* parent)
    : QObject(parent),
      label_(std::move(label)),
      image_name_(std::move(image_name)),
      language_code_(std::move(language_code)) {}

}  // namespace vyk3_qml_cpp

#include "moc_qt_rows.cpp"
