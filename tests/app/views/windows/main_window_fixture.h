#pragma once

#include <memory>

#include <QObject>
#include <QQmlContext>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace vyk3_qml_cpp {
class back_end;
class translation_controller;
}  // namespace vyk3_qml_cpp

namespace vyk {
class app_settings_controller;
}

namespace vyk::testing::quick {

class language_check;

/// Builds the real back end and the main window over it in the test's engine,
/// and puts the back end into the states a test asks for. The states are set
/// directly: the tests look at how the window follows them, not at how the
/// state machine reaches them.
class main_window_fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* back_end READ back_end CONSTANT)
    Q_PROPERTY(QObject* window READ window NOTIFY window_changed)
    /// How often the back end has ended the event loop (the test's loop goes on).
    Q_PROPERTY(int quit_count READ quit_count)
    /// How many times longer than in the optimised build this build's code
    /// takes for long work (a calculation, a project opened): the sanitizer
    /// build's unoptimised, checked code takes about ten times as long.
    Q_PROPERTY(int slowdown READ slowdown CONSTANT)

public:
    explicit main_window_fixture(QObject* parent = nullptr);
    ~main_window_fixture() override;

    QObject* back_end() const;
    QObject* window() const { return window_; }
    int quit_count() const { return quit_count_; }
    static int slowdown();

    /// Loads "qrc:/views/windows/VYK.qml"; the error text when it fails.
    Q_INVOKABLE QString load();
    Q_INVOKABLE void set_state(int app_state);
    Q_INVOKABLE void set_run_vyk_state(int step);
    /// Asks the back end's state machine for a wizard step, as a screen does,
    /// after ending any detour.
    Q_INVOKABLE void go_to_run_vyk_state(int step);
    Q_INVOKABLE void set_show_save_as(bool show);
    /// Makes `path` the open project's file (empty: none).
    Q_INVOKABLE void set_project_file(const QString& path);
    /// Gives the open project a model the catalogue knows, so that a save
    /// writes it.
    Q_INVOKABLE void make_project_writable();
    /// Makes an empty file unless there is one; false when none is there then.
    Q_INVOKABLE bool touch_file(const QUrl& file);
    /// The name a shown file dialog holds in its name field, as the user sees
    /// it; "(no dialog)" when none is shown.
    Q_INVOKABLE QString shown_file_name() const;
    /// Types the whole path of `file` into the shown file dialog's name field
    /// and accepts it, as the user may; false when no dialog is shown, or
    /// when the file exists (the dialog would ask whether to replace it).
    Q_INVOKABLE bool choose_in_shown_dialog(const QUrl& file);
    /// A folder of this fixture's own for the files a test writes, gone with it.
    Q_INVOKABLE QUrl projects_folder();
    /// The back end's tool sub-states by application state.
    Q_INVOKABLE void set_sub_state(int app_state, int sub_state);
    /// Saves a grab of the window to `path` (for the screenshots).
    Q_INVOKABLE bool grab(const QString& path);
    /// Saves a grab of another window (`window` is a QQuickWindow) to `path`.
    Q_INVOKABLE bool grab_window(QObject* window, const QString& path);
    /// Where the screenshots go: $VYK_SCREENSHOT_DIR, empty when unset; a
    /// folder of their own under it when a size or a language other than
    /// English is asked for ($VYK_SCREENSHOT_SIZE, for example 850x500;
    /// $VYK_SCREENSHOT_LANGUAGE, a two-letter code such as de), for example
    /// "850x500-de".
    Q_INVOKABLE QString screenshot_dir() const;
    /// Turns demo mode on in the settings before load(), so the launch screen
    /// meets the demo devices.
    Q_INVOKABLE void use_demo_devices();
    /// Writes settings past the first launch before load(), as a later run
    /// of the program finds them.
    Q_INVOKABLE void use_later_run_settings();
    /// Switches the loaded back end between the professional and the wizard
    /// mode, as the preferences do.
    Q_INVOKABLE void set_professional_mode(bool professional);
    /// Takes the screenshots' language away again, so that a later first
    /// start shows only the language it installs itself.
    Q_INVOKABLE void drop_screenshot_language();
    /// Whether the loaded back end takes this run for the first launch.
    Q_INVOKABLE bool first_time_launch() const;
    /// Whether the screenshots' language is looked for English left on the
    /// screens (any language but English).
    Q_INVOKABLE bool checks_language() const { return language_check_ != nullptr; }
    /// Notes the English texts `window` (a QQuickWindow) shows, as `where`.
    Q_INVOKABLE void look_for_english(QObject* window, const QString& where);
    /// What the looks found, with the texts asked for that the catalogue lacks.
    Q_INVOKABLE QStringList english_left() const;
    /// Notes the texts `window` (a QQuickWindow) shows cut, as `where`; the
    /// items named in `may_shorten` may be cut when a tool tip shows them whole.
    Q_INVOKABLE void look_for_cut_texts(QObject* window, const QString& where, const QStringList& may_shorten);
    /// The texts the looks found cut so far.
    Q_INVOKABLE QStringList cut_texts() const { return cut_texts_; }

signals:
    void window_changed();

private:
    static void write_settings(bool demo_mode);
    /// The screenshots' language (English unless another is asked for),
    /// installed once before the first back end (whose screens translate
    /// their texts when they are made).
    void install_screenshot_language();
    /// The screenshots' window size, when one is asked for.
    void apply_screenshot_size();

    int quit_count_ = 0;
    // The screenshots' language; the controller's parent is the application,
    // but it goes with this fixture, as the program's goes before the end.
    std::unique_ptr<vyk::app_settings_controller> language_settings_;
    vyk3_qml_cpp::translation_controller* translations_ = nullptr;
    std::unique_ptr<language_check> language_check_;
    QStringList cut_texts_;
    std::unique_ptr<QTemporaryDir> projects_;
    std::unique_ptr<vyk3_qml_cpp::back_end> back_end_;
    QQmlContext* context_ = nullptr;
    QObject* window_ = nullptr;
};

}  // namespace vyk::testing::quick
