#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "bridge/models/qmenu_item.h"
#include "bridge/rows/display_names.h"
#include "bridge/rows/property_rows.h"
#include "model/freq.h"
#include "runtime/base_binding.h"
#include "runtime/basic_property.h"
#include "runtime/debounce_handler.h"
#include "runtime/range_binding.h"
#include "runtime/readonly_binding.h"
#include "runtime/selector_binding.h"

/// The homes of what a row edits. A row and several observers keep plain
/// references to a binding's properties, its label and its display names, so
/// these sit together in one shared allocation that never moves: a storage.
/// The factories below build a storage and its row in one step; the row holds
/// the only owning reference, so destroying the row destroys the storage, and
/// with it every observer registered on the storage's properties (among them a
/// debounced change handler, whose queued run then does nothing). A storage
/// registers nothing on the model value it points at, which must outlive the
/// row.
///
/// Each factory returns {storage, row}: the storage for the caller's use while
/// the row lives (to refresh a range, to replace the allowed values), and the
/// row, without a Qt parent, for the caller to own (normally a row list, which
/// adopts it).
namespace vyk3_qml_cpp {

/// A binding with the row's label.
template <class B>
struct basic_storage {
    basic_storage(B&& b, QString label_text) : binding(std::move(b)), label(std::move(label_text)) {}
    basic_storage(const basic_storage&) = delete;
    basic_storage& operator=(const basic_storage&) = delete;

    static std::shared_ptr<basic_storage> make(B&& b, QString label_text) {
        return std::make_shared<basic_storage>(std::move(b), std::move(label_text));
    }

    B binding;
    vyk::stored_basic_property<QString> label;
};

/// A selector binding with the row's label and one display text per allowed
/// value, in the order of the allowed values.
template <class T>
struct mapping_storage {
    mapping_storage(vyk::selector_binding<T>&& b, QString label_text)
        : binding(std::move(b)), label(std::move(label_text)) {}
    mapping_storage(const mapping_storage&) = delete;
    mapping_storage& operator=(const mapping_storage&) = delete;

    /// The texts of the binding's allowed values, mapped through `name_of`;
    /// from now on every publication of allowed values recomputes `names`,
    /// which notifies only when a text differs. A `name_of` that throws
    /// leaves the names as they were and reaches the publisher.
    template <class F>
    static std::vector<QString> names_from(vyk::stored_basic_property<std::vector<QString>>& names,
                                           vyk::selector_binding<T>& binding, F name_of) {
        auto texts_of = [name_of = std::move(name_of)](const std::vector<T>& values) {
            std::vector<QString> texts;
            texts.reserve(values.size());
            for (const T& value : values) {
                texts.push_back(name_of(value));
            }
            return texts;
        };
        std::vector<QString> initial = texts_of(binding.values.get());
        binding.values.add_observer(
            [&names, texts_of = std::move(texts_of)](const std::vector<T>& values) { names.set(texts_of(values)); });
        return initial;
    }

    vyk::selector_binding<T> binding;
    vyk::stored_basic_property<QString> label;
    vyk::stored_basic_property<std::vector<QString>> names;
};

template <class S, class R>
using made_row = std::pair<S*, R*>;

/// A drop-down over a selector binding.
template <class T, class F>
made_row<mapping_storage<T>, QPIStringListSelector> make_selector_pi(QString label, vyk::selector_binding<T>&& binding,
                                                                    F name_of, QString tool_tip) {
    auto storage = std::make_shared<mapping_storage<T>>(std::move(binding), std::move(label));
    storage->names.value() = mapping_storage<T>::names_from(storage->names, storage->binding, std::move(name_of));
    auto row = std::make_unique<QPIStringListSelector>(storage->label, storage->binding.index, storage->names,
                                                       std::move(tool_tip));
    row->set_keep_alive(storage);
    return {storage.get(), row.release()};
}

/// A slider over the maximum correction frequencies ("1k", "2.5k", "500").
made_row<mapping_storage<vyk::freq_t>, QPIStringListSlider> make_string_list_slider_pi(
    QString label, vyk::selector_binding<vyk::freq_t>&& binding);

template <class T>
using slider_row_t = std::conditional_t<std::is_same_v<T, unsigned>, QPISliderUnsigned, QPISlider>;

/// A slider over a range binding of double or unsigned.
template <class T>
made_row<basic_storage<vyk::range_binding<T>>, slider_row_t<T>> make_slider_pi(QString label,
                                                                              vyk::range_binding<T>&& binding,
                                                                              value_formatter_t formatter) {
    auto storage = basic_storage<vyk::range_binding<T>>::make(std::move(binding), std::move(label));
    auto row = std::make_unique<slider_row_t<T>>(storage->label, storage->binding.value, storage->binding.descriptor,
                                                 std::move(formatter));
    row->set_keep_alive(storage);
    return {storage.get(), row.release()};
}

/// A text box of 1 to `max_length` characters whose changes run `handler`
/// (with the new text) debounced on `pool`.
template <vyk::debounce_executor Pool, class F>
made_row<basic_storage<vyk::binding<std::string>>, QPITextbox> make_textbox_pi(Pool& pool, QString label,
                                                                              vyk::binding<std::string>&& binding,
                                                                              F&& handler, std::uint64_t max_length) {
    auto storage = basic_storage<vyk::binding<std::string>>::make(std::move(binding), std::move(label));
    storage->binding.set_changed_handler(pool, std::forward<F>(handler));
    auto row = std::make_unique<QPITextbox>(storage->label, storage->binding.value,
                                            vyk::value_descriptor_t<std::uint64_t>{1, max_length, 1});
    row->set_keep_alive(storage);
    return {storage.get(), row.release()};
}

/// A switch over a label and a value the caller keeps (in a
/// basic_storage<binding<bool>> it puts into the row's keep-alive).
QPIBoolType* make_bool_pi(vyk::basic_property<QString>& label, vyk::basic_property<bool>& value);

/// A switch over `*field`, with a storage of its own.
QPIBoolType* make_bool_pi(QString label, bool* field, QString tool_tip);

/// A read-only text row; the caller sets the returned text property to change
/// what the row shows.
made_row<vyk::stored_basic_property<std::string>, QPIStaticTextWithValue> make_static_text_with_value_pi(
    QString label, vyk::readonly_binding<std::string>&& binding);

/// A menu entry under `parent`.
qmenu_item* make_menu_item(QObject* parent, QString text);

/// The refresh list that several of a binder's lambdas share.
std::shared_ptr<std::vector<std::function<void()>>> make_refresh_list();

/// The graphs whose vertical range a binder sets together.
template <class G>
std::shared_ptr<std::list<std::weak_ptr<G>>> make_graph_list() {
    return std::make_shared<std::list<std::weak_ptr<G>>>();
}

}  // namespace vyk3_qml_cpp
