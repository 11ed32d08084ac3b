#pragma once

#include <string_view>

#include <QCoreApplication>
#include <QString>

namespace vyk {
class speaker;
class speaker_combination;
class measurement_position;
}  // namespace vyk

/// Turns the model's internal names (fixed English texts, slope orders as
/// small integers) into the translated texts shown to the user. Each function
/// translates its table once, on its first call, with the translation then
/// installed, and may be called from any thread. A name without a display
/// text is logged as a warning and shown as "!" + name + "!".
namespace vyk3_qml_cpp::string_helper {

/// Translation context of speakers, combinations, positions and slope names.
class StringHelperTr {
    Q_DECLARE_TR_FUNCTIONS(StringHelperTr)
};

/// Translation context of setting labels and measurement slots.
class ConfigureTr {
    Q_DECLARE_TR_FUNCTIONS(ConfigureTr)
};

/// A subwoofer high-pass slope order: 0 "Flat", 1 "1st" up to 16 "16th".
QString smoothing_name(unsigned index);
/// A speaker crossover slope order: 0 "Small" (translated on each call), then
/// 1 "Flat", 2 "1st" up to 7 "6th".
QString small_or_flat_name(unsigned index);
QString speaker_name(const vyk::speaker& speaker);
QString speaker_combination_name(const vyk::speaker_combination& combination);
/// A measurement slot; a text starting with "<NOTR>" is shown without the
/// prefix and untranslated, any other unknown text as it is.
QString measurement_name(std::string_view text);
/// The value of an editable text (UTF-8) as its field shows it: a default
/// measurement name ("Measurement A" to "Measurement D") translated, any other
/// text as it is.
QString edited_text(std::string_view text);
/// "Position" followed by the number, with the word translated.
QString position_name(const vyk::measurement_position& position);
/// The label of a device setting or of one of its choices; a text starting
/// with "<NOTR>" is shown without the prefix and untranslated, a whole number
/// other than 0 as it is.
QString setting_label(std::string_view text);

}  // namespace vyk3_qml_cpp::string_helper
