#pragma once

// The configuration rows a screen would show over a measurement context, and
// a user who tries every choice and switch of them once.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "device/measurement_context.h"
#include "runtime/basic_property.h"
#include "runtime/type_erased_binding.h"

namespace vyk::fuzz {

/// Collects the choices and switches a screen would offer; formatted values
/// are formatted, as the screen shows them.
struct row_collector final : vyk::type_erased_bind_handler {
    struct choice {
        vyk::basic_property<int>* index;
        vyk::basic_property<std::vector<std::string>>* options;  // may shrink while others change
    };
    std::vector<choice> choices;
    std::vector<vyk::basic_property<bool>*> switches;

    void handle_static_text(vyk::basic_property<std::string>&, vyk::basic_property<bool>&) override {}
    void handle_real(vyk::basic_property<std::string>&, vyk::basic_property<bool>&, vyk::basic_property<double>&,
                     vyk::basic_property<vyk::value_descriptor_t<double>>&) override {}
    void handle_real_formatted(vyk::basic_property<std::string>&, vyk::basic_property<bool>&,
                               vyk::basic_property<double>& value, vyk::basic_property<vyk::value_descriptor_t<double>>&,
                               std::function<std::string(double)> formatter) override {
        (void)formatter(value.get());
    }
    void handle_ranged(vyk::basic_property<std::string>&, vyk::basic_property<bool>&,
                       vyk::basic_property<int>& index, vyk::basic_property<std::vector<std::string>>& names) override {
        choices.push_back({&index, &names});
    }
    void handle_bool(vyk::basic_property<std::string>&, vyk::basic_property<bool>& enabled,
                     vyk::basic_property<bool>& value) override {
        if (enabled.get()) switches.push_back(&value);
    }
    void handle_text(vyk::basic_property<std::string>&, vyk::basic_property<bool>&, vyk::basic_property<std::string>&,
                     const vyk::length_descriptor_t&) override {}
};

/// Makes every offered choice of the rows once and flips every enabled switch
/// once, calling `after_each` after each change.
inline void work_rows(vyk::measurement_context::customize_results& rows, const std::function<void()>& after_each) {
    row_collector collector;
    for (auto& row : rows.general) row->accept(collector);
    for (auto& [profile, list] : rows.per_profile) {
        for (auto& row : list) row->accept(collector);
    }
    for (const auto& choice : collector.choices) {
        for (std::size_t i = 0; i < choice.options->get().size(); ++i) {
            choice.index->set(static_cast<int>(i));
            after_each();
        }
    }
    for (auto* value : collector.switches) {
        value->set(!value->get());
        after_each();
    }
}

}  // namespace vyk::fuzz
