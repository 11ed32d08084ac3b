#pragma once

#include <functional>
#include <future>
#include <memory>

#include <QAbstractListModel>

#include "bridge/bindings/enable_bindings.h"
#include "bridge/cards/settings_cards.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

/// The wizard's speaker-selection step: per profile a room with one pill per
/// speaker combination. The pills edit a copy of the project's combination
/// enables; Continue, or leaving the step after a change, stores the profiles
/// whose selection changed on the worker pool. Constructible on its own: it
/// registers itself for its step.
class qspeaker_enables_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* settings READ settings NOTIFY settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::qsettings_room_3d* settings_shared READ settings_shared NOTIFY settings_changed)

public:
    qspeaker_enables_screen(back_end_base& back_end, qprompt* prompt);
    ~qspeaker_enables_screen() override;

    QAbstractListModel* settings() const { return settings_; }
    qsettings_room_3d* settings_shared() const { return settings_shared_; }
    /// The cards of this visit, or null outside one.
    qt_vector<qsettings_room_3d>* cards() const { return settings_; }
    /// The copy the pills edit.
    profile_enables_t& edited_enables() { return edited_; }

    bool request_leave(std::function<void()> leave) override;
    /// While the edited enables differ from the project's.
    bool holds_unstored_work() const override;
    /// The edited enables, with each profile they change back at this step.
    void add_unstored_work(vyk::persisted_file& project) const override;
    void show_help() override;

signals:
    void settings_changed();

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override { return !busy(); }
    void clean_up() override;

private:
    void show_failure(const QString& reason);
    bool unchanged() const;

    profile_enables_t edited_;
    // Never set: the step has no room shared by every profile.
    qsettings_room_3d* settings_shared_ = nullptr;
    qt_vector<qsettings_room_3d>* settings_ = nullptr;
    qprompt* prompt_;
    card_visit visit_;
};

}  // namespace vyk3_qml_cpp
