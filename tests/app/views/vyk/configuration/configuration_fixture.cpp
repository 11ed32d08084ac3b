// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_record.h"
#include "profiles/q4/q4_measurement_context.h"

#include "configuration_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>

#include "bridge/cards/settings_cards.h"
#include "bridge/graphs/graph_types.h"

configuration_fixture::configuration_fixture(QObject* parent)
    : QObject(parent), back_end_(std::make_unique<vyk3_qml_cpp::back_end_base>()) {
    // The demo processor's model type, with the centre and the surrounds in Measurement A.
    auto context = std::make_unique<vyk::q4_priv::kvr_q4_measurement_context>(3);
    auto& first = context->configuration().profiles.at(0);
    first.centers = true;
    first.surrounds = true;
    back_end_->open_file->measurement_metadata.set_context(std::move(context), 1);
    back_end_->open_file->profile_progress = {};
    screen_ = std::make_unique<vyk3_qml_cpp::qconfiguration_screen>(*back_end_, back_end_->prompt.get());
}

configuration_fixture::~configuration_fixture() {
    screen_.reset();
    back_end_.reset();
}

void configuration_fixture::enter() {
    back_end_->set_current_run_vyk_state(vyk3_qml_cpp::RUN_VYK_STATE::CONFIGURATION, nullptr);
}

bool configuration_fixture::project_applied() const { return !back_end_->open_file->profile_progress.empty(); }

static void register_configuration_fixture() {
    // The back end keeps settings in the user's folders: these tests get their own.
    const QString home = QDir::temp().filePath(QStringLiteral("vyk_configuration_view_test"));
    qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
    qmlRegisterType<configuration_fixture>("VykConfigurationTest", 1, 0, "ConfigurationFixture");
}
Q_COREAPP_STARTUP_FUNCTION(register_configuration_fixture)

#include "moc_configuration_fixture.cpp"
