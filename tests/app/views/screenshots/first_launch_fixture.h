#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QQmlApplicationEngine;

namespace vyk {
class app_settings_controller;
}

namespace vyk3_qml_cpp {
class back_end_first_time_launch;
class translation_controller;
}  // namespace vyk3_qml_cpp

namespace vyk::testing::quick {

/// Plays the first start of the program on a fresh settings file: the
/// language window in an engine of its own, as the start-up loads it, and
/// the real first-launch object behind it, which then makes the back end and
/// its windows.
class first_launch_fixture : public QObject {
    Q_OBJECT

public:
    explicit first_launch_fixture(QObject* parent = nullptr);
    ~first_launch_fixture() override;

    /// Removes the settings file and shows the language window; the window,
    /// or null with the error written to the log.
    Q_INVOKABLE QObject* show_language_window();
    /// Chooses a language as the window's row would; the mode window that
    /// follows, or null.
    Q_INVOKABLE QObject* choose_language(const QString& code);
    /// The back end's window named `name` ("main_window", "app_mode_selection").
    Q_INVOKABLE QObject* back_end_window(const QString& name) const;
    Q_INVOKABLE void choose_mode(bool wizard);
    /// Presses and releases `key` in `window` (a QWindow), at its focus item.
    Q_INVOKABLE void press(QObject* window, int key) const;

private:
    std::unique_ptr<vyk::app_settings_controller> settings_;
    vyk3_qml_cpp::translation_controller* translations_ = nullptr;
    std::unique_ptr<vyk3_qml_cpp::back_end_first_time_launch> first_launch_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
};

}  // namespace vyk::testing::quick
