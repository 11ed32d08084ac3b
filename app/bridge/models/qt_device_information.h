#pragma once

#include "file_management/device_info.h"

#include <QObject>
#include <QString>

namespace vyk3_qml_cpp {

/// The device a flow works with, as QML reads it. Its holders assign `device`
/// whole and then emit changed(), so QML never sees a half-updated device.
class qt_device_information : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString friendly_name READ friendly_name NOTIFY changed)
    Q_PROPERTY(QString model_name READ model_name NOTIFY changed)
    Q_PROPERTY(QString brand_name READ brand_name NOTIFY changed)
    Q_PROPERTY(QString serial_number READ serial_number NOTIFY changed)
    /// "<maker> <model>", the maker left out when the model's name begins
    /// with it.
    Q_PROPERTY(QString maker_and_model READ maker_and_model NOTIFY changed)

public:
    explicit qt_device_information(QObject* parent = nullptr);
    explicit qt_device_information(vyk::device_info info, QObject* parent = nullptr);

    QString friendly_name() const { return QString::fromStdString(device.friendly_name); }
    QString model_name() const { return QString::fromStdString(device.model_name); }
    QString brand_name() const { return QString::fromStdString(device.brand_name); }
    QString serial_number() const { return QString::fromStdString(device.serial_number); }
    QString maker_and_model() const;

    /// UTF-8 texts.
    vyk::device_info device;

signals:
    void changed();
};

}  // namespace vyk3_qml_cpp
