#pragma once

#include "discovery/dev_info.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace vyk3_qml_cpp {

/// One device a discovery screen lists. Reads ask the device each time; the
/// caches only decide which change signals set_device() emits.
class qt_device_handle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString friendly_name READ friendly_name NOTIFY friendly_name_changed)
    Q_PROPERTY(QString model_name READ model_name NOTIFY model_name_changed)
    Q_PROPERTY(QString brand_name READ brand_name NOTIFY brand_name_changed)
    Q_PROPERTY(QString serial_number READ serial_number NOTIFY serial_number_changed)
    Q_PROPERTY(QString path READ path NOTIFY path_changed)
    /// "<maker> <model>", the maker left out when the model's name begins
    /// with it: the line under the device's name in the lists.
    Q_PROPERTY(QString maker_and_model READ maker_and_model NOTIFY maker_and_model_changed)

public:
    explicit qt_device_handle(std::shared_ptr<vyk::dev_info_t> device);

    /// The device's texts are read as Latin-1: that is how the devices send
    /// them. A demo device's path reads "demo mode" in the program's language.
    QString friendly_name() const;
    QString model_name() const;
    QString brand_name() const;
    QString serial_number() const;
    QString path() const;
    QString maker_and_model() const;

    const std::shared_ptr<vyk::dev_info_t>& device() const { return device_; }
    void set_device(std::shared_ptr<vyk::dev_info_t> device);

signals:
    void friendly_name_changed();
    void model_name_changed();
    void brand_name_changed();
    void serial_number_changed();
    void path_changed();
    void maker_and_model_changed();

private:
    std::shared_ptr<vyk::dev_info_t> device_;
    std::string friendly_name_;
    std::string model_name_;
    std::string brand_name_;
    std::string serial_number_;
    std::string path_;
};

}  // namespace vyk3_qml_cpp
