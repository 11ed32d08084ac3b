#pragma once

#include <memory>

#include "bridge/models/qt_vector.h"
#include "bridge/rows/binding_storages.h"
#include "bridge/rows/property_rows.h"
#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"

namespace vyk3_qml_cpp {

using settings_rows = qt_vector<QPropertyInterfaceBase>;

namespace detail {
struct preference_sources;
}

/// The "VYK Mode" selector over `field` ("Auto Mode", "Professional Mode").
made_row<mapping_storage<vyk::app_mode>, QPIStringListSelector> qml_bind_application_mode(vyk::app_mode& field);
/// The "Languages" selector over `field` ("English" ... "Japanese").
made_row<mapping_storage<vyk::language>, QPIStringListSelector> qml_bind_languages(vyk::language& field);

/// The five preference rows over `record`, which must outlive them: the
/// application mode, "Demo Mode", the language, "Analytics" and "Beta Update".
/// An edit changes the record only.
std::unique_ptr<settings_rows> make_application_settings(vyk::app_settings& record);

/// What the preferences popup edits. The rows edit a copy of the five
/// settings, taken from the file each time the popup opens; closing the popup
/// reads the file afresh, puts the five settings of the copy into it and
/// writes it. So a settings read made elsewhere while the popup is open does
/// not undo the user's edits, and what others wrote since the popup last
/// opened (the mode chosen at the first launch) is neither shown stale nor
/// written back over.
class application_preferences {
public:
    /// Reads the settings file once, so that the rows show something
    /// sensible before the popup first opens.
    explicit application_preferences(vyk::app_settings_controller& settings);
    application_preferences(const application_preferences&) = delete;
    application_preferences& operator=(const application_preferences&) = delete;
    ~application_preferences();

    /// The rows QML shows; owned here.
    settings_rows* rows() const noexcept { return rows_.get(); }

    /// The popup opens: the rows take the file's values.
    void refresh();
    /// The popup closes (however it is closed): writes the five settings as
    /// the rows hold them, the rest of the file as it is now.
    void submit();

private:
    void take(const vyk::app_settings& from);

    vyk::app_settings_controller& settings_;
    // Declared before the rows, which point into it.
    vyk::app_settings copy_;
    std::unique_ptr<detail::preference_sources> sources_;
    std::unique_ptr<settings_rows> rows_;
};

}  // namespace vyk3_qml_cpp
