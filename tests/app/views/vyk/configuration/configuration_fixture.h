#pragma once

#include <memory>

#include <QObject>

#include "bridge/core/back_end_base.h"
#include "bridge/screens/qconfiguration_screen.h"

// The configuration step over the demo processor's configuration, entered
// through a back end of its own, for the Configuration document to show.
class configuration_fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qconfiguration_screen* screen READ screen CONSTANT)

public:
    explicit configuration_fixture(QObject* parent = nullptr);
    ~configuration_fixture() override;

    vyk3_qml_cpp::qconfiguration_screen* screen() { return screen_.get(); }
    Q_INVOKABLE void enter();
    Q_INVOKABLE bool project_applied() const;

private:
    std::unique_ptr<vyk3_qml_cpp::back_end_base> back_end_;
    std::unique_ptr<vyk3_qml_cpp::qconfiguration_screen> screen_;
};
