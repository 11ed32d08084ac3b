#pragma once

#include <QObject>

namespace vyk3_qml_cpp {

/// Base of everything QML can press: pressing calls invoke_action(), and the
/// owner listens to invoked().
class qaction : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void invoke_action();

signals:
    void invoked();
};

}  // namespace vyk3_qml_cpp
