/*
 * Turns the device settings a handler visits into rows. label_storage and labels_storage translate
 * a setting's label and value names through setting_label, and observers holding them only weakly
 * carry later changes over. Each handle_* builds a storage, then a row over that storage and the
 * setting's own value properties. append ties the row's enabled state to the setting, gives it the
 * storage to keep alive and stores it in the caller's list. rows_of drives one handler over a list
 * of bindings and hands the raw rows to the caller.
 */
#include "bridge/rows/device_setting_rows.h"

#include <utility>

#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {

using label_storage = type_erased_bind_handler_impl::label_storage;
using labels_storage = type_erased_bind_handler_impl::labels_storage;

// The text is translated at construction, so the label is right before any change arrives.
label_storage::label_storage(const std::string& text)
    : vyk::stored_basic_property<QString>(string_helper::setting_label(text)) {}

std::shared_ptr<label_storage> label_storage::make(vyk::basic_property<std::string>& source) {
    auto self = std::make_shared<label_storage>(source.get());
    // The tie needs a shared pointer to take a weak one from, so it is made after make_shared
    // rather than in the constructor.
    follow(self, source);
    return self;
}

void label_storage::follow(const std::shared_ptr<label_storage>& self, vyk::basic_property<std::string>& source) {
    // The setting outlives the row and with it this storage.
    source.add_observer([weak = std::weak_ptr<label_storage>(self)](const std::string& text) {
        // Once the row and with it the storage are gone, the lock fails and the observer, still
        // registered on the setting, does nothing.
        if (const auto label = weak.lock()) {
            label->set(string_helper::setting_label(text));
        }
    });
}

template <class F>
std::vector<QString> labels_storage::labels_from(
    std::weak_ptr<vyk::stored_basic_property<std::vector<QString>>> target,
    vyk::basic_property<std::vector<std::string>>& source, F converter) {
    // `converter` moves into this lambda and the lambda is copied into the observer, so the first
    // list and every later one are converted the same way.
    auto convert = [converter = std::move(converter)](const std::vector<std::string>& names) {
        std::vector<QString> texts;
        texts.reserve(names.size());
        for (const std::string& name : names) {
            texts.push_back(converter(name));
        }
        return texts;
    };
    // The first list is returned rather than set on the target, so the caller fills it before any
    // row observes it and nothing is notified.
    std::vector<QString> initial = convert(source.get());
    source.add_observer([target = std::move(target), convert](const std::vector<std::string>& names) {
        if (const auto names_property = target.lock()) {
            names_property->set(convert(names));
        }
    });
    return initial;
}

std::shared_ptr<labels_storage> labels_storage::make(vyk::basic_property<std::string>& label_source,
                                                     vyk::basic_property<std::vector<std::string>>& names_source) {
    auto self = std::make_shared<labels_storage>(label_source.get());
    // An aliasing pointer: it shares ownership of the whole labels_storage but points at its
    // label, so the weak tie expires with the whole storage, not separately.
    label_storage::follow(std::shared_ptr<label_storage>(self, &self->label), label_source);
    // Same aliasing for `names`; the list is written directly because no row observes it yet.
    self->names.value() =
        labels_from(std::shared_ptr<vyk::stored_basic_property<std::vector<QString>>>(self, &self->names),
                    names_source, [](const std::string& name) { return string_helper::setting_label(name); });
    return self;
}

void type_erased_bind_handler_impl::append(std::unique_ptr<QPropertyInterfaceBase> row,
                                           vyk::basic_property<bool>& enabled, std::shared_ptr<const void> storage) {
    // A raw pointer is captured because the unique_ptr is moved into rows_ below; moving the
    // pointer leaves the row object where it is.
    QPropertyInterfaceBase* shown = row.get();
    enabled.add_observer([shown](const bool& on) { shown->set_enabled(on); });
    // Applied now so the row starts in the setting's present state, without waiting for a change.
    shown->set_enabled(enabled.get());
    // A storage of any type fits as shared_ptr<const void>; the row only has to keep it alive.
    shown->set_keep_alive(std::move(storage));
    rows_.push_back(std::move(row));
}

void type_erased_bind_handler_impl::handle_static_text(vyk::basic_property<std::string>& label,
                                                       vyk::basic_property<bool>& enabled) {
    auto storage = label_storage::make(label);
    // label_storage is itself a QString property, so the storage serves directly as the row's
    // label source.
    append(std::make_unique<QPIStaticText>(*storage, QString()), enabled, storage);
}

void type_erased_bind_handler_impl::handle_real(vyk::basic_property<std::string>& label,
                                                vyk::basic_property<bool>& enabled,
                                                vyk::basic_property<double>& value,
                                                vyk::basic_property<vyk::value_descriptor_t<double>>& descriptor) {
    // The unformatted case is the formatted one with the plain formatter, so both kinds of real
    // setting build the same slider.
    handle_real_formatted(label, enabled, value, descriptor, &format_plain_value);
}

void type_erased_bind_handler_impl::handle_real_formatted(
    vyk::basic_property<std::string>& label, vyk::basic_property<bool>& enabled, vyk::basic_property<double>& value,
    vyk::basic_property<vyk::value_descriptor_t<double>>& descriptor, std::function<std::string(double)> formatter) {
    auto storage = label_storage::make(label);
    append(std::make_unique<QPISlider>(*storage, value, descriptor, std::move(formatter)), enabled, storage);
}

void type_erased_bind_handler_impl::handle_ranged(vyk::basic_property<std::string>& label,
                                                  vyk::basic_property<bool>& enabled, vyk::basic_property<int>& index,
                                                  vyk::basic_property<std::vector<std::string>>& names) {
    auto storage = labels_storage::make(label, names);
    // The label and the names come from the one storage, which is kept alive as a whole.
    append(std::make_unique<QPIStringListSelector>(storage->label, index, storage->names, QString()), enabled,
           storage);
}

void type_erased_bind_handler_impl::handle_bool(vyk::basic_property<std::string>& label,
                                                vyk::basic_property<bool>& enabled, vyk::basic_property<bool>& value) {
    auto storage = label_storage::make(label);
    append(std::make_unique<QPIBoolType>(*storage, value, QString()), enabled, storage);
}

void type_erased_bind_handler_impl::handle_text(vyk::basic_property<std::string>& label,
                                                vyk::basic_property<bool>& enabled,
                                                vyk::basic_property<std::string>& value,
                                                const vyk::length_descriptor_t& length) {
    auto storage = label_storage::make(label);
    append(std::make_unique<QPITextbox>(*storage, value, length), enabled, storage);
}

std::vector<QPropertyInterfaceBase*> rows_of(std::vector<std::unique_ptr<vyk::type_erased_binding>>& bindings) {
    // The handler appends into this local list; its rows are released to the caller below.
    type_erased_bind_handler_impl::row_list made;
    type_erased_bind_handler_impl factory(made);
    for (const auto& b : bindings) {
        // Null entries are skipped, so the row count can be smaller than the binding count.
        if (b) b->accept(factory);
    }
    std::vector<QPropertyInterfaceBase*> rows;
    rows.reserve(made.size());
    // Ownership is released here; from now on the caller must delete or adopt each row.
    for (auto& row : made) rows.push_back(row.release());
    return rows;
}

}  // namespace vyk3_qml_cpp
