/*
 * Wraps a discovered device for QML. Each getter reads the device afresh and converts its text
 * from Latin-1, returning empty text when there is no device. set_device compares the new device's
 * values with cached copies and emits a change signal only for the values that differ.
 */
#include "bridge/models/qt_device_handle.h"

#include "bridge/models/maker_and_model.h"

#include <utility>

namespace vyk3_qml_cpp {
namespace {

QString latin1(const std::string& text) {
    // The size is passed explicitly, so the text is converted in full, embedded zero bytes
    // included, without relying on a terminator.
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

}  // namespace

qt_device_handle::qt_device_handle(std::shared_ptr<vyk::dev_info_t> device) { set_device(std::move(device)); }

QString qt_device_handle::friendly_name() const { return device_ ? latin1(device_->friendly_name()) : QString(); }
QString qt_device_handle::model_name() const { return device_ ? latin1(device_->model_name()) : QString(); }
QString qt_device_handle::brand_name() const { return device_ ? latin1(device_->brand_name()) : QString(); }
QString qt_device_handle::serial_number() const { return device_ ? latin1(device_->serial_number()) : QString(); }
QString qt_device_handle::path() const {
    if (!device_) return {};
    // The library names a demo device's place in English, and files and
    // devices never see it: the user reads it in the program's language.
    if (device_->is_demo()) return tr("demo mode");
    return latin1(device_->path());
}

QString qt_device_handle::maker_and_model() const {
    return device_ ? vyk3_qml_cpp::maker_and_model(brand_name(), model_name()) : QString();
}

void qt_device_handle::set_device(std::shared_ptr<vyk::dev_info_t> device) {
    device_ = std::move(device);
    // Returns whether the value changed, storing the new value only in that case.
    const auto refresh = [](std::string& cached, std::string now) {
        if (cached == now) return false;
        cached = std::move(now);
        return true;
    };
    // With no device every cached value becomes empty, so replacing a device with none signals
    // each property that had a value.
    const bool has = static_cast<bool>(device_);
    // This also runs from the constructor, where the signals reach no one because nothing can be
    // connected yet.
    if (refresh(friendly_name_, has ? device_->friendly_name() : std::string())) emit friendly_name_changed();
    const bool model_changed = refresh(model_name_, has ? device_->model_name() : std::string());
    if (model_changed) emit model_name_changed();
    const bool brand_changed = refresh(brand_name_, has ? device_->brand_name() : std::string());
    if (brand_changed) emit brand_name_changed();
    if (refresh(serial_number_, has ? device_->serial_number() : std::string())) emit serial_number_changed();
    if (refresh(path_, has ? device_->path() : std::string())) emit path_changed();
    // maker_and_model depends on both the model and the brand, so it is signalled once when either
    // one changes.
    if (model_changed || brand_changed) emit maker_and_model_changed();
}

}  // namespace vyk3_qml_cpp

#include "moc_qt_device_handle.cpp"
