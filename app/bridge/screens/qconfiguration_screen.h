#pragma once

#include <functional>
#include <future>
#include <memory>

#include <QAbstractListModel>

#include "bridge/cards/settings_cards.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
class measurement_context;
}

namespace vyk3_qml_cpp {

/// The wizard's configuration step: which speakers are measured, at how many
/// positions, and the device's other measurement settings, as one room card
/// per group of settings. The rows edit a copy of the project's measurement
/// configuration; Continue, or leaving the step after a change, hands it to
/// the project on the worker pool. Constructible on its own: it registers
/// itself with the back end for its step.
class qconfiguration_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* settings READ settings NOTIFY settings_changed)

public:
    qconfiguration_screen(back_end_base& back_end, qprompt* prompt);
    ~qconfiguration_screen() override;

    QAbstractListModel* settings() const { return settings_; }
    /// The cards of this visit, or null outside one.
    qt_vector<qsettings_room_3d>* cards() const { return settings_; }
    /// The copy the rows edit; null before the first visit.
    const vyk::measurement_context* working_context() const { return working_.get(); }

    bool request_leave(std::function<void()> leave) override;
    void show_help() override;

signals:
    void settings_changed();

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override { return !busy(); }
    void clean_up() override;

private:
    void on_room_valid_changed();
    void post_apply();
    void show_failure(const QString& reason);

    int valid_rooms_ = 0;
    bool bound_ = false;
    qt_vector<qsettings_room_3d>* settings_ = nullptr;
    qprompt* prompt_;
    std::function<void()> refresh_;
    std::shared_ptr<void> shared_state_;
    std::unique_ptr<vyk::measurement_context> working_;
    bool applied_ = false;
    std::function<void()> pending_leave_;
    std::future<void> pending_task_;
};

}  // namespace vyk3_qml_cpp
