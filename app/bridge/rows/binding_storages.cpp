/*
 * Builds the rows that need no template: the frequency slider, two switches, the read-only text
 * row, a menu entry and the shared refresh list. Each storage is created through a shared pointer,
 * and the row is built over references into it. The row then receives the only owning reference
 * through set_keep_alive, and the raw row passes to the caller, so the pointers returned stay
 * valid exactly as long as the row.
 */
#include "bridge/rows/binding_storages.h"

namespace vyk3_qml_cpp {

made_row<mapping_storage<vyk::freq_t>, QPIStringListSlider> make_string_list_slider_pi(
    QString label, vyk::selector_binding<vyk::freq_t>&& binding) {
    auto storage = std::make_shared<mapping_storage<vyk::freq_t>>(std::move(binding), std::move(label));
    // The names are written into the storage directly before the row exists, so the row reads them
    // at construction; later publications reach them through the observer names_from registers.
    storage->names.value() =
        mapping_storage<vyk::freq_t>::names_from(storage->names, storage->binding, &max_eq_frequency_name);
    auto row = std::make_unique<QPIStringListSlider>(storage->label, storage->binding.index, storage->names);
    // From here the row alone keeps the storage alive; `storage` goes out of scope at return and
    // storage.get() is valid while the row lives.
    row->set_keep_alive(storage);
    return {storage.get(), row.release()};
}

// No storage is made here: the caller keeps `label` and `value` alive for the row's lifetime.
QPIBoolType* make_bool_pi(vyk::basic_property<QString>& label, vyk::basic_property<bool>& value) {
    return new QPIBoolType(label, value, QString());
}

QPIBoolType* make_bool_pi(QString label, bool* field, QString tool_tip) {
    auto storage = basic_storage<vyk::binding<bool>>::make(vyk::binding<bool>(field), std::move(label));
    auto row = std::make_unique<QPIBoolType>(storage->label, storage->binding.value, std::move(tool_tip));
    row->set_keep_alive(storage);
    return row.release();
}

made_row<vyk::stored_basic_property<std::string>, QPIStaticTextWithValue> make_static_text_with_value_pi(
    QString label, vyk::readonly_binding<std::string>&& binding) {
    auto storage = basic_storage<vyk::readonly_binding<std::string>>::make(std::move(binding), std::move(label));
    auto row = std::make_unique<QPIStaticTextWithValue>(storage->label, storage->binding.value);
    row->set_keep_alive(storage);
    // Only the value property is handed back, since setting it is the one change the caller makes
    // to this row.
    return {&storage->binding.value, row.release()};
}

qmenu_item* make_menu_item(QObject* parent, QString text) { return new qmenu_item(parent, std::move(text)); }

std::shared_ptr<std::vector<std::function<void()>>> make_refresh_list() {
    return std::make_shared<std::vector<std::function<void()>>>();
}

}  // namespace vyk3_qml_cpp
