#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "device/brand_selection.h"
#include "device/profile_catalog.h"

namespace vyk {

class target_profile;

/// Finds device profiles by model code. Immutable after construction.
class target_profile_manager {
public:
    /// The registry of a selection number over the program's catalog.
    explicit target_profile_manager(int selection);
    /// The registry of a selection record over a given catalog.
    target_profile_manager(const brand_selection& selection, const profile_catalog& catalog);

    /// The profile registered under exactly `model_code` in the process-wide
    /// registry (selection 0, built on first use), or null. Safe to call while
    /// another thread installs a catalog.
    static const target_profile* lookup(std::string_view model_code);

    /// The process-wide registry (built on first use). It never changes; an
    /// installed catalog makes the next call build a new one, while this one
    /// lives on for as long as it is held.
    static std::shared_ptr<const target_profile_manager> process_wide();

    /// This registry's profile for `model_code`, or null.
    const target_profile* find(std::string_view model_code) const;

    /// Registered profiles in registration order (repeated codes included).
    const std::vector<const target_profile*>& profiles() const noexcept { return profiles_; }
    const std::unordered_map<std::string_view, const target_profile*>& models() const noexcept { return models_; }
    const brand_selection& selection() const noexcept { return selection_; }

private:
    void register_all(const std::vector<const target_profile*>& list);

    brand_selection selection_;
    std::unordered_map<std::string_view, const target_profile*> models_;
    std::vector<const target_profile*> profiles_;
};

}  // namespace vyk
