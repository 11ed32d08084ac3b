#pragma once

#include "bridge/enums/qml_enums.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace vyk3_qml_cpp {

/// One supported model in the supported-devices window.
class qt_supported_device_information : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl website READ website CONSTANT)
    Q_PROPERTY(QString model_name READ model_name CONSTANT)
    Q_PROPERTY(QString brand_name READ brand_name CONSTANT)

public:
    /// Links the model to the page product_url() gives for it.
    qt_supported_device_information(BRAND_WRAPPER::BRAND brand, QString model_name, QString brand_name,
                                    QObject* parent = nullptr);

    QUrl website() const { return website_; }
    QString model_name() const { return model_name_; }
    QString brand_name() const { return brand_name_; }

private:
    QUrl website_;
    QString model_name_;
    QString brand_name_;
};

/// One calibration serial number a microphone-selection screen offers.
class qt_serial_number : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    explicit qt_serial_number(QString name, QObject* parent = nullptr);

    QString name() const { return name_; }

private:
    QString name_;
};

/// One language of the first-launch screen.
class qt_language_entry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString image_name READ image_name CONSTANT)
    Q_PROPERTY(QString language_code READ language_code CONSTANT)

public:
    /// `label` is the language's own name, `language_code` two letters.
    qt_language_entry(QString label, QString image_name, QString language_code, QObject* parent = nullptr);

    QString label() const { return label_; }
    QString image_name() const { return image_name_; }
    QString language_code() const { return language_code_; }

private:
    QString label_;
    QString image_name_;
    QString language_code_;
};

}  // namespace vyk3_qml_cpp
