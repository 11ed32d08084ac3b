#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "device/brand_selection.h"
#include "device/target_profile_manager.h"
#include "discovery/discovery_and_query_proc.h"
#include "runtime/dispatcher.h"
#include "transport/demo/device_shim.h"

namespace vyk {

/// The single entry point of the device library for the application shell:
/// logging, the catalog of supported devices with its brands and models, and
/// the discovery procedure through which everything else about devices
/// happens. Used from the GUI thread only.
class vyk_lib {
public:
    /// Version of the device library, as logged at start-up.
    static constexpr std::string_view version = "3.2-243-g7165ba1";

    virtual ~vyk_lib() = default;
    virtual void noop_1() = 0;
    virtual void noop_2() = 0;
    /// Takes effect only while discovery was not requested yet: with demo mode
    /// on, discovery lists the demo devices too.
    virtual void set_demo_mode(bool on) = 0;
    /// `models_of_brand` of every brand of `brands`.
    virtual std::unordered_map<int, std::vector<std::string_view>> models_by_brand() = 0;
    /// The brand numbers of the catalog's profiles, each once, in catalog order.
    virtual std::vector<int> brands() = 0;
    /// The model names of a brand, sorted, each once, without development units.
    virtual std::vector<std::string_view> models_of_brand(int brand) = 0;
    /// The discovery procedure, created on the first call; owned by the library.
    virtual discovery_and_query_proc* discovery() = 0;

    /// Starts logging into `log_folder`, at most once per process.
    static void logging_early_initialize(const std::string& log_folder);
    /// `dispatcher` is not owned and must outlive the library; `firmware_folder`
    /// ends in the directory separator.
    static std::unique_ptr<vyk_lib> initialize(dispatcher_t* dispatcher, const std::string& firmware_folder,
                                               const std::string& log_folder);
};

/// The implementation of the library facade.
class vyk_lib_impl final : public vyk_lib {
public:
    /// The demo groups made when demo mode is on, in the order they are listed.
    static const std::vector<int>& demo_groups();

    vyk_lib_impl(dispatcher_t* dispatcher, std::string firmware_folder);
    ~vyk_lib_impl() override;

    void noop_1() override {}
    void noop_2() override {}
    void set_demo_mode(bool on) override { demo_mode_ = on; }
    std::unordered_map<int, std::vector<std::string_view>> models_by_brand() override;
    std::vector<int> brands() override;
    std::vector<std::string_view> models_of_brand(int brand) override;
    discovery_and_query_proc* discovery() override;

    /// The catalog's registry, built for selection 0.
    const target_profile_manager& catalog() const noexcept { return catalog_; }
    /// The demo devices made for discovery (none unless demo mode was on).
    const std::vector<std::shared_ptr<device_shim::device_shim>>& demo_devices() const noexcept { return demo_; }

private:
    brand_selection selection_;
    dispatcher_t* dispatcher_;
    std::string firmware_folder_;
    std::shared_ptr<discovery_and_query_proc> discovery_;
    target_profile_manager catalog_;
    std::vector<std::shared_ptr<device_shim::device_shim>> demo_;
    bool demo_mode_ = false;
};

}  // namespace vyk
