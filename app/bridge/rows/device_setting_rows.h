#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "bridge/rows/property_rows.h"
#include "runtime/basic_property.h"
#include "runtime/type_erased_binding.h"

namespace vyk3_qml_cpp {

/// Builds one settings row per device setting it visits, with the setting's
/// label translated (setting_label), following the setting's enabled flag, and
/// appends it to the caller's list.
///
/// The rows observe the settings' value and enabled properties directly and
/// never unregister, so the owner of the settings destroys the rows first.
/// What a row's storage registers on a setting (the label and the value names
/// it translates) holds the storage only weakly, so those observers outlive
/// the row harmlessly.
class type_erased_bind_handler_impl final : public vyk::type_erased_bind_handler {
public:
    using row_list = std::vector<std::unique_ptr<QPropertyInterfaceBase>>;

    /// The row's label: the translation of a setting's label, following it.
    /// Replaced, and its observers told, only when the translation differs.
    class label_storage : public vyk::stored_basic_property<QString> {
    public:
        explicit label_storage(const std::string& text);

        /// A label following `source`.
        static std::shared_ptr<label_storage> make(vyk::basic_property<std::string>& source);
        /// Ties `self` to `source`; the tie holds `self` weakly.
        static void follow(const std::shared_ptr<label_storage>& self, vyk::basic_property<std::string>& source);
    };

    /// What a list-selector row of an enumerated setting shows: the label and
    /// one translated text per value name, following the setting's names.
    struct labels_storage {
        explicit labels_storage(const std::string& label_text) : label(label_text) {}
        labels_storage(const labels_storage&) = delete;
        labels_storage& operator=(const labels_storage&) = delete;

        static std::shared_ptr<labels_storage> make(vyk::basic_property<std::string>& label_source,
                                                    vyk::basic_property<std::vector<std::string>>& names_source);

        label_storage label;
        vyk::stored_basic_property<std::vector<QString>> names;

    private:
        /// The converted names of `source` now; later names are converted into
        /// `target` while it lives (a list equal to the present one changes
        /// nothing and notifies nobody).
        template <class F>
        static std::vector<QString> labels_from(std::weak_ptr<vyk::stored_basic_property<std::vector<QString>>> target,
                                                vyk::basic_property<std::vector<std::string>>& source, F converter);
    };

    explicit type_erased_bind_handler_impl(row_list& rows) : rows_(rows) {}

    void handle_static_text(vyk::basic_property<std::string>& label, vyk::basic_property<bool>& enabled) override;
    void handle_real(vyk::basic_property<std::string>& label, vyk::basic_property<bool>& enabled,
                     vyk::basic_property<double>& value,
                     vyk::basic_property<vyk::value_descriptor_t<double>>& descriptor) override;
    void handle_real_formatted(vyk::basic_property<std::string>& label, vyk::basic_property<bool>& enabled,
                               vyk::basic_property<double>& value,
                               vyk::basic_property<vyk::value_descriptor_t<double>>& descriptor,
                               std::function<std::string(double)> formatter) override;
    void handle_ranged(vyk::basic_property<std::string>& label, vyk::basic_property<bool>& enabled,
                       vyk::basic_property<int>& index,
                       vyk::basic_property<std::vector<std::string>>& names) override;
    void handle_bool(vyk::basic_property<std::string>& label, vyk::basic_property<bool>& enabled,
                     vyk::basic_property<bool>& value) override;
    void handle_text(vyk::basic_property<std::string>& label, vyk::basic_property<bool>& enabled,
                     vyk::basic_property<std::string>& value, const vyk::length_descriptor_t& length) override;

private:
    /// Makes the row follow `enabled`, hands it `storage` and appends it.
    void append(std::unique_ptr<QPropertyInterfaceBase> row, vyk::basic_property<bool>& enabled,
                std::shared_ptr<const void> storage);

    row_list& rows_;
};

/// One row per binding of `bindings` (empty entries are skipped), built by a
/// `type_erased_bind_handler_impl`; the caller takes the rows.
std::vector<QPropertyInterfaceBase*> rows_of(std::vector<std::unique_ptr<vyk::type_erased_binding>>& bindings);

}  // namespace vyk3_qml_cpp
