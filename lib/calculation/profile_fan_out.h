#pragma once

#include <utility>
#include <vector>

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"

namespace vyk::calculations {

/// Runs a per-profile step once per profile of a table on the pool and gathers
/// the results in the table's order. The step is called with the table's entry,
/// then each of `extra` called with the profile, then the profile.
class profile_fan_out : public calculator_base {
public:
    using calculator_base::calculator_base;

    template <class Step, class Table, class... Args>
    profile_curves_t run(const Table& table, Args... extra) {
        worker_threadpool_waiter<speaker_curves> waiter(pool());
        for (const auto& [profile, entry] : table) {
            chain_on<Step>(waiter, std::cref(entry), extra(profile)..., profile);
        }
        std::vector<speaker_curves> results;
        waiter.get_all(results);
        profile_curves_t out;
        auto result = results.begin();
        for (const auto& entry : table) {
            out.insert_or_assign(entry.first, std::move(*result++));
        }
        return out;
    }
};

}  // namespace vyk::calculations
