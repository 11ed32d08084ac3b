#include "startup/back_end_first_time_launch.h"

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"

#include <QMetaType>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>

#include "bridge/models/qt_rows.h"
#include "bridge/translation/translation_controller.h"

namespace vyk3_qml_cpp {

back_end_first_time_launch::back_end_first_time_launch(QObject* application,
                                                       vyk::app_settings_controller* settings_controller,
                                                       translation_controller* translations, server_addresses servers)
    : QObject(application),
      settings_controller_(settings_controller),
      translations_(translations),
      servers_(std::move(servers)),
      engine_(std::make_unique<QQmlApplicationEngine>()) {
    language_selection_screen_ =
        new qlanguage_selection_screen(this, [this](int language_index) { on_language_chosen(language_index); });
    static const bool registered = [] {
        qRegisterMetaType<qlanguage_selection_screen*>("qlanguage_selection_screen*");
        qmlRegisterUncreatableType<qlanguage_selection_screen>("com.back_end_first_time", 1, 0,
                                                               "QLANGUAGE_SELECTION_SCREEN", QStringLiteral("Singleton"));
        qmlRegisterUncreatableType<qt_language_entry>("com.back_end_first_time", 1, 0, "CPP_language_entry",
                                                      QStringLiteral("Uncreatable"));
        return true;
    }();
    (void)registered;
}

back_end_first_time_launch::~back_end_first_time_launch() {
    delete language_selection_screen_;
    language_selection_screen_ = nullptr;
    // The windows go before the back end they show: bindings evaluated while
    // the engine tears down must not meet a deleted back end.
    engine_.reset();
    back_end_.reset();
}

void back_end_first_time_launch::on_language_chosen(int language_index) {
    // Only the language changes: the first launch is over once a mode has
    // been chosen, not before.
    vyk::app_settings settings = settings_controller_->get_settings();
    settings.language_code = static_cast<vyk::language>(language_index);
    settings_controller_->current() = settings;
    vyk::write(settings_controller_->file_path(), settings_controller_->current());

    // Installed before the back end exists, which makes its texts as it is built.
    translations_->install_language();

    // A stray second choice replaces the back end: its windows go first.
    if (back_end_) {
        for (QObject* window : engine_->rootObjects()) delete window;
        back_end_.reset();
    }
    back_end_ = std::make_unique<back_end>(servers_);
    engine_->rootContext()->setContextProperty(QStringLiteral("back_end_singleton"), back_end_.get());
    back_end_->engine = engine_.get();
    back_end_->load_views();
}

}  // namespace vyk3_qml_cpp

#include "moc_back_end_first_time_launch.cpp"
