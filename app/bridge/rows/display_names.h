#pragma once

#include <functional>

#include <QCoreApplication>
#include <QString>

#include "file_management/app_settings.h"
#include "model/customization_info.h"
#include "model/distance_units.h"
#include "model/freq.h"

namespace vyk {
class measurement_context;
class speaker;
class speaker_profile;
struct speaker_mapping;
}  // namespace vyk

/// The texts a selector row shows for each of its allowed values. Each text is
/// translated when it is produced, so a language change reaches a selector
/// when its values are next published or the row is rebuilt. The source texts
/// are the keys of the shipped translations: never reword them.
namespace vyk3_qml_cpp {

/// Translation context of the preferences list.
class PreferencesTr {
    Q_DECLARE_TR_FUNCTIONS(PreferencesTr)
};

/// Translation context of the levels step.
class LevelsTr {
    Q_DECLARE_TR_FUNCTIONS(LevelsTr)
};

/// Translation context of the targets step.
class AdjustTargetsTr {
    Q_DECLARE_TR_FUNCTIONS(AdjustTargetsTr)
};

/// "Auto Mode" for auto_mode, "Professional Mode" for every other value.
QString app_mode_name(vyk::app_mode mode);
/// "Chinese" ... "Japanese" for 1 to 6, "English" for every other value.
QString language_name(vyk::language language);
/// "Metric" for metric, "Imperial" for every other value.
QString distance_units_name(vyk::distance_units units);
/// A crossover frequency: "%1 Hz" with the whole number of hertz.
QString crossover_name(vyk::freq_t frequency);
/// A speaker's high-pass slope: "Small", "Flat", "1st" ... "6th".
QString speaker_slope_name(vyk::speaker_info_t::order_t order);
/// A subwoofer's high-pass slope: "Flat", "1st" ... "16th".
QString subwoofer_slope_name(vyk::subwoofer_info_t::order_t order);
/// A low-pass Q: "Flat" above 30, otherwise the value rounded to two decimals
/// (halves away from zero) in the general format ("0.71", "1.5", "2").
QString q_name(double q);
/// A maximum correction frequency: "%1k" from 1000 Hz on ("1k", "2.5k"), the
/// plain number of hertz below.
QString max_eq_frequency_name(vyk::freq_t frequency);
/// A speaker's display name.
QString speaker_display_name(const vyk::speaker* speaker);

/// The measurement a profile's curves come from, named as `context` names it
/// ("Measurement A"). The function refers to `context`, which must outlive it;
/// it throws std::out_of_range for a profile the context does not know.
std::function<QString(const vyk::speaker_profile*)> measurement_source_names(const vyk::measurement_context& context);

/// The name the speaker mapping stores for a profile (the text its rename row
/// edits), taken as Latin-1. The function refers to `mapping`, which must
/// outlive it; it throws std::out_of_range for a profile without a name.
std::function<QString(const vyk::speaker_profile*)> profile_names(const vyk::speaker_mapping& mapping);

}  // namespace vyk3_qml_cpp
