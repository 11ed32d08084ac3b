#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/target_profile_manager.h"
#include "discovery/connection_target.h"
#include "discovery/discovery_and_query_proc.h"
#include "procedure_base/async_base.h"
#include "transport/demo/device_shim.h"
#include "transport/device_finder.h"

namespace vyk {

/// The discovery procedure: one thread of its pool runs the discovery loop, the
/// others run connection attempts.
class discovery_and_query_proc_impl final : public async_base<discovery_and_query_proc> {
public:
    using device_finder = mini_pals::discovery_and_connection::device_finder;
    using demo_devices = std::vector<std::shared_ptr<device_shim::device_shim>>;
    /// Builds the finder over the given transport kinds and demo devices.
    using finder_factory = std::function<std::shared_ptr<device_finder>(const std::vector<int>&, demo_devices)>;

    /// What the procedure takes from its surroundings; tests replace it.
    struct environment {
        /// By default the combined finder of every transport.
        finder_factory make_finder;
        discovery_detail::clock_source clock;
    };

    /// `dispatcher` and `registry` must outlive the procedure. `transport_kinds`
    /// choose the finders (0 demo devices, 2 network, 3 USB and HID).
    discovery_and_query_proc_impl(dispatcher_t* dispatcher, const target_profile_manager& registry,
                                  std::vector<int> transport_kinds, demo_devices demo, std::string firmware_folder,
                                  environment env = {});
    /// Ends discovery and every connection attempt, also one waiting for the
    /// user, and waits for them.
    ~discovery_and_query_proc_impl() override;

    void start_discovery(device_callback found, device_callback updated, device_callback lost, error_callback error,
                         stopped_callback stopped) override;
    std::function<bool()> connect_and_query(std::shared_ptr<dev_info_t> device, connect_options options,
                                            firmware_prompt_callback firmware_prompt,
                                            checking_for_update_callback checking_for_update,
                                            versions_callback versions, progress_callback progress,
                                            passcode_prompt_callback passcode_prompt, error_callback error,
                                            canceled_callback canceled, result_callback result) override;
    bool is_idle() override;
    /// Also takes back a start that was waiting for the ending loop.
    bool cancel() override;

private:
    void discovery_loop();
    void run_loop();
    /// Ends the loop, or restarts it for a start that came while it was ending
    /// (then false).
    bool end_loop();
    /// Runs `action` on the shared finder until it succeeds, building the finder
    /// when there is none and dropping it after a failure.
    void finder_operation(const std::function<void(device_finder&)>& action);
    void poll(device_finder& finder);

    std::mutex finder_mutex_;
    std::shared_ptr<device_finder> finder_;
    std::vector<int> transport_kinds_;
    demo_devices demo_;
    // Guarded by the device-list mutex, as the base's stopped callback is.
    error_callback error_;
    bool restart_requested_ = false;
    std::string firmware_folder_;
    environment env_;
    discovery_detail::connection_target_handler targets_;
};

}  // namespace vyk
