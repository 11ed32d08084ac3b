#pragma once

#include <QObject>

#include "bridge/core/back_end_base.h"
#include "bridge/core/qscreen_base.h"
#include "bridge/widgets/qbutton.h"

namespace vyk3_qml_cpp {

/// The first start's choice between the guided and the professional mode.
/// Its window stands beside the main window and shows only in this state.
class qapp_mode_selection_screen : public qscreen_base {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qbutton* wizard_button READ wizard_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* professional_button READ professional_button CONSTANT)

public:
    explicit qapp_mode_selection_screen(back_end_base& back_end);

    void activate() override {}
    void deactivate() override {}

    qbutton* wizard_button() noexcept { return &wizard_button_; }
    qbutton* professional_button() noexcept { return &professional_button_; }

public slots:
    /// Stores the mode, then ends the first launch, in two separate writes of
    /// the settings file, and goes to the launch screen.
    void on_app_mode_selected(bool is_wizard_mode);

private:
    qbutton wizard_button_;
    qbutton professional_button_;
};

}  // namespace vyk3_qml_cpp
