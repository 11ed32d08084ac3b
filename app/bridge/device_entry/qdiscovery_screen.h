#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QAbstractListModel>
#include <QObject>
#include <QString>

#include "bridge/core/back_end_base.h"
#include "bridge/core/qscreen_base.h"
#include "bridge/models/qt_device_handle.h"
#include "bridge/models/qt_device_information.h"
#include "bridge/models/qt_vector.h"
#include "bridge/widgets/qbutton.h"

namespace vyk {
class dev_info_t;
}

namespace vyk3_qml_cpp {

/// The first step of every device flow: lists the devices discovery reports
/// while the user watches (demo devices on top, newest first, real devices
/// after them in order of arrival) and hands the one picked to the flow's
/// connecting step. Discovery runs only while the screen is current.
///
/// The reports arrive on the dispatcher thread and change the list on the GUI
/// thread, waiting for it, so the list follows the order of the reports. A
/// report of an earlier visit that is still on its way when the screen is left
/// changes nothing.
class qdiscovery_screen : public qscreen_base {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* devices READ devices CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* back_button READ back_button CONSTANT)

public:
    enum class filter : std::int32_t { none, correction, firmware_update, pairing };

    qdiscovery_screen(back_end_base& back_end, qt_device_information& device, RUN_VYK_STATE state);
    qdiscovery_screen(back_end_base& back_end, qt_device_information& device, QUICK_MEASURE_STATE state);
    qdiscovery_screen(back_end_base& back_end, qt_device_information& device, RESET_EQUALIZATION_STATE state);
    qdiscovery_screen(back_end_base& back_end, qt_device_information& device, FIRMWARE_UPDATE_STATE state);
    qdiscovery_screen(back_end_base& back_end, qt_device_information& device, PAIRING_TOOL_STATE state);
    qdiscovery_screen(back_end_base& back_end, qt_device_information& device, DATA_TERMINAL_STATE state);
    ~qdiscovery_screen() override;

    void activate() override;
    void deactivate() override;

    QAbstractListModel* devices() noexcept { return &devices_; }
    const qt_vector<qt_device_handle>& device_list() const noexcept { return devices_; }
    QString message() const { return message_; }
    qbutton* back_button() noexcept { return &back_button_; }
    filter device_filter() const noexcept { return filter_; }

    /// Whether the flow lists `device` at all.
    static bool passes(filter f, const vyk::dev_info_t& device);

    /// The user chose a row.
    Q_INVOKABLE void connect_to(vyk3_qml_cpp::qt_device_handle* device);

public slots:
    void show_help() override {}
    void back_button_clicked();

protected:
    /// GUI thread: the last word on a device that passed the flow's filter.
    virtual bool wanted(const vyk::dev_info_t&) const { return true; }
    qt_device_information& device_information() noexcept { return device_; }
    const qt_device_information& device_information() const noexcept { return device_; }

private:
    struct visit;

    template <class State>
    qdiscovery_screen(back_end_base& back_end, qt_device_information& device, State state, filter f,
                      QString message, std::function<void()> chosen);
    // GUI thread, on behalf of a report of the visit `v`.
    void item_found(const visit& v, std::shared_ptr<vyk::dev_info_t> device);
    void item_updated(const visit& v, std::shared_ptr<vyk::dev_info_t> device);
    void item_lost(const visit& v, std::shared_ptr<vyk::dev_info_t> device);
    void error(const visit& v, std::int32_t code);

    qt_vector<qt_device_handle> devices_;
    qt_device_information& device_;
    std::function<void()> chosen_;
    QString message_;
    filter filter_;
    qbutton back_button_;
    // Shared with the reports in flight, which compare it with their own visit.
    std::shared_ptr<visit> visit_;
};

/// The wizard's discovery when an opened project needs its device again: it
/// lists only devices of the project's brand and model.
class qreconnecting_to_screen : public qdiscovery_screen {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ device CONSTANT)

public:
    qreconnecting_to_screen(back_end_base& back_end, qt_device_information& device);

    qt_device_information* device() noexcept { return &device_information(); }

protected:
    /// Only exact (case-sensitive) brand and model: the project's settings
    /// fit no other device.
    bool wanted(const vyk::dev_info_t& device) const override;
};

}  // namespace vyk3_qml_cpp
