// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/measurement_context.h"
#include "device/profile_dsp_parameters.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"

#include "bridge/bindings/enable_bindings.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bridge/bindings/configuration_bindings.h"
#include "bridge/cards/settings_cards.h"

namespace vyk3_qml_cpp {
namespace {

// Every speaker the device lists for the profile, enabled or measured or
// not, so that a pill switched on finds its speakers. A context listing
// nothing for the profile falls back to the measured speakers of the
// profile's source. Only the keys count: the curves are left empty.
vyk::speaker_curves speakers_of(const vyk::measurement_context& configuration, const vyk::file& project,
                                const vyk::speaker_profile* profile) {
    // Only the keys are filled; every value is an empty curve.
    vyk::speaker_curves out;
    const auto listed = configuration.speakers();
    // A list that is present but empty counts as no list and falls through to the measured
    // speakers.
    if (const auto* speakers = listed.find(profile); speakers != nullptr && !speakers->empty()) {
        for (const vyk::speaker* spkr : *speakers) out.insert_or_assign(spkr, vyk::CCurve{});
        return out;
    }
    // Lookup order: the combined curves of the profile's source when the mapping names one,
    // otherwise the profile's own combined curves. After that come the profile's own
    // `profile_curves`, not the source's. When none of these exist the result is empty.
    const auto* source = project.speaker_mapping.source_measurements.find(profile);
    const vyk::speaker_curves* measured = project.combined_curves.find(source ? *source : profile);
    if (measured == nullptr) measured = project.profile_curves.find(profile);
    if (measured != nullptr) {
        for (const auto& entry : *measured) out.insert_or_assign(entry.first, vyk::CCurve{});
    }
    return out;
}

}  // namespace

// The comparison depends on order. {A:true, B:false} against {B:false, A:true} gives false even
// though both hold the same pairs.
bool same_enables(const vyk::dictionary<const vyk::speaker_combination*, bool>& a,
                  const vyk::dictionary<const vyk::speaker_combination*, bool>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a.entries()[i].first != b.entries()[i].first || a.entries()[i].second != b.entries()[i].second) {
            return false;
        }
    }
    return true;
}

room_settings_bind_result bind_speaker_enables(const vyk::calculations::calculator_base_args& args, context& gui,
                                               QObject* parent, const vyk::file& project, profile_enables_t& enables) {
    room_settings_bind_result result;
    // Nothing to refresh: each room below is filled once from `chosen` while its card is built,
    // and later changes arrive through the pills' handlers.
    result.refresh = [] {};
    const vyk::measurement_context& configuration = *args.context;
    const std::vector<const vyk::speaker_combination*>& combinations = args.dsp_parameters->speaker_combinations;

    std::vector<const vyk::speaker_profile*> profiles;
    for (const auto& entry : project.profile_progress) profiles.push_back(entry.first);

    for (const vyk::speaker_profile* profile : profiles) {
        const std::string& name = project.speaker_mapping.profile_names.at(profile);
        vyk::dictionary<const vyk::speaker_combination*, bool>& chosen = enables.at(profile);
        const vyk::speaker_curves curves = speakers_of(configuration, project, profile);
        // The card starts with no parent, so a throw later in this pass (`at` on names or enables)
        // frees it through the unique_ptr. It is given `parent` and released only once it is
        // complete.
        auto card = std::make_unique<qsettings_room_3d>(nullptr, QString::fromStdString(name));

        std::vector<qt_3d_room::speaker_id> shown;
        for (const auto& entry : curves) {
            const vyk::speaker* spkr = entry.first;
            // This throws std::out_of_range when a listed speaker's combination has no enable. The
            // pill loop below instead skips a combination missing from `chosen`.
            if (!chosen.at(spkr->combination())) continue;
            shown.push_back(static_cast<qt_3d_room::speaker_id>(static_cast<int>(configuration.speaker_id(spkr, profile))));
        }
        card->room()->set_speakers(shown);

        std::vector<QPropertyInterfaceBase*> rows;
        for (const bool subwoofers : {false, true}) {
            for (const vyk::speaker_combination* combination : combinations) {
                if (combination->is_subwoofer() != subwoofers) continue;
                bool* enabled = chosen.find(combination);
                if (enabled == nullptr) continue;
                // `*enabled` points into `chosen`, so `enables` must not have entries added or
                // removed while the pill lives.
                QPIPillType* pill =
                    bind_spkr_enable(curves, *combination, *enabled, args, gui, *card->room(), project, profile);
                // Its target decides whether it plays; this step does not.
                if (configuration.has_own_target(combination)) pill->set_enabled(false);
                rows.push_back(pill);
            }
        }
        // Rows are ordered by the two passes: every non-subwoofer combination in device order,
        // then every subwoofer, each only when `chosen` has it.
        card->set_rows(std::move(rows));
        card->setParent(parent);
        result.settings.push_back(card.release());
    }
    return result;
}

}  // namespace vyk3_qml_cpp
