#pragma once

#include "audio/capture.h"

#include <QObject>
#include <QString>

namespace vyk3_qml_cpp {

/// One microphone a microphone-selection screen offers.
class qt_microphone_handle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString manufacturer READ manufacturer CONSTANT)
    /// A file name under the documents' microphone picture folder; empty when
    /// the model is unknown (the list then shows the default picture).
    Q_PROPERTY(QString image_src READ image_src CONSTANT)
    Q_PROPERTY(bool needs_serial_number READ needs_serial_number CONSTANT)

public:
    explicit qt_microphone_handle(const vyk::microphone_descriptor& descriptor, QObject* parent = nullptr);

    QString name() const { return name_; }
    QString manufacturer() const { return manufacturer_; }
    QString image_src() const { return image_src_; }
    bool needs_serial_number() const { return false; }

private:
    QString name_;
    QString manufacturer_;
    QString image_src_;
};

}  // namespace vyk3_qml_cpp
