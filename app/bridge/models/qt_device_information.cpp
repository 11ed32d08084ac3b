/*
 * Gives QML the device's texts; maker_and_model() combines the brand and model names through the
 * free maker_and_model function, which applies the rule the header's property comment states.
 */
#include "bridge/models/qt_device_information.h"

#include "bridge/models/maker_and_model.h"

#include <utility>

namespace vyk3_qml_cpp {

qt_device_information::qt_device_information(QObject* parent) : QObject(parent) {}

qt_device_information::qt_device_information(vyk::device_info info, QObject* parent)
    : QObject(parent), device(std::move(info)) {}

QString qt_device_information::maker_and_model() const {
    return vyk3_qml_cpp::maker_and_model(brand_name(), model_name());
}

}  // namespace vyk3_qml_cpp

#include "moc_qt_device_information.cpp"
