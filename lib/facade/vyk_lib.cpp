/*
 * Implements the library facade: a process-wide logging start guarded by a mutex, brand and model
 * lists drawn from the catalog of target profiles, and a discovery procedure created on first
 * request. The demo-mode flag is read only at that creation, where it decides whether demo device
 * shims are made and handed to discovery. The catalog is built in the constructor and must outlive
 * discovery, which the destructor arranges.
 */
#include "facade/vyk_lib.h"

#include <algorithm>
#include <mutex>

#include "device/target_profile.h"
#include "discovery/discovery_and_query_proc_impl.h"
#include "pals/common/logger.h"
#include "pals/log_helper.h"
#include "transport/demo/make_demo_shims.h"

namespace vyk {
namespace {

constinit logger_handle vyk_lib_log{"VYKLIB"};

// Passed both to make_brand_selection and to the catalog in the constructor.
constexpr int selection_code = 0;

}  // namespace

void vyk_lib::logging_early_initialize(const std::string& log_folder) {
    static std::mutex mutex;
    // Set once; its deleter tears the log down when the process ends.
    static std::shared_ptr<const bool> once;
    std::lock_guard lock(mutex);
    if (once) {
        return;
    }
    // The pointer targets a static, so the deleter frees nothing; it only runs Teardown when the
    // static shared_ptr is destroyed.
    static constexpr bool started = true;
    once = std::shared_ptr<const bool>(&started, [](const bool*) { mini_pals::logging::LogHelper::Teardown(); });
    mini_pals::logging::LogHelper::InitializeLogging(log_folder);
    VYK_LOG_INFO(vyk_lib_log, "First time init of logging");
}

std::unique_ptr<vyk_lib> vyk_lib::initialize(dispatcher_t* dispatcher, const std::string& firmware_folder,
                                             const std::string& log_folder) {
    VYK_LOG_INFO(vyk_lib_log, "Initializing version {}", version);
    logging_early_initialize(log_folder);
    return std::make_unique<vyk_lib_impl>(dispatcher, firmware_folder);
}

const std::vector<int>& vyk_lib_impl::demo_groups() {
    // Handed to make_demo_shims in this order.
    static const std::vector<int> groups{1, 0, 2, 4, 3, 5};
    return groups;
}

vyk_lib_impl::vyk_lib_impl(dispatcher_t* dispatcher, std::string firmware_folder)
    : selection_(make_brand_selection(selection_code)),
      dispatcher_(dispatcher),
      firmware_folder_(std::move(firmware_folder)),
      catalog_(selection_code) {}

// Members are destroyed in reverse declaration order, which would end catalog_ before discovery_,
// so discovery is released here first.
vyk_lib_impl::~vyk_lib_impl() {
    // The procedure looks models up in the catalog until it has ended.
    discovery_.reset();
}

std::vector<int> vyk_lib_impl::brands() {
    std::vector<int> result;
    // A linear search per profile keeps the first-seen order while dropping repeats.
    for (const target_profile* profile : catalog_.profiles()) {
        if (std::find(result.begin(), result.end(), profile->brand()) == result.end()) {
            result.push_back(profile->brand());
        }
    }
    return result;
}

std::vector<std::string_view> vyk_lib_impl::models_of_brand(int brand) {
    std::vector<std::string_view> names;
    for (const target_profile* profile : catalog_.profiles()) {
        if (profile->brand() == brand) {
            names.push_back(profile->model_name());
        }
    }
    // std::unique removes only adjacent repeats, so the names are sorted first; development units
    // are dropped afterwards.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::erase_if(names, [](std::string_view name) { return name.starts_with("Dev: "); });
    return names;
}

std::unordered_map<int, std::vector<std::string_view>> vyk_lib_impl::models_by_brand() {
    std::unordered_map<int, std::vector<std::string_view>> result;
    for (const int brand : brands()) {
        // Each brand rescans the whole catalog through models_of_brand.
        result[brand] = models_of_brand(brand);
    }
    return result;
}

discovery_and_query_proc* vyk_lib_impl::discovery() {
    if (!discovery_) {
        // discovery_ is only reset in the destructor, so this runs once per library and later
        // set_demo_mode calls change nothing.
        if (demo_mode_) {
            demo_ = device_shim::make_demo_shims(demo_groups());
        } else {
            demo_.clear();
        }
        discovery_ = std::make_shared<discovery_and_query_proc_impl>(dispatcher_, catalog_, selection_.transport_kinds,
                                                                     demo_, firmware_folder_);
    }
    return discovery_.get();
}

}  // namespace vyk
