/*
 * Produces the translated texts selector rows show for their values. Each function picks a source
 * text in one of three translation contexts and fills in numbers where needed. The slope names
 * pass their order as a plain number to string_helper. The last two functions return lambdas that
 * refer to a context or a mapping by reference.
 */
#include "bridge/rows/display_names.h"

#include <cmath>
#include <string>

#include "bridge/strings/string_helper.h"
#include "device/measurement_context.h"
#include "model/speaker.h"
#include "model/speaker_mapping.h"

namespace vyk3_qml_cpp {

namespace {

// printf's "%g": six significant digits, no trailing zeros.
QString general(double value) { return QString::number(value, 'g', 6); }

}  // namespace

// Only auto_mode gets "Auto Mode"; any other value, valid or not, falls to "Professional Mode".
QString app_mode_name(vyk::app_mode mode) {
    return mode == vyk::app_mode::auto_mode ? PreferencesTr::tr("Auto Mode") : PreferencesTr::tr("Professional Mode");
}

QString language_name(vyk::language language) {
    switch (language) {
        case vyk::language::chinese:
            return PreferencesTr::tr("Chinese");
        case vyk::language::spanish:
            return PreferencesTr::tr("Spanish");
        case vyk::language::german:
            return PreferencesTr::tr("German");
        case vyk::language::french:
            return PreferencesTr::tr("French");
        case vyk::language::italian:
            return PreferencesTr::tr("Italian");
        case vyk::language::japanese:
            return PreferencesTr::tr("Japanese");
        // English is also the answer for any value not listed above.
        default:
            return PreferencesTr::tr("English");
    }
}

QString distance_units_name(vyk::distance_units units) {
    return units == vyk::distance_units::metric ? LevelsTr::tr("Metric") : LevelsTr::tr("Imperial");
}

// The frequency is filled in as a whole number: 80 gives "80 Hz".
QString crossover_name(vyk::freq_t frequency) { return AdjustTargetsTr::tr("%1 Hz").arg(frequency); }

QString speaker_slope_name(vyk::speaker_info_t::order_t order) {
    return string_helper::small_or_flat_name(static_cast<unsigned>(order));
}

QString subwoofer_slope_name(vyk::subwoofer_info_t::order_t order) {
    return string_helper::smoothing_name(static_cast<unsigned>(order));
}

// Example: 0.7071 gives round(70.71) = 71, times 0.01 is 0.71, shown "0.71"; 2.0 shows "2"; 31
// shows "Flat"; exactly 30 is still a number.
QString q_name(double q) {
    if (q > 30.0) {
        return AdjustTargetsTr::tr("Flat");
    }
    return AdjustTargetsTr::tr("%1").arg(general(std::round(q * 100.0) * 0.01));
}

QString max_eq_frequency_name(vyk::freq_t frequency) {
    // Example: 2500 gives 2.5 and "2.5k"; 1000 gives "1k"; 500 stays "500", built without
    // translation.
    if (frequency >= 1000) {
        return AdjustTargetsTr::tr("%1k").arg(general(frequency / 1000.0));
    }
    return QString::number(frequency);
}

QString speaker_display_name(const vyk::speaker* speaker) { return string_helper::speaker_name(*speaker); }

std::function<QString(const vyk::speaker_profile*)> measurement_source_names(const vyk::measurement_context& context) {
    return [&context](const vyk::speaker_profile* profile) {
        return string_helper::measurement_name(context.profile_name(profile));
    };
}

std::function<QString(const vyk::speaker_profile*)> profile_names(const vyk::speaker_mapping& mapping) {
    return [&mapping](const vyk::speaker_profile* profile) {
        // at() throws std::out_of_range for a profile with no stored name.
        const std::string& name = mapping.profile_names.at(profile);
        // The size is cast to int for the Qt call, and each byte is read as one Latin-1 character.
        return QString::fromLatin1(name.data(), static_cast<int>(name.size()));
    };
}

}  // namespace vyk3_qml_cpp
