#include "main_window_fixture.h"
#include "language_check.h"
#include "text_fit_check.h"

#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"
#include "device/models/model_codes.h"
#include "profiles/catalog.h"

#include <chrono>

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "assets/assets.h"
#include "bridge/back_end/back_end.h"
#include "bridge/registration/qml_registration.h"
#include "bridge/translation/translation_controller.h"
#include "waiting.h"

namespace vyk::testing::quick {

using namespace vyk3_qml_cpp;

namespace {

// How long a grab waits for the display to expose a window just shown.
constexpr int window_expose_timeout_ms = static_cast<int>(std::chrono::milliseconds(vyk::testing::patience).count());

/// The language the screenshots ask for, as the settings keep it; English
/// when none is asked for or the code is unknown.
vyk::language screenshot_language() {
    const std::string code = qEnvironmentVariable("VYK_SCREENSHOT_LANGUAGE").toStdString();
    for (int i = 0; i <= static_cast<int>(vyk::language::japanese); ++i) {
        if (vyk::language_code_to_string(static_cast<vyk::language>(i)) == code) return static_cast<vyk::language>(i);
    }
    return vyk::language::english;
}

void register_main_window_fixture() {
    // The back end keeps its settings and files in the user's folders: this
    // program gets folders of its own, gone when it ends.
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    init_program_assets();
    qmlRegisterType<main_window_fixture>("VykMainWindowTest", 1, 0, "MainWindowFixture");
}
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(register_main_window_fixture)

main_window_fixture::main_window_fixture(QObject* parent) : QObject(parent) {}

main_window_fixture::~main_window_fixture() {
    // The window goes before the back end it shows.
    delete window_;
    delete context_;
    back_end_.reset();
    delete translations_;
    language_check_.reset();
}

QObject* main_window_fixture::back_end() const { return back_end_.get(); }

int main_window_fixture::slowdown() {
#if defined(__SANITIZE_ADDRESS__)
    return 10;
#else
    return 1;
#endif
}


QString main_window_fixture::load() {
    QQmlEngine* engine = qmlEngine(this);
    register_qml_types();
    install_screenshot_language();
    // A new start of the program: the earlier one has ended (two at once
    // would be two running copies, each with an auto-save of its own).
    delete window_;
    window_ = nullptr;
    delete context_;
    context_ = nullptr;
    back_end_.reset();
    back_end_ = std::make_unique<vyk3_qml_cpp::back_end>(vyk3_qml_cpp::server_addresses{
        QUrl(QStringLiteral("http://127.0.0.1:9")), QUrl(QStringLiteral("http://127.0.0.1:9"))});
    back_end_->quit_application = [this]() { ++quit_count_; };
    context_ = new QQmlContext(engine->rootContext());
    context_->setContextProperty(QStringLiteral("back_end_singleton"), back_end_.get());
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/views/windows/VYK.qml")));
    window_ = component.create(context_);
    apply_screenshot_size();
    emit window_changed();
    return window_ ? QString() : component.errorString();
}

void main_window_fixture::install_screenshot_language() {
    // The program installs its English catalogue too, which rewords a few
    // texts: the screenshots show what a user sees.
    if (translations_ != nullptr || screenshot_dir().isEmpty()) return;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    language_settings_ = std::make_unique<vyk::app_settings_controller>(config.toStdString());
    language_settings_->get_settings();
    language_settings_->current().language_code = screenshot_language();
    language_settings_->submit();
    translations_ = new translation_controller(QCoreApplication::instance(), language_settings_.get());
    translations_->install_language();
    if (screenshot_language() != vyk::language::english) {
        const QString code = QString::fromStdString(vyk::language_code_to_string(screenshot_language()));
        language_check_ = std::make_unique<language_check>(QStringLiteral(VYK_TRANSLATIONS_DIR "/vyk3_") + code +
                                                           QStringLiteral(".ts"));
        language_check_->start();
    }
}

void main_window_fixture::look_for_english(QObject* window, const QString& where) {
    auto* quick_window = qobject_cast<QQuickWindow*>(window);
    // Only while the screenshots' language is installed.
    if (language_check_ && translations_ != nullptr && quick_window) {
        language_check_->look(quick_window->contentItem(), where);
    }
}

void main_window_fixture::look_for_cut_texts(QObject* window, const QString& where, const QStringList& may_shorten) {
    if (auto* quick_window = qobject_cast<QQuickWindow*>(window)) {
        cut_texts_ << vyk::testing::quick::cut_texts(quick_window->contentItem(), where, may_shorten);
    }
}

QStringList main_window_fixture::english_left() const {
    if (!language_check_) return {};
    if (language_check_->entries() == 0) return {QStringLiteral("the catalogue could not be read")};
    return language_check_->findings();
}

void main_window_fixture::drop_screenshot_language() {
    // Its translators leave the application as they go.
    delete translations_;
    translations_ = nullptr;
}

void main_window_fixture::apply_screenshot_size() {
    auto* window = qobject_cast<QQuickWindow*>(window_);
    const QStringList size = qEnvironmentVariable("VYK_SCREENSHOT_SIZE").split(QLatin1Char('x'));
    if (window == nullptr || size.size() != 2) return;
    window->resize(size[0].toInt(), size[1].toInt());
}

void main_window_fixture::set_state(int app_state) {
    back_end_->current_state = static_cast<APP_STATE>(app_state);
    emit back_end_->current_state_changed();
}

void main_window_fixture::set_run_vyk_state(int step) {
    back_end_->run_vyk_state = static_cast<RUN_VYK_STATE>(step);
    emit back_end_->current_run_vyk_state_changed();
}

void main_window_fixture::go_to_run_vyk_state(int step) {
    // Outside any detour, so the step asked for is the step shown.
    back_end_->in_detour = false;
    back_end_->set_current_run_vyk_state(static_cast<RUN_VYK_STATE>(step), nullptr);
}

void main_window_fixture::set_show_save_as(bool show) { back_end_->set_show_save_as(show); }

void main_window_fixture::set_project_file(const QString& path) { back_end_->set_current_file_path(path.toStdString()); }

void main_window_fixture::make_project_writable() {
    vyk::profiles::install_program_catalog();
    back_end_->open_file->measurement_metadata.model_name = vyk::model_codes::dq10;
}

bool main_window_fixture::touch_file(const QUrl& file_url) {
    QFile file(file_url.toLocalFile());
    return file.exists() || file.open(QIODevice::WriteOnly);
}

namespace {

// Without a desktop's own dialogs, the platform's file dialog is Qt's.
QFileDialog* shown_file_dialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

}  // namespace

QString main_window_fixture::shown_file_name() const {
    QFileDialog* dialog = shown_file_dialog();
    if (!dialog) return QStringLiteral("(no dialog)");
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return name ? name->text() : QStringLiteral("(no name field)");
}

bool main_window_fixture::choose_in_shown_dialog(const QUrl& file) {
    QFileDialog* dialog = shown_file_dialog();
    auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    // A file that exists would be asked about in a window of the dialog's own.
    if (!field || QFileInfo::exists(file.toLocalFile())) return false;
    field->setText(file.toLocalFile());
    return QMetaObject::invokeMethod(dialog, "accept");
}

QUrl main_window_fixture::projects_folder() {
    if (!projects_) projects_ = std::make_unique<QTemporaryDir>();
    return QUrl::fromLocalFile(projects_->path());
}

void main_window_fixture::set_sub_state(int app_state, int sub_state) {
    switch (static_cast<APP_STATE>(app_state)) {
        case APP_STATE::QUICK_MEASURE:
            back_end_->quick_measure_state = static_cast<QUICK_MEASURE_STATE>(sub_state);
            emit back_end_->current_quick_measure_state_changed();
            break;
        case APP_STATE::RESET_EQUALIZATION:
            back_end_->reset_equalization_state = static_cast<RESET_EQUALIZATION_STATE>(sub_state);
            emit back_end_->current_reset_equalization_state_changed();
            break;
        case APP_STATE::FIRMWARE_UPDATE:
            back_end_->firmware_update_state = static_cast<FIRMWARE_UPDATE_STATE>(sub_state);
            emit back_end_->current_firmware_update_state_changed();
            break;
        case APP_STATE::PAIRING_TOOL:
            back_end_->pairing_tool_state = static_cast<PAIRING_TOOL_STATE>(sub_state);
            emit back_end_->current_pairing_tool_state_changed();
            break;
        case APP_STATE::DATA_TERMINAL:
            back_end_->data_terminal_state = static_cast<DATA_TERMINAL_STATE>(sub_state);
            emit back_end_->current_data_terminal_state_changed();
            break;
        default:
            break;
    }
}

bool main_window_fixture::grab(const QString& path) { return grab_window(window_, path); }

bool main_window_fixture::grab_window(QObject* window, const QString& path) {
    auto* quick_window = qobject_cast<QQuickWindow*>(window);
    if (!quick_window) return false;
    // Qt's threaded render loop takes a window in at its first expose, and
    // its grab of a window shown but not yet exposed reads through a record
    // it does not have: the process dies. A loaded machine's display may
    // take seconds to expose a window just shown.
    if (quick_window->isVisible() && !quick_window->isExposed() &&
        !QTest::qWaitForWindowExposed(quick_window, window_expose_timeout_ms)) {
        qWarning().noquote() << "not grabbed: the window" << quick_window->objectName() << "was not exposed within"
                             << window_expose_timeout_ms / 1000 << "s";
        return false;
    }
    return QDir().mkpath(QFileInfo(path).absolutePath()) && quick_window->grabWindow().save(path);
}

QString main_window_fixture::screenshot_dir() const {
    const QString dir = qEnvironmentVariable("VYK_SCREENSHOT_DIR");
    const QString size = qEnvironmentVariable("VYK_SCREENSHOT_SIZE");
    const QString language = qEnvironmentVariable("VYK_SCREENSHOT_LANGUAGE");
    // English at the default size is the walk's own folder.
    const bool english = language.isEmpty() || language == QLatin1String("en");
    if (dir.isEmpty() || (size.isEmpty() && english)) return dir;
    return dir + QLatin1Char('/') + (size.isEmpty() ? QStringLiteral("default") : size) + QLatin1Char('-') +
           (language.isEmpty() ? QStringLiteral("en") : language);
}

void main_window_fixture::use_demo_devices() {
    // As the program's start-up does: discovery knows the device families.
    vyk::profiles::install_program_catalog();
    write_settings(true);
}

void main_window_fixture::use_later_run_settings() { write_settings(false); }

void main_window_fixture::set_professional_mode(bool professional) {
    back_end_->settings_controller->get_settings();
    back_end_->settings_controller->current().is_professional_app_mode =
        professional ? vyk::app_mode::professional_mode : vyk::app_mode::auto_mode;
    back_end_->settings_controller->submit();
}

bool main_window_fixture::first_time_launch() const {
    return back_end_->settings_controller->get_settings().is_first_time_launch;
}

void main_window_fixture::write_settings(bool demo_mode) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    vyk::app_settings settings;
    settings.language_code = screenshot_language();
    settings.is_demo_mode = demo_mode;
    settings.is_first_time_launch = false;
    vyk::write((config + "/app_settings.json").toStdString(), settings);
}

}  // namespace vyk::testing::quick

#include "moc_main_window_fixture.cpp"
