// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "../../bridge/bindings/speaker_groups.h"
#include "procedures/data_terminal_proc.h"

#include "pairing_terminal_fixture.h"

#include <memory>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QQmlEngine>

#include "bridge/back_end/back_end.h"
#include "bridge/controllers/flow_controllers.h"

namespace vyk::testing::quick {

using namespace vyk3_qml_cpp;

namespace {

// Registered at application start (see `Q_COREAPP_STARTUP_FUNCTION` below), so QML tests can
// create it from module VykPairingTerminalTest 1.0.
void register_pairing_terminal_fixture() { qmlRegisterType<pairing_terminal_fixture>("VykPairingTerminalTest", 1, 0, "PairingTerminalFixture"); }

// Reads one speaker at once; the rest does nothing.
class pairing_stand_in final : public vyk::pairing_tool_proc {
public:
    bool cancel() override { return false; }
    void resume() override {}
    // The callback runs before this returns, so the screen has the speaker groups without waiting.
    // `set_name_and_type` answers the same way.
    bool customize(rooms_callback done) override {
        done(vyk3_qml_cpp::testing::speaker_groups(fields_));
        return true;
    }
    bool set_name_and_type(rooms_callback done) override {
        done(vyk3_qml_cpp::testing::speaker_groups(fields_));
        return true;
    }
    bool play_id_tone(std::function<void()> done) override {
        done();
        return true;
    }

private:
    // The single speaker record that both `customize` and `set_name_and_type` hand back, so both
    // steps show the same speaker.
    vyk3_qml_cpp::testing::speaker_fields fields_{"Study", 0, true};
};

// Answers at once with what a device might have sent meanwhile.
class terminal_stand_in final : public vyk::data_terminal_proc {
public:
    bool cancel() override { return false; }
    void resume() override {}
    // All three lines are delivered synchronously inside this call, so the terminal's log holds
    // them as soon as monitoring starts. Each line ends with a carriage return and line feed.
    void start_monitoring(std::function<void(std::string)> received) override {
        received("VER?;VER:2.10.3;\r\n");
        received("ZVL?;ZVL:-12.5;\r\n");
        received("NAM?;NAM:Caf\xE9;\r\n");
    }
    // Reports each send as done at once and ignores the text, so commands sent later get no reply.
    void send(std::string, std::function<void()> sent) override { sent(); }
};

}  // namespace
Q_COREAPP_STARTUP_FUNCTION(register_pairing_terminal_fixture)

pairing_terminal_fixture::pairing_terminal_fixture(QObject* parent) : QObject(parent) {}
pairing_terminal_fixture::~pairing_terminal_fixture() = default;

bool pairing_terminal_fixture::show_pairing_tool(QObject* object) {
    auto* be = qobject_cast<back_end*>(object);
    // Returns false when the object is not a `back_end` or has no pairing controller.
    if (!be || !be->pairing_tool_controller) return false;
    be->pairing_tool_controller->pairing_tool_screen->set_procedure_factory(
        [](qpairing_tool_screen::procedure_inputs) { return std::make_unique<pairing_stand_in>(); });
    be->set_current_state(APP_STATE::PAIRING_TOOL, {});
    be->set_current_pairing_tool_state(PAIRING_TOOL_STATE::PAIRING_TOOL);
    // True only if the state change was accepted.
    return be->get_current_state() == APP_STATE::PAIRING_TOOL;
}

bool pairing_terminal_fixture::show_data_terminal(QObject* object) {
    auto* be = qobject_cast<back_end*>(object);
    if (!be || !be->data_terminal_controller) return false;
    qdata_terminal_screen& screen = *be->data_terminal_controller->data_terminal_screen;
    screen.set_procedure_factory(
        [](qdata_terminal_screen::procedure_inputs) { return std::make_unique<terminal_stand_in>(); });
    be->set_current_state(APP_STATE::DATA_TERMINAL, {});
    be->set_current_data_terminal_state(DATA_TERMINAL_STATE::DATA_TERMINAL);
    // Prefills the command field, so the screenshot shows a command ready to send.
    screen.set_command_text(QStringLiteral("NAM?;"));
    return be->get_current_state() == APP_STATE::DATA_TERMINAL;
}

void pairing_terminal_fixture::leave(QObject* object) {
    auto* be = qobject_cast<back_end*>(object);
    // Objects that are not a `back_end` are ignored.
    if (!be) return;
    be->set_current_state(APP_STATE::LAUNCH, {});
}

}  // namespace vyk::testing::quick

#include "moc_pairing_terminal_fixture.cpp"
