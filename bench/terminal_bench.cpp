// What a device's replies cost the data terminal's window: the screen over a
// procedure the bench drives, its text shown by a Qt Quick Text laid out as
// the terminal's page lays it out (offscreen, software renderer).
//
//   build/bench/bench_terminal --benchmark_repetitions=5
//
// reply_after/N: one reply of 1 KB after N bytes were received (the window
// keeps up): the time until the window has laid the text out again.
// burst/N: N replies of 1 KB that came while the window was busy: the time
// until the window has shown them all.
#include "procedures/data_terminal_proc.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include "bridge/core/back_end_base.h"
#include "bridge/tools/qdata_terminal_screen.h"

namespace {

using namespace vyk3_qml_cpp;

class driven_terminal final : public vyk::data_terminal_proc {
public:
    explicit driven_terminal(std::function<void(std::string)>* received) : received_(received) {}
    bool cancel() override { return false; }
    void resume() override {}
    void start_monitoring(std::function<void(std::string)> received) override { *received_ = std::move(received); }
    void send(std::string, std::function<void()>) override {}

private:
    std::function<void(std::string)>* received_;
};

// The program's application, made once; the back end keeps its settings and
// log in folders of the bench's own, gone when it ends.
struct application {
    static bool prepare(const QTemporaryDir& home) {
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        return true;
    }
    QTemporaryDir home;
    bool prepared = prepare(home);
    int argc = 1;
    char name[15] = "bench_terminal";
    char* argv[2] = {name, nullptr};
    QGuiApplication app{argc, argv};
};

struct with_application {
    with_application() { static application made; }
};

// The screen, a device the bench plays and the text as the page shows it.
struct terminal_page : with_application {
    terminal_page() {
        screen.set_procedure_factory(
            [this](qdata_terminal_screen::procedure_inputs) { return std::make_unique<driven_terminal>(&received); });
        be.set_current_data_terminal_state(DATA_TERMINAL_STATE::DATA_TERMINAL);
        engine.rootContext()->setContextProperty(QStringLiteral("terminal"), &screen);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\n"
                          "Text { width: 1100; height: 500; clip: true; verticalAlignment: Text.AlignBottom;"
                          " wrapMode: Text.WrapAnywhere; textFormat: Text.PlainText; font.pixelSize: 16;"
                          " text: terminal.rx_text }",
                          QUrl());
        text.reset(qobject_cast<QQuickItem*>(component.create()));
    }
    ~terminal_page() {
        text.reset();
        screen.deactivate();
        be.current_screen = nullptr;
    }
    static std::string reply(std::size_t size) {
        std::string bytes;
        for (int i = 0; bytes.size() < size; ++i) bytes += "Z1VOL" + std::to_string(i % 1000) + ";\r\n";
        bytes.resize(size);
        return bytes;
    }
    void window_runs() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        benchmark::DoNotOptimize(text->property("contentHeight"));
    }

    back_end_base be;
    qt_device_information device;
    qdata_terminal_screen screen{be, be.prompt.get(), &device};
    std::function<void(std::string)> received;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> text;
};

void reply_after(benchmark::State& state) {
    terminal_page page;
    page.received(terminal_page::reply(static_cast<std::size_t>(state.range(0))));
    page.window_runs();
    const std::string reply = terminal_page::reply(1024);
    for (auto _ : state) {
        page.received(reply);
        page.window_runs();
    }
    state.counters["shown_chars"] = static_cast<double>(page.screen.rx_text().size());
}
BENCHMARK(reply_after)->Arg(16 << 10)->Arg(128 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void burst(benchmark::State& state) {
    terminal_page page;
    const std::string reply = terminal_page::reply(1024);
    for (auto _ : state) {
        state.PauseTiming();
        page.screen.clear();
        page.window_runs();
        state.ResumeTiming();
        for (int i = 0; i < state.range(0); ++i) page.received(reply);
        page.window_runs();
    }
    state.counters["shown_chars"] = static_cast<double>(page.screen.rx_text().size());
}
BENCHMARK(burst)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
