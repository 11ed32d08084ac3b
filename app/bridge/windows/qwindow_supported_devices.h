#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include <QAbstractListModel>
#include <QObject>
#include <QString>

#include "bridge/enums/qml_enums.h"
#include "bridge/models/qt_rows.h"
#include "bridge/models/qt_vector.h"

namespace vyk3_qml_cpp {

/// The supported-devices window: the models of the chosen brand, each linked
/// to its product page. The list stays as it is until another brand is chosen.
class qwindow_supported_devices : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown WRITE set_shown NOTIFY shown_changed)
    Q_PROPERTY(QAbstractListModel* devices READ devices NOTIFY devices_changed)

public:
    using brand_table = std::unordered_map<int, std::vector<std::string_view>>;

    /// `devices` is the (empty) list the rows go into; its owner keeps it.
    /// The brand table is copied: the window never asks the library again.
    qwindow_supported_devices(QObject* parent, qt_vector<qt_supported_device_information>* devices,
                              brand_table models_by_brand);

    bool shown() const noexcept { return shown_; }
    /// Announced on every write: the window re-opens on a repeated true.
    void set_shown(bool shown);
    QAbstractListModel* devices() const noexcept { return devices_; }
    const qt_vector<qt_supported_device_information>& rows() const noexcept { return *devices_; }

    /// Display text of a brand in the list ("All" for ALL, "unknown" outside the enumeration).
    static QString brand_text(int brand);
    /// Models the catalogue knows but the window never lists.
    static bool is_excluded_model(std::string_view model_name);

public slots:
    void select_brand(BRAND_WRAPPER::BRAND brand);

signals:
    void shown_changed();
    void devices_changed();

private:
    qt_vector<qt_supported_device_information>* devices_;
    brand_table models_by_brand_;
    bool shown_ = false;
};

}  // namespace vyk3_qml_cpp
