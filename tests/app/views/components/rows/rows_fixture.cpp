/*
 * Builds one real settings row of each kind over values this fixture owns, and turns every change
 * of those values into the single `changed` signal. The constructor appends the rows to `rows_` in
 * a fixed order: heading, text with value, toggle, pill, textbox, slider, selector, string-list
 * slider. It keeps pointers to the binding values behind the slider and the two selectors, and
 * observes them to count notifications. The model_set_* calls write through those same pointers,
 * so native-side writes are counted too. The destructor drops both row lists before the values
 * they observe.
 */
#include "rows_fixture.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include "bridge/preferences/application_preferences.h"
#include "bridge/rows/display_names.h"
#include "runtime/readonly_binding.h"

namespace vyk::testing::quick {

using namespace vyk3_qml_cpp;

namespace {
void register_rows_fixture() { qmlRegisterType<settings_rows_fixture>("VykRowsTest", 1, 0, "SettingsRowsFixture"); }
}  // namespace
// Runs the registration when the QCoreApplication is constructed, so `import VykRowsTest 1.0`
// works before any QML file is loaded.
Q_COREAPP_STARTUP_FUNCTION(register_rows_fixture)

settings_rows_fixture::settings_rows_fixture(QObject* parent)
    : QObject(parent),
      rows_(std::make_unique<qt_vector<QPropertyInterfaceBase>>()),
      preferences_(make_application_settings(settings_)) {
    auto* heading = new QPIStaticText(heading_, QString());
    rows_->append(heading);

    // The call returns a pair; only its second half, the row, is appended.
    auto distance = make_static_text_with_value_pi(
        QStringLiteral("Distance"), vyk::readonly_binding<std::string>("3.20 m", [] { return std::string(); }));
    rows_->append(distance.second);

    rows_->append(make_bool_pi(QStringLiteral("Demo Mode"), &on_, QStringLiteral("Restart to apply.")));

    // The pill reads `pill_value_`, which is built over `pill_`, so a click on the pill ends in
    // `pill_`.
    auto* pill = new QPIPillType(pill_label_, pill_value_, QString());
    rows_->append(pill);

    // The textbox wants a pool with `emplace`; this one ignores the function it is handed and
    // returns a default-constructed future.
    struct no_pool {
        std::future<void> emplace(std::function<void()>) { return {}; }
    };
    // Static, so the pool outlives this constructor that hands it to the textbox.
    static no_pool pool;
    // Bound straight to `name_`, so an edit in QML is read back by `name()`; the commit callback
    // does nothing.
    rows_->append(make_textbox_pi(pool, QStringLiteral("Rename: "), vyk::binding<std::string>(&name_),
                                  [](const std::string&) {}, 8)
                      .second);

    auto level = make_slider_pi(QStringLiteral("Level"), vyk::range_binding<double>(&level_, {0.0, 10.0, 0.5}),
                                &format_plain_value);
    // Kept so that the observer below and `model_set_level` go through the property the row is
    // bound to; writing `level_` directly would notify no one.
    level_source_ = &level.first->binding.value;
    rows_->append(level.second);

    auto crossover = make_selector_pi(QStringLiteral("Crossover"),
                                      vyk::bind_helper::bind_selector<vyk::freq_t>(&crossover_, {60, 80, 100, 120}),
                                      &crossover_name, QStringLiteral("The speaker's crossover."));
    crossover_source_ = &crossover.first->binding.value;
    rows_->append(crossover.second);

    auto max_eq = make_string_list_slider_pi(
        QStringLiteral("Max. correction"),
        vyk::bind_helper::bind_selector<vyk::freq_t>(&max_eq_, {500, 1000, 2000, 5000}));
    max_eq_source_ = &max_eq.first->binding.value;
    rows_->append(max_eq.second);

    // Each observer counts before it emits, so a QML handler on `changed` already sees the new
    // count.
    level_source_->add_observer([this](const double&) {
        ++level_notifications_;
        emit changed();
    });
    crossover_source_->add_observer([this](const vyk::freq_t&) {
        ++crossover_notifications_;
        emit changed();
    });
    max_eq_source_->add_observer([this](const vyk::freq_t&) {
        ++max_eq_notifications_;
        emit changed();
    });
    // Toggles and textboxes are found by type, not by position, so the loop does not depend on the
    // order of the rows.
    for (QPropertyInterfaceBase* row : rows_->rows()) {
        if (auto* toggle = qobject_cast<QPIBoolType*>(row)) toggle->add_change_callback([this] { emit changed(); });
        if (auto* text = qobject_cast<QPITextbox*>(row)) text->add_change_callback([this] { emit changed(); });
    }
    pill_value_.add_observer([this](const bool&) { emit changed(); });
    // Only string-list rows of the preferences are relayed; their index changes move `mode` or
    // `language`.
    for (QPropertyInterfaceBase* row : preferences_->rows()) {
        if (auto* list = qobject_cast<QPIStringListBase*>(row)) {
            connect(list, &QPIStringListBase::index_changed, this, &settings_rows_fixture::changed);
        }
    }
}

// The body runs before any member is destroyed, so `heading_`, `pill_value_` and `settings_` still
// exist while the rows go.
settings_rows_fixture::~settings_rows_fixture() {
    // The rows observe the values above; they go first.
    preferences_.reset();
    rows_.reset();
}

// `at` throws std::out_of_range for a bad index; a negative `i`, such as -1, becomes a huge size_t
// and throws too.
QObject* settings_rows_fixture::row(int i) const { return rows_->rows().at(static_cast<std::size_t>(i)); }

QObject* settings_rows_fixture::row_of_preferences(int i) const {
    return preferences_->rows().at(static_cast<std::size_t>(i));
}

// Goes through the source, so the level observer runs and `level_notifications` rises as it would
// for a native write.
void settings_rows_fixture::model_set_level(double level) { level_source_->set(level); }
void settings_rows_fixture::model_set_crossover(int hertz) { crossover_source_->set(static_cast<vyk::freq_t>(hertz)); }
void settings_rows_fixture::model_set_max_eq(int hertz) { max_eq_source_->set(static_cast<vyk::freq_t>(hertz)); }
// Same indexing as `row`, so an index outside the list throws.
void settings_rows_fixture::model_set_enabled(int i, bool enabled) {
    rows_->rows().at(static_cast<std::size_t>(i))->set_enabled(enabled);
}

}  // namespace vyk::testing::quick

#include "moc_rows_fixture.cpp"
