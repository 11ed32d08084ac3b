// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "discovery/connection_holder.h"
#include "procedures/pairing_tool_proc_impl.h"
#include "runtime/type_erased_binding.h"

#include "bridge/tools/qpairing_tool_screen.h"

#include <utility>

#include <QPointer>

#include "bridge/bindings/pairing_bindings.h"
#include "bridge/core/back_end_base.h"
#include "bridge/shell/context.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

// Lists each setting as "label: value", as the summary after a change shows it.
class ennumerate_values final : public vyk::type_erased_bind_handler {
public:
    explicit ennumerate_values(QStringList& lines) : lines_(lines) {}

    void handle_static_text(vyk::basic_property<std::string>& label, vyk::basic_property<bool>&) override {
        lines_.append(string_helper::setting_label(label.get()));
    }
    void handle_real(vyk::basic_property<std::string>& label, vyk::basic_property<bool>&,
                     vyk::basic_property<double>& value,
                     vyk::basic_property<vyk::value_descriptor_t<double>>&) override {
        lines_.append(QStringLiteral("%1: %2").arg(string_helper::setting_label(label.get()),
                                                   QString::number(value.get(), 'g', 6)));
    }
    void handle_real_formatted(vyk::basic_property<std::string>& label, vyk::basic_property<bool>&,
                               vyk::basic_property<double>& value,
                               vyk::basic_property<vyk::value_descriptor_t<double>>&,
                               std::function<std::string(double)> formatter) override {
        const std::string text = formatter ? formatter(value.get()) : std::string();
        lines_.append(QStringLiteral("%1: %2").arg(string_helper::setting_label(label.get()),
                                                   QString::fromStdString(text)));
    }
    void handle_ranged(vyk::basic_property<std::string>& label, vyk::basic_property<bool>&,
                       vyk::basic_property<int>& index,
                       vyk::basic_property<std::vector<std::string>>& names) override {
        const int i = index.get();
        const auto& all = names.get();
        // An index outside the names (a value the device reports but the
        // list lacks) shows an empty value rather than reading past the list.
        const QString value = i >= 0 && static_cast<std::size_t>(i) < all.size()
                                  ? string_helper::setting_label(all[static_cast<std::size_t>(i)])
                                  : QString();
        lines_.append(QStringLiteral("%1: %2").arg(string_helper::setting_label(label.get()), value));
    }
    void handle_bool(vyk::basic_property<std::string>& label, vyk::basic_property<bool>&,
                     vyk::basic_property<bool>& value) override {
        const QString text = string_helper::setting_label(label.get());
        lines_.append(value.get() ? text : QObject::tr("Not %1").arg(text));
    }
    void handle_text(vyk::basic_property<std::string>& label, vyk::basic_property<bool>&,
                     vyk::basic_property<std::string>& value, const vyk::length_descriptor_t&) override {
        lines_.append(QStringLiteral("%1: %2").arg(string_helper::setting_label(label.get()),
                                                   QString::fromStdString(value.get())));
    }

private:
    QStringList& lines_;
};

}  // namespace

qpairing_tool_screen::qpairing_tool_screen(back_end_base& back_end, qprompt* prompt, qt_device_information* device)
    : qscreen_base(back_end, PAIRING_TOOL_STATE::PAIRING_TOOL),
      prompt_(prompt),
      play_tone_button_(this, qpairing_tool_screen::tr("Play ID Tone")),
      apply_changes_button_(this, qpairing_tool_screen::tr("Apply Changes")),
      device_(device),
      factory_([](procedure_inputs in) -> std::unique_ptr<vyk::pairing_tool_proc> {
          if (!in.connection) return nullptr;
          return std::make_unique<vyk::pairing_tool_proc_impl>(std::move(in.connection), std::move(in.error),
                                                               std::move(in.canceled));
      }) {
    connect(&play_tone_button_, &qaction::invoked, this, &qpairing_tool_screen::play_tone);
    connect(&apply_changes_button_, &qaction::invoked, this, &qpairing_tool_screen::apply_changes);
}

qpairing_tool_screen::~qpairing_tool_screen() {
    // The cards' rows write into the groups, whose bindings write into the
    // procedure: they go in that order.
    pending_update_ = nullptr;
    drop_cards();
    binding_state_.reset();
    procedure_.reset();
}

template <class... Args>
std::function<void(Args...)> qpairing_tool_screen::queued(void (qpairing_tool_screen::*method)(Args...)) {
    QPointer<qpairing_tool_screen> self(this);
    const procedure_generation::ticket made = generation_.current();
    return back_end().gui_context()->shim([self, made, method](Args... args) {
        if (self && self->generation_.is_current(made) && self->procedure_) (self.data()->*method)(args...);
    });
}

std::function<void(std::vector<vyk::te_speaker_room>&&)> qpairing_tool_screen::queued_groups(
    void (qpairing_tool_screen::*method)(std::vector<vyk::te_speaker_room>&&)) {
    QPointer<qpairing_tool_screen> self(this);
    const procedure_generation::ticket made = generation_.current();
    context* gui = back_end().gui_context();
    return [gui, self, made, method](std::vector<vyk::te_speaker_room>&& groups) {
        // Moved into shared storage: the worker keeps nothing of the groups.
        auto held = std::make_shared<std::vector<vyk::te_speaker_room>>(std::move(groups));
        gui->run_async([self, made, method, held] {
            if (self && self->generation_.is_current(made) && self->procedure_) {
                (self.data()->*method)(std::move(*held));
            }
        });
    };
}

void qpairing_tool_screen::set_status(const QString& text) {
    status_message_ = text;
    emit status_message_changed();
}

void qpairing_tool_screen::activate() {
    valid_room_count_ = 0;
    set_busy(true);
    // The old procedure's groups are shown no longer once it goes.
    pending_update_ = nullptr;
    drop_cards();
    binding_state_.reset();
    procedure_.reset();
    generation_.advance();
    procedure_ = factory_(procedure_inputs{back_end().device_connection, queued(&qpairing_tool_screen::error_callback),
                                           queued(&qpairing_tool_screen::canceled)});
    set_status(qpairing_tool_screen::tr("Initializing"));
    if (!procedure_) {
        // Nothing to talk to: the screen must stay leavable.
        set_busy(false);
        return;
    }
    if (!procedure_->customize(queued_groups(&qpairing_tool_screen::customized))) {
        // Refused: nothing will report back either.
        set_busy(false);
    }
}

void qpairing_tool_screen::deactivate() {
    pending_update_ = nullptr;
    drop_cards();
    binding_state_.reset();
    procedure_.reset();
    generation_.advance();
}

bool qpairing_tool_screen::request_leave(std::function<void()> /*leave*/) {
    if (!procedure_) return false;
    return procedure_->cancel();
}

void qpairing_tool_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(qpairing_tool_screen::tr("Pairing Tool Help"),
                     qpairing_tool_screen::tr(
                         "The 'Pairing Tool' tool allows you to manually assign the Left/Right state of your device."),
                     {});
}

void qpairing_tool_screen::lock_rows(bool locked) {
    if (!locked) {
        for (const auto& row : locked_rows_) {
            if (row) row->set_enabled(true);
        }
        locked_rows_.clear();
        return;
    }
    if (!settings_) return;
    for (qsettings_room_3d* card : settings_->rows()) {
        for (QPropertyInterfaceBase* row : card->rows().rows()) {
            if (!row->enabled()) continue;
            row->set_enabled(false);
            locked_rows_.emplace_back(row);
        }
    }
}

void qpairing_tool_screen::to_idle() {
    lock_rows(false);
    set_busy(false);
    play_tone_button_.set_loading(false);
    apply_changes_button_.set_loading(false);
    play_tone_button_.set_enabled(true);
    apply_changes_button_.set_enabled(true);
}

void qpairing_tool_screen::to_busy(qbutton& running, qbutton& other, const QString& status) {
    set_busy(true);
    lock_rows(true);
    running.set_loading(true);
    other.set_enabled(false);
    set_status(status);
}

void qpairing_tool_screen::customized(std::vector<vyk::te_speaker_room>&& groups) {
    set_status(qpairing_tool_screen::tr("Select the personality"));
    set_busy(false);
    bind(std::move(groups));
}

void qpairing_tool_screen::drop_cards() {
    if (!settings_) return;
    qt_vector<qsettings_room_3d>* old = settings_;
    settings_ = nullptr;
    emit settings_changed();
    delete old;
}

void qpairing_tool_screen::bind(std::vector<vyk::te_speaker_room>&& groups) {
    room_settings_bind_result result = bind_te_speaker_room(this, std::move(groups));
    // The old cards' rows observe the old groups: they go first.
    pending_update_ = nullptr;
    qt_vector<qsettings_room_3d>* old = settings_;
    settings_ = nullptr;
    delete old;
    binding_state_ = std::move(result.shared_state);

    settings_ = new qt_vector<qsettings_room_3d>(this);
    for (qsettings_room_3d* card : result.settings) settings_->append(card);
    valid_room_count_ = 0;
    pending_update_ = std::move(result.refresh);
    for (qsettings_room_3d* card : settings_->rows()) {
        connect(card->room(), &qt_3d_room::valid_changed, this, &qpairing_tool_screen::room_valid_reported);
    }
    emit settings_changed();
}

void qpairing_tool_screen::room_valid_reported() {
    ++valid_room_count_;
    if (pending_update_ && settings_ && valid_room_count_ == settings_->count()) {
        auto update = std::move(pending_update_);
        pending_update_ = nullptr;
        update();
    }
}

void qpairing_tool_screen::play_tone() {
    // The screen changes only once the procedure has taken the task: a start
    // it refuses (one of its tasks still exists) leaves the screen as it was,
    // never busy with nothing running. Its report is queued to this thread,
    // so it comes after the changes below.
    if (!procedure_ || !procedure_->play_id_tone(queued(&qpairing_tool_screen::tone_complete))) return;
    to_busy(play_tone_button_, apply_changes_button_, qpairing_tool_screen::tr("Playing ID Tone"));
}

void qpairing_tool_screen::tone_complete() {
    to_idle();
    set_status(qpairing_tool_screen::tr("tone complete"));
}

void qpairing_tool_screen::apply_changes() {
    // As play_tone: only a task the procedure took changes the screen. The
    // procedure copies the rows' name and side as it takes the start, and an
    // edit is an event of this thread: none comes between the start and the
    // lock below.
    if (!procedure_ || !procedure_->set_name_and_type(queued_groups(&qpairing_tool_screen::changes_complete))) return;
    to_busy(apply_changes_button_, play_tone_button_, qpairing_tool_screen::tr("Configuring personality"));
}

QStringList qpairing_tool_screen::summary_lines(std::vector<vyk::te_speaker_room>& groups) {
    QStringList lines;
    ennumerate_values visitor(lines);
    for (auto& group : groups) {
        for (auto& binding : group.settings) {
            if (binding) binding->accept(visitor);
        }
    }
    return lines;
}

void qpairing_tool_screen::changes_complete(std::vector<vyk::te_speaker_room>&& groups) {
    to_idle();
    set_status(qpairing_tool_screen::tr("changes complete"));
    QStringList lines = summary_lines(groups);
    // An empty line sets the question apart from the settings.
    lines.append(QString());
    lines.append(
        qpairing_tool_screen::tr("Press continue to go to the launch screen or cancel to make additional changes."));
    bind(std::move(groups));
    if (!prompt_) return;
    QPointer<qpairing_tool_screen> self(this);
    prompt_->show(
        qpairing_tool_screen::tr("Changes Complete"), lines.join(QStringLiteral("\r\n")),
        qpairing_tool_screen::tr("Continue"),
        [self] {
            if (self) self->back_end().navigate_back();
        },
        qpairing_tool_screen::tr("Cancel"), [] {}, QString(), [] {});
}

void qpairing_tool_screen::error_callback(err_t code) {
    if (!prompt_) return;
    QPointer<qpairing_tool_screen> self(this);
    auto cancel = [self] {
        if (self && self->procedure_) self->procedure_->cancel();
    };
    const QString message = qpairing_tool_screen::tr("Please power cycle the audio device and try again");
    if (code == err_t::connection_lost) {
        prompt_->show(
            qpairing_tool_screen::tr("Device connection lost."), message, qpairing_tool_screen::tr("Retry"),
            [self] {
                if (self && self->procedure_) self->procedure_->resume();
            },
            qpairing_tool_screen::tr("Cancel"), cancel, QString(), [] {});
        return;
    }
    prompt_->show(qpairing_tool_screen::tr("Update Failed."), message, qpairing_tool_screen::tr("Cancel"), cancel,
                  QString(), [] {}, QString(), [] {});
}

void qpairing_tool_screen::canceled() {
    set_status(qpairing_tool_screen::tr("Canceled"));
    // A cancelled operation leaves nothing running: back to idle, so that the
    // screen can be left and the buttons work again.
    to_idle();
}

}  // namespace vyk3_qml_cpp

#include "moc_qpairing_tool_screen.cpp"
