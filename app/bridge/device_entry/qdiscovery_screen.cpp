// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "discovery/dev_info.h"
#include "discovery/discovery_and_query_proc.h"
#include "facade/vyk_lib.h"
#include "file_management/project_record.h"
#include "runtime/async_dispatch_queue.h"

#include "bridge/device_entry/qdiscovery_screen.h"

#include <atomic>
#include <utility>

#include <QCoreApplication>
#include <QDebug>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

// The devices send Latin-1; the project keeps UTF-8.
std::string utf8_of(const std::string& latin1) {
    // Reads each byte as one Latin-1 character and re-encodes through QString, so a name holding
    // the single byte for "é" comes back as that letter's two UTF-8 bytes; plain ASCII passes
    // through unchanged.
    return QString::fromLatin1(latin1.data(), static_cast<int>(latin1.size())).toStdString();
}

// Each flow's message goes through qdiscovery_screen::tr, so its translation is looked up under
// that class's context when the screen is built, not when the text is shown.
QString wizard_text() {
    return qdiscovery_screen::tr(
               "To start using VYK, please choose a device from the column to the left. If VYK discovers no devices, "
               "check to make sure your computer is on the same network as your VYK compatible devices or that an "
               "VYK compatible device is connected to your computer using a USB cable. Make sure that the devices "
               "are plugged in and turned on.\r\n\r\nBefore continuing be sure to disconnect any IP or RS-232 "
               "control systems.");
}

QString quick_measure_text() {
    return qdiscovery_screen::tr(
        "To get started with Quick Measure, please choose a device from the column to the left. If VYK discovers no "
        "devices, check to make sure your computer is on the same network as your your computer using a USB cable. "
        "Make sure that the devices are plugged in and turned on.\r\n\r\nBefore continuing be sure to disconnect any "
        "IP or RS-232 control systems.");
}

QString reset_equalization_text() {
    return qdiscovery_screen::tr(
        "Please chose from the column to the left the device in which you wish to remove VYK Setting from. If VYK "
        "discovers no devices, check to make sure your computer is on the same network as your devices or that a "
        "device is connected to Make sure that the devices are plugged in and turned on.");
}

QString firmware_update_text() {
    return qdiscovery_screen::tr(
        "To perform a firmware update using VYK, please choose a device from the column to the left. If VYK "
        "discovers no compatible devices, check to make sure your computer is on the same network as your VYK "
        "firmware updateable devices or that an VYK firmware updateable is connected to your computer using a USB "
        "cable. Make sure that the devices are plugged in and turned on.");
}

// Outside the constructor template, where the catalogue tool does not look.
QString back_text() { return qdiscovery_screen::tr("Back"); }

QString pairing_tool_text() {
    return qdiscovery_screen::tr(
        "\nPlease chose from the column to the left the device in which you wish to pair. If VYK discovers no "
        "devices, check to make sure your device is connected to your computer using a USB cable.\n"
        "\n"
        "All Keelson 90T speakers start as a \"Left\" speaker from the factory and are automatically looking to "
        "pair with a \"Right\" speaker.  To set up a pair of 90T to run VYK on, you need to set one up as a "
        "\"Right\" speaker.  Speakers can only be paired if they also share the same name.  \n"
        "\n"
        "When pairing multiple sets of 90Ts, you will need to use a different name for the additional pairs of "
        "speakers. You can custom name your Keelson 90T speakers up to 14 characters, as long as it matches the "
        "speaker that it is intended to pair with.\n"
        "\n"
        "If using an odd number of speakers (ex: one as a center channel), follow the steps below but rename it to "
        "something different in the pairing menu so it won't attempt to pair with the \"Right\" speaker. \n"
        "\n"
        "1. Connect both speakers to AC power\n"
        "2. Connect your laptop to the speaker you placed in the \"Right\" position using the provided USB cable\n"
        "3. Click on the 90T speaker icon\n"
        "4. From the drop down menu set the \"Type\" to be \"Right\" \n"
        "5. Click \"Apply Changes\"\n");
}

QString data_terminal_text() {
    return qdiscovery_screen::tr(
        "Please chose from the column to the left the device in which you wish to control. If VYK discovers no "
        "devices, check to make sure your computer is on the same network as your devices or that a device is "
        "connected to Make sure that the devices are plugged in and turned on.");
}

}  // namespace

/// One visit of the screen, as the reports of that visit see it.
struct qdiscovery_screen::visit {
    /// Written on the GUI thread; the dispatcher reads it only to skip
    /// starting discovery for a visit that is already over.
    std::atomic<bool> current{true};
};

// Shared by the six public constructors: each one supplies the flow's filter, message and the step
// that runs once a device is chosen. The devices_ model is parented to the screen, and the back
// button's invoked signal is routed to back_button_clicked.
template <class State>
qdiscovery_screen::qdiscovery_screen(back_end_base& back_end, qt_device_information& device, State state, filter f,
                                     QString message, std::function<void()> chosen)
    : qscreen_base(back_end, state),
      devices_(this),
      device_(device),
      chosen_(std::move(chosen)),
      message_(std::move(message)),
      filter_(f),
      back_button_(this, back_text()) {
    connect(&back_button_, &qaction::invoked, this, &qdiscovery_screen::back_button_clicked);
}

// The wizard lists only devices that pass the correction filter, and choosing one moves it to
// CONNECTING with the open project's current profile. Each `chosen` lambda captures back_end by
// reference, so the back end must outlive the screen.
qdiscovery_screen::qdiscovery_screen(back_end_base& back_end, qt_device_information& device, RUN_VYK_STATE state)
    : qdiscovery_screen(back_end, device, state, filter::correction, wizard_text(), [&back_end]() {
          back_end.set_current_run_vyk_state(RUN_VYK_STATE::CONNECTING, back_end.open_file->current_profile);
      }) {}

qdiscovery_screen::qdiscovery_screen(back_end_base& back_end, qt_device_information& device,
                                     QUICK_MEASURE_STATE state)
    : qdiscovery_screen(back_end, device, state, filter::correction, quick_measure_text(), [&back_end]() {
          back_end.set_current_quick_measure_state(QUICK_MEASURE_STATE::CONNECTING);
      }) {}

qdiscovery_screen::qdiscovery_screen(back_end_base& back_end, qt_device_information& device,
                                     RESET_EQUALIZATION_STATE state)
    : qdiscovery_screen(back_end, device, state, filter::correction, reset_equalization_text(), [&back_end]() {
          back_end.set_current_reset_equalization_state(RESET_EQUALIZATION_STATE::CONNECTING);
      }) {}

// Only the firmware flow uses the firmware_update filter, which also hides demo devices.
qdiscovery_screen::qdiscovery_screen(back_end_base& back_end, qt_device_information& device,
                                     FIRMWARE_UPDATE_STATE state)
    : qdiscovery_screen(back_end, device, state, filter::firmware_update, firmware_update_text(), [&back_end]() {
          back_end.set_current_firmware_update_state(FIRMWARE_UPDATE_STATE::CONNECTING);
      }) {}

qdiscovery_screen::qdiscovery_screen(back_end_base& back_end, qt_device_information& device,
                                     PAIRING_TOOL_STATE state)
    : qdiscovery_screen(back_end, device, state, filter::pairing, pairing_tool_text(), [&back_end]() {
          back_end.set_current_pairing_tool_state(PAIRING_TOOL_STATE::CONNECTING);
      }) {}

// The data terminal uses filter::none, so every device discovery reports reaches item_found.
qdiscovery_screen::qdiscovery_screen(back_end_base& back_end, qt_device_information& device,
                                     DATA_TERMINAL_STATE state)
    : qdiscovery_screen(back_end, device, state, filter::none, data_terminal_text(), [&back_end]() {
          back_end.set_current_data_terminal_state(DATA_TERMINAL_STATE::CONNECTING);
      }) {}

qdiscovery_screen::~qdiscovery_screen() {
    // Ending the visit here makes any report still queued for the GUI thread skip its call into
    // this screen, because each report checks its visit before touching `this`.
    if (visit_) visit_->current = false;
}

// A device that supports firmware update but is a demo fails the firmware_update filter, while
// correction looks only at profile_option_flag. The final return covers values outside the four
// enumerators.
bool qdiscovery_screen::passes(filter f, const vyk::dev_info_t& device) {
    switch (f) {
        case filter::firmware_update: return device.supports_firmware_update() && !device.is_demo();
        case filter::correction: return device.profile_option_flag();
        case filter::pairing: return device.supports_pairing() && !device.is_demo();
        case filter::none: return true;
    }
    return false;
}

void qdiscovery_screen::activate() {
    // Turns the button back on after connect_to or back_button_clicked turned it off on an earlier
    // visit.
    back_button_.set_enabled(true);
    // The earlier visit is retired before the new one is made, so its late reports are dropped
    // even while the new visit runs.
    if (visit_) visit_->current = false;
    visit_ = std::make_shared<visit>();
    // Made here, on the GUI thread, where the library is used: the dispatcher
    // only starts it.
    vyk::discovery_and_query_proc* discovery = back_end().library->discovery();
    context* gui = back_end().gui_context();
    // With no GUI context the visit is created but discovery never starts; the visit stays current
    // until deactivate.
    if (!gui) return;

    // The reports touch nothing of the screen on the dispatcher thread: the
    // screen may be gone by then. On the GUI thread the visit says whether it is.
    std::shared_ptr<visit> v = visit_;
    // Copied so the dispatcher-side filter never reads a member of the screen.
    const filter f = filter_;
    using change_t = void (qdiscovery_screen::*)(const visit&, std::shared_ptr<vyk::dev_info_t>);
    // Builds the updated and lost callbacks. A null device is dropped on the dispatcher thread,
    // and run_sync makes the dispatcher wait for the GUI thread, so the list changes in the same
    // order as the reports.
    const auto report = [this, v, gui](change_t change) {
        return [this, v, gui, change](std::shared_ptr<vyk::dev_info_t> device) {
            if (!device) return;
            gui->run_sync([this, v, change, device]() {
                if (v->current) (this->*change)(*v, device);
            });
        };
    };
    // The flow's filter runs on the dispatcher thread, so a rejected device never costs a trip to
    // the GUI thread; item_found applies the virtual wanted check afterwards on the GUI thread.
    auto found = [this, v, gui, f](std::shared_ptr<vyk::dev_info_t> device) {
        // The filter reads only the device, which is safe on any thread.
        if (!device || !passes(f, *device)) return;
        gui->run_sync([this, v, device]() {
            if (v->current) item_found(*v, device);
        });
    };
    auto updated = report(&qdiscovery_screen::item_updated);
    auto lost = report(&qdiscovery_screen::item_lost);
    // Errors use run_async: the dispatcher does not wait, and the prompt appears later only if the
    // visit is still current then.
    auto failed = [this, v, gui](vyk::discovery_and_query_proc::err_t code) {
        gui->run_async([this, v, code]() {
            if (v->current) error(*v, static_cast<std::int32_t>(code));
        });
    };
    // The task holds the visit and the callbacks but never the screen itself.
    back_end().dispatcher->async_impl([v, discovery, found, updated, lost, failed]() {
        // A visit left before this ran must not leave discovery running.
        if (!v->current) return;
        discovery->start_discovery(found, updated, lost, failed, []() {});
        // The second check covers a deactivate that ran while start_discovery was under way: that
        // deactivate's cancel may have come before the start, so discovery is cancelled again
        // here.
        if (!v->current) discovery->cancel();
    });
}

void qdiscovery_screen::deactivate() {
    // Never waits for the dispatcher: it may be waiting in a report for this
    // very thread. That report then finds its visit over and changes nothing.
    if (visit_) visit_->current = false;
    visit_.reset();
    // The visit is marked over before cancelling, so reports that come in during the cancel change
    // nothing.
    back_end().library->discovery()->cancel();
    devices_.clear();
}

void qdiscovery_screen::item_found(const visit&, std::shared_ptr<vyk::dev_info_t> device) {
    if (!wanted(*device)) return;
    // Demo devices go to row 0 and real ones to the end. Real A, then demo D1, then demo D2 gives
    // D2, D1, A.
    devices_.insert(device->is_demo() ? 0 : devices_.count(), new qt_device_handle(device));
}

void qdiscovery_screen::item_updated(const visit&, std::shared_ptr<vyk::dev_info_t> device) {
    for (qt_device_handle* row : devices_.rows()) {
        // Rows are matched by the identity of the dev_info_t object, not by its contents; an
        // update for an object no row holds is ignored.
        if (row->device().get() == device.get()) {
            row->set_device(device);
            return;
        }
    }
}

void qdiscovery_screen::item_lost(const visit&, std::shared_ptr<vyk::dev_info_t> device) {
    const auto& rows = devices_.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->device().get() == device.get()) {
            // Only the first row holding that object is removed; a loss report for an unlisted
            // device is ignored.
            devices_.remove(static_cast<int>(i));
            return;
        }
    }
}

void qdiscovery_screen::error(const visit&, std::int32_t code) {
    QString title;
    QString text;
    // Codes 1 to 4 each pick a title and text for the prompt below.
    switch (code) {
        case 1:
            title = qdiscovery_screen::tr("Network Error");
            text = qdiscovery_screen::tr("A network error has occurred. Please check your network connections.");
            break;
        case 2:
            title = qdiscovery_screen::tr("Connection Error");
            text = qdiscovery_screen::tr("Unable to connect to the device");
            break;
        case 3:
            title = qdiscovery_screen::tr("Internal Error");
            text = qdiscovery_screen::tr("An internal error has occurred");
            break;
        case 4:
            title = qdiscovery_screen::tr("Update Error");
            text = qdiscovery_screen::tr("Unable to update the device");
            break;
        default:
            break;
    }
    // The prompt appears only when the back end has one, and its OK callback does nothing, so
    // discovery keeps running behind it.
    if (qprompt* prompt = back_end().get_prompt()) prompt->show_ok(title, text, [] {});
}

void qdiscovery_screen::connect_to(qt_device_handle* device) {
    // A null handle or a handle without a device does nothing, and the back button stays enabled.
    if (!device || !device->device()) return;
    // Stays disabled until the next activate, so the user cannot go back while the flow moves on.
    back_button_.set_enabled(false);
    const std::shared_ptr<vyk::dev_info_t>& info = device->device();
    back_end().selected_device = info;
    // All four identity fields are converted from the device's Latin-1 to the UTF-8 the project
    // keeps.
    vyk::device_info identity{utf8_of(info->friendly_name()), utf8_of(info->model_name()),
                              utf8_of(info->brand_name()), utf8_of(info->serial_number())};
    // The identity is copied into the shared device model and `changed` is emitted for the UI
    // before the same value is moved into the project's info; the copy has to come first.
    device_.device = identity;
    emit device_.changed();
    back_end().open_file->info = std::move(identity);
    // Runs the flow's step, which sets its state to CONNECTING.
    if (chosen_) chosen_();
}

void qdiscovery_screen::back_button_clicked() {
    // Disabled before navigating, so a second click cannot navigate back twice; activate turns it
    // on again.
    back_button_.set_enabled(false);
    back_end().navigate_back();
}

qreconnecting_to_screen::qreconnecting_to_screen(back_end_base& back_end, qt_device_information& device)
    : qdiscovery_screen(back_end, device, RUN_VYK_STATE::RECONNECTING_TO) {}

bool qreconnecting_to_screen::wanted(const vyk::dev_info_t& device) const {
    const vyk::device_info& project = device_information().device;
    // Brand and model are compared as UTF-8 with the project's stored strings. Name and serial
    // number are ignored, so any unit of the same brand and model is listed.
    return utf8_of(device.brand_name()) == project.brand_name && utf8_of(device.model_name()) == project.model_name;
}

}  // namespace vyk3_qml_cpp

#include "moc_qdiscovery_screen.cpp"
