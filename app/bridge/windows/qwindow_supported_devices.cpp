#include "bridge/windows/qwindow_supported_devices.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vyk3_qml_cpp {
namespace {

// Models the catalogue carries for the device layer that a customer does not
// correct a room with on their own: the two network bridges and the module
// that is built into other makers' products.
constexpr std::array<std::string_view, 3> excluded_models{"Hx Link", "Wireless Link", "MNI-11"};

}  // namespace

qwindow_supported_devices::qwindow_supported_devices(QObject* parent,
                                                     qt_vector<qt_supported_device_information>* devices,
                                                     brand_table models_by_brand)
    : QObject(parent), devices_(devices), models_by_brand_(std::move(models_by_brand)) {}

void qwindow_supported_devices::set_shown(bool shown) {
    shown_ = shown;
    emit shown_changed();
}

QString qwindow_supported_devices::brand_text(int brand) {
    switch (brand) {
        case 0: return tr("All");
        case 1: return tr("Pellorwinde");
        case 2: return tr("Strandel");
        case 3: return tr("Velqor");
        default: return tr("unknown");
    }
}

bool qwindow_supported_devices::is_excluded_model(std::string_view model_name) {
    return std::find(excluded_models.begin(), excluded_models.end(), model_name) != excluded_models.end();
}

void qwindow_supported_devices::select_brand(BRAND_WRAPPER::BRAND brand) {
    // ALL has no list of its own: the window then shows the maker's own brand.
    int number = 3;
    if (brand == BRAND_WRAPPER::BRAND::PELLORWINDE) {
        number = 1;
    } else if (brand == BRAND_WRAPPER::BRAND::STRANDEL) {
        number = 2;
    }
    const auto listed_brand = static_cast<BRAND_WRAPPER::BRAND>(number);
    devices_->clear();
    const QString brand_name = brand_text(number);
    for (const std::string_view name : models_by_brand_[number]) {
        if (is_excluded_model(name)) {
            continue;
        }
        devices_->append(new qt_supported_device_information(
            listed_brand, QString::fromUtf8(name.data(), static_cast<int>(name.size())), brand_name));
    }
    emit devices_changed();
}

}  // namespace vyk3_qml_cpp

#include "moc_qwindow_supported_devices.cpp"
