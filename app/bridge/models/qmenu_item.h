#pragma once

#include "bridge/widgets/qaction.h"

#include <QString>

namespace vyk3_qml_cpp {

/// One entry of a graph or settings menu: a label QML shows and an action it presses.
class qmenu_item : public qaction {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    qmenu_item(QObject* parent, QString text);

    QString text() const { return text_; }

    Q_INVOKABLE void invoke_action() override;

private:
    QString text_;
};

}  // namespace vyk3_qml_cpp
