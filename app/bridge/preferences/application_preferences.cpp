/*
 * Builds the five preference rows of the popup and binds them to a working copy of the application
 * settings. build_rows makes each row over a field of the record it is given and, when asked,
 * records each row's value property in preference_sources. application_preferences builds its rows
 * over its own copy_. refresh() pushes freshly read file values through those recorded properties,
 * and submit() copies the five fields of copy_ into the controller's record before the controller
 * writes it. make_application_settings builds the same rows over a caller's record without
 * recording the properties.
 */
#include "bridge/preferences/application_preferences.h"

#include <utility>
#include <vector>

#include "bridge/rows/display_names.h"
#include "runtime/basic_property.h"
#include "runtime/selector_binding.h"

namespace vyk3_qml_cpp {

namespace {

QString mode_tip() {
    return PreferencesTr::tr(
        "Please choose a mode:\n"
        "· Auto Mode keeps VYK simple, freeing you from complex settings or adjustments.\n"
        "· Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust "
        "low-pass frequencies, maximum and minimum correction frequencies, configure and name multiple measurement "
        "sets and speaker profiles, and much more.");
}

QString demo_tip() {
    return PreferencesTr::tr(
        "Enable demo mode which allows connections to demonstration devices. The application must be restarted for "
        "this change to take effect.");
}

QString language_tip() {
    return PreferencesTr::tr(
        "Choose your desired language. The application must be restarted for language changes to take effect.");
}

QString analytics_tip() { return PreferencesTr::tr("Enable analytics to improve future versions of VYK Solvane."); }

QString beta_tip() {
    return PreferencesTr::tr(
        "Enable Beta Update to be notified of new beta versions of the application. Leave this setting off for "
        "notifications of more stable versions of the application.");
}

using bool_storage = basic_storage<vyk::binding<bool>>;

// The row is built over the storage's label and value property, and the storage is then passed to
// set_keep_alive. The storage pointer is returned so callers can reach its property, and the
// released row pointer is returned for the caller to append; qt_vector::append then takes
// ownership.
made_row<bool_storage, QPIBoolType> bool_row(QString label, bool& field, QString tool_tip) {
    auto storage = bool_storage::make(vyk::binding<bool>(&field), std::move(label));
    auto row = std::make_unique<QPIBoolType>(storage->label, storage->binding.value, std::move(tool_tip));
    row->set_keep_alive(storage);
    return {storage.get(), row.release()};
}

}  // namespace

// Only these two modes are offered, in this order, each named by app_mode_name.
made_row<mapping_storage<vyk::app_mode>, QPIStringListSelector> qml_bind_application_mode(vyk::app_mode& field) {
    return make_selector_pi(
        PreferencesTr::tr("VYK Mode"),
        vyk::bind_helper::bind_selector(&field, {vyk::app_mode::auto_mode, vyk::app_mode::professional_mode}),
        &app_mode_name, mode_tip());
}

// The selector's choices are these seven languages, in this order, named by language_name.
made_row<mapping_storage<vyk::language>, QPIStringListSelector> qml_bind_languages(vyk::language& field) {
    using vyk::language;
    return make_selector_pi(PreferencesTr::tr("Languages"),
                            vyk::bind_helper::bind_selector(
                                &field, {language::english, language::chinese, language::spanish, language::german,
                                         language::french, language::italian, language::japanese}),
                            &language_name, language_tip());
}

/// The value properties of the five rows, in row order.
struct detail::preference_sources {
    vyk::basic_property<vyk::app_mode>* mode = nullptr;
    vyk::basic_property<bool>* demo = nullptr;
    vyk::basic_property<vyk::language>* language = nullptr;
    vyk::basic_property<bool>* analytics = nullptr;
    vyk::basic_property<bool>* beta = nullptr;
};

namespace {

// Declared ahead so that make_application_settings, defined above it, can call it.
std::unique_ptr<settings_rows> build_rows(vyk::app_settings& record, detail::preference_sources* out);

}  // namespace

// With no preference_sources, the property pointers are not recorded, so these rows cannot later
// be refreshed the way application_preferences refreshes its rows.
std::unique_ptr<settings_rows> make_application_settings(vyk::app_settings& record) {
    return build_rows(record, nullptr);
}

namespace {

std::unique_ptr<settings_rows> build_rows(vyk::app_settings& record, detail::preference_sources* out) {
    auto rows = std::make_unique<settings_rows>();
    auto mode = qml_bind_application_mode(record.is_professional_app_mode);
    rows->append(mode.second);
    auto demo = bool_row(PreferencesTr::tr("Demo Mode"), record.is_demo_mode, demo_tip());
    rows->append(demo.second);
    auto language = qml_bind_languages(record.language_code);
    rows->append(language.second);
    auto analytics = bool_row(PreferencesTr::tr("Analytics"), record.is_opted_in_for_analytics, analytics_tip());
    rows->append(analytics.second);
    auto beta = bool_row(PreferencesTr::tr("Beta Update"), record.beta_update, beta_tip());
    rows->append(beta.second);
    // take() dereferences all five pointers, so application_preferences depends on build_rows
    // filling `out` at construction, in row order.
    if (out != nullptr) {
        *out = {&mode.first->binding.value, &demo.first->binding.value, &language.first->binding.value,
                &analytics.first->binding.value, &beta.first->binding.value};
    }
    return rows;
}

}  // namespace

// Members are built in declaration order: copy_ is read from the file first, then sources_ is
// allocated, then build_rows binds the rows to copy_ and fills sources_. Any other order would
// bind rows to an unread copy or write through a null sources_.
application_preferences::application_preferences(vyk::app_settings_controller& settings)
    : settings_(settings),
      copy_(vyk::read(settings.file_path(), settings.defaults())),
      sources_(std::make_unique<detail::preference_sources>()),
      rows_(build_rows(copy_, sources_.get())) {}

application_preferences::~application_preferences() = default;

// Only the five fields the rows show are taken; every other field of `from` is ignored.
void application_preferences::take(const vyk::app_settings& from) {
    // Through the rows' properties, so that each row shows its new value.
    sources_->mode->set(from.is_professional_app_mode);
    sources_->demo->set(from.is_demo_mode);
    sources_->language->set(from.language_code);
    sources_->analytics->set(from.is_opted_in_for_analytics);
    sources_->beta->set(from.beta_update);
}

// Reads the settings file again with the controller's defaults, so changes written elsewhere since
// the last opening appear in the rows.
void application_preferences::refresh() { take(vyk::read(settings_.file_path(), settings_.defaults())); }

// Only the five edited fields are copied into the controller's record; its other fields keep
// whatever they hold now.
void application_preferences::submit() {
    vyk::app_settings& record = settings_.get_settings();
    record.is_professional_app_mode = copy_.is_professional_app_mode;
    record.is_demo_mode = copy_.is_demo_mode;
    record.language_code = copy_.language_code;
    record.is_opted_in_for_analytics = copy_.is_opted_in_for_analytics;
    record.beta_update = copy_.beta_update;
    settings_.submit();
}

}  // namespace vyk3_qml_cpp
