#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "procedures/pairing_tool_proc.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "bridge/cards/settings_cards.h"
#include "bridge/core/qscreen_base.h"
#include "bridge/tools/procedure_generation.h"
#include "bridge/models/qt_device_information.h"
#include "bridge/models/qt_vector.h"
#include "bridge/rows/property_rows.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
struct connection_holder;
}

namespace vyk3_qml_cpp {

/// The pairing tool's own screen: reads the connected speaker's name, side
/// and pairing flag, shows them as an editable room card, plays the speaker's
/// identification tone and writes a changed name and side back.
class qpairing_tool_screen : public qscreen_base {
    Q_OBJECT
    Q_PROPERTY(QString status_message READ status_message NOTIFY status_message_changed)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ device CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* play_tone_button READ play_tone_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* apply_changes_button READ apply_changes_button CONSTANT)
    Q_PROPERTY(QAbstractListModel* settings READ settings NOTIFY settings_changed)

public:
    using err_t = vyk::pairing_tool_proc::err_t;
    struct procedure_inputs {
        std::shared_ptr<vyk::connection_holder> connection;
        std::function<void(err_t)> error;
        std::function<void()> canceled;
    };
    using procedure_factory = std::function<std::unique_ptr<vyk::pairing_tool_proc>(procedure_inputs)>;

    qpairing_tool_screen(back_end_base& back_end, qprompt* prompt, qt_device_information* device);
    ~qpairing_tool_screen() override;

    void activate() override;
    void deactivate() override;
    bool request_leave(std::function<void()> leave) override;
    void show_help() override;

    QString status_message() const { return status_message_; }
    qt_device_information* device() const { return device_; }
    qbutton* play_tone_button() { return &play_tone_button_; }
    qbutton* apply_changes_button() { return &apply_changes_button_; }
    QAbstractListModel* settings() const { return settings_; }
    /// The room cards shown now; null when none.
    qt_vector<qsettings_room_3d>* cards() const { return settings_; }

    Q_INVOKABLE void play_tone();
    Q_INVOKABLE void apply_changes();

    /// One line per setting of `groups`, as the summary after a change lists them.
    static QStringList summary_lines(std::vector<vyk::te_speaker_room>& groups);

    /// Replaces how the procedure is made (the device's pairing procedure by default).
    void set_procedure_factory(procedure_factory factory) { factory_ = std::move(factory); }

signals:
    void status_message_changed();
    void settings_changed();

private:
    void set_status(const QString& text);
    void customized(std::vector<vyk::te_speaker_room>&& groups);
    void changes_complete(std::vector<vyk::te_speaker_room>&& groups);
    void tone_complete();
    void error_callback(err_t code);
    void canceled();
    void bind(std::vector<vyk::te_speaker_room>&& groups);
    void room_valid_reported();
    void to_idle();
    /// Busy with a task the procedure has taken: rows locked, `running`
    /// loading, `other` disabled, `status` shown.
    void to_busy(qbutton& running, qbutton& other, const QString& status);
    /// Disables every enabled row of the cards, or enables again the rows it
    /// disabled. While the procedure works its worker writes the fields the
    /// rows write into.
    void lock_rows(bool locked);
    void drop_cards();
    /// A callback for the current procedure that runs `method` on the GUI
    /// thread, unless the screen or that procedure is gone by then.
    template <class... Args>
    std::function<void(Args...)> queued(void (qpairing_tool_screen::*method)(Args...));
    std::function<void(std::vector<vyk::te_speaker_room>&&)> queued_groups(
        void (qpairing_tool_screen::*method)(std::vector<vyk::te_speaker_room>&&));

    int valid_room_count_ = 0;
    QString status_message_;
    qprompt* prompt_;
    qbutton play_tone_button_;
    qbutton apply_changes_button_;
    std::unique_ptr<vyk::pairing_tool_proc> procedure_;
    qt_device_information* device_;
    // A child of the screen.
    qt_vector<qsettings_room_3d>* settings_ = nullptr;
    std::function<void()> pending_update_;
    std::vector<QPointer<QPropertyInterfaceBase>> locked_rows_;
    std::shared_ptr<void> binding_state_;
    // Counts the procedures made: a report of an earlier one (posted before it
    // was destroyed) is dropped, since its groups write into that procedure.
    procedure_generation generation_;
    procedure_factory factory_;
};

}  // namespace vyk3_qml_cpp
