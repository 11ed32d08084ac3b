#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QString>

#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
class auto_meas_context_proc;
class measurement_context;
struct connection_holder;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// The connecting step of every device flow: connects to the device the
/// discovery step chose, asks for its passcode and offers a firmware update on
/// the way, and hands the connection to the back end. In the wizard it then
/// reads the device's measurement configuration when the project has none.
/// Every report of the connection attempt reaches the screen on the GUI thread.
class qconnecting_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY message_changed)
    Q_PROPERTY(QString title READ title NOTIFY title_changed)
    Q_PROPERTY(QString error_message READ error_message NOTIFY error_message_changed)
    Q_PROPERTY(bool needs_passcode READ needs_passcode NOTIFY needs_passcode_changed)
    Q_PROPERTY(int passcode_length READ passcode_length NOTIFY passcode_length_changed)
    Q_PROPERTY(bool fw_update_active READ fw_update_active NOTIFY fw_state_changed)
    Q_PROPERTY(unsigned int fw_progress READ fw_progress NOTIFY fw_progress_changed)
    Q_PROPERTY(QString current_fw_version READ current_fw_version NOTIFY fw_state_changed)
    Q_PROPERTY(QString new_fw_version READ new_fw_version NOTIFY fw_state_changed)
    Q_PROPERTY(QString fw_update_message READ fw_update_message NOTIFY fw_update_message_changed)

public:
    using query_error = std::function<void(std::int32_t)>;
    using query_result = std::function<void(std::unique_ptr<vyk::measurement_context>, std::string)>;
    /// Makes the wizard's configuration query over a connection.
    using query_factory = std::function<std::unique_ptr<vyk::auto_meas_context_proc>(
        std::shared_ptr<vyk::connection_holder>, query_error, std::function<void()>, query_result)>;

    qconnecting_screen(back_end_base& back_end, RUN_VYK_STATE state, qprompt* prompt);
    qconnecting_screen(back_end_base& back_end, QUICK_MEASURE_STATE state, qprompt* prompt);
    qconnecting_screen(back_end_base& back_end, RESET_EQUALIZATION_STATE state, qprompt* prompt);
    qconnecting_screen(back_end_base& back_end, FIRMWARE_UPDATE_STATE state, qprompt* prompt);
    qconnecting_screen(back_end_base& back_end, PAIRING_TOOL_STATE state, qprompt* prompt);
    qconnecting_screen(back_end_base& back_end, DATA_TERMINAL_STATE state, qprompt* prompt);
    ~qconnecting_screen() override;

    QString message() const { return message_; }
    QString title() const { return title_; }
    QString error_message() const { return error_message_; }
    bool needs_passcode() const { return needs_passcode_; }
    int passcode_length() const { return passcode_length_; }
    bool fw_update_active() const { return fw_update_active_; }
    unsigned int fw_progress() const { return fw_progress_; }
    QString current_fw_version() const { return current_fw_version_; }
    QString new_fw_version() const { return new_fw_version_; }
    QString fw_update_message() const { return fw_update_message_; }
    bool offers_firmware_update() const noexcept { return offer_firmware_update_; }

    /// Replaces how the configuration query is made (the real procedure by default).
    void set_query_factory(query_factory make) { make_query_ = std::move(make); }

public slots:
    void show_help() override {}
    void try_passcode(const QString& passcode);

signals:
    void message_changed();
    void title_changed();
    void error_message_changed();
    void needs_passcode_changed();
    void passcode_length_changed();
    void fw_state_changed();
    void fw_progress_changed();
    void fw_update_message_changed();
    void show_countdown_changed();
    void countdown_changed();

protected:
    void do_work() override;
    bool cancel_work() override;
    void prepare() override { on_pause_resume_private(); }
    void clean_up() override;

private:
    struct attempt;

    template <class Own, class Back, class Next>
    qconnecting_screen(back_end_base& back_end, Own own, Back back, Next next, std::int64_t cancel_countdown,
                       bool offer_firmware_update, bool wizard, qprompt* prompt);

    void set_message(const QString& text);
    void set_title(const QString& text);
    void set_error_message(const QString& text);
    void set_needs_passcode(bool needs);
    void set_passcode_length(int length);
    void set_fw_state(bool active, const QString& current, const QString& next);
    void set_fw_update_message(const QString& text);
    void set_fw_progress(unsigned int progress);
    /// "%1 %2" of the project's device: brand, then name.
    QString device_text(const char* pattern) const;

    // The attempt's reports, on the GUI thread.
    void cb_checking_for_update();
    void cb_firmware_prompt(const QString& current, const QString& next, std::function<void(std::int32_t)> answer);
    void cb_update_started(const QString& current, const QString& next);
    void cb_progress(unsigned int progress);
    void cb_passcode(std::function<void(std::string)> answer);
    void cb_error(std::int32_t code);
    void cb_canceled();
    void cb_connected(std::shared_ptr<vyk::connection_holder> connection);

    void tool_completion();
    void wizard_completion();
    void cb_complete_auto_meas(std::unique_ptr<vyk::measurement_context> context, const std::string& model);
    void cb_error_auto_meas(std::int32_t code);

    std::function<bool()> cancel_handle_;
    std::unique_ptr<vyk::auto_meas_context_proc> query_;
    QString message_;
    QString title_;
    QString error_message_;
    bool needs_passcode_ = false;
    bool offer_firmware_update_ = true;
    bool ask_before_ota_update_ = true;
    int passcode_length_ = 0;
    bool fw_update_active_ = false;
    unsigned int fw_progress_ = 0;
    QString current_fw_version_;
    QString new_fw_version_;
    QString fw_update_message_;
    std::function<void(std::string)> passcode_answer_;
    bool wizard_ = false;
    qprompt* prompt_;
    query_factory make_query_;
    // Reports of an attempt of an earlier visit are dropped on arrival.
    std::shared_ptr<attempt> attempt_;
};

}  // namespace vyk3_qml_cpp
