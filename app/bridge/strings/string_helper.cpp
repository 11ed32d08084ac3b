/*
 * Turns the model's fixed internal names into display text through static lookup tables. Each
 * table is built on its function's first call, from the translation installed at that moment; C++
 * static initialisation runs it once even across threads. Slope orders index vectors of ordinal
 * names. Speaker, combination, position and setting names are matched byte for byte as keys. A
 * name with no entry goes through not_found, which logs it and wraps it in "!" so it stands out on
 * screen. Measurement names and setting labels also let a "<NOTR>" prefix pass the rest through,
 * and setting labels let nonzero whole numbers through.
 */
#include "bridge/strings/string_helper.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QDebug>

#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"

namespace vyk3_qml_cpp::string_helper {
namespace {

// Compared byte for byte at the start of a text; only the part after it is shown.
constexpr std::string_view untranslated_prefix = "<NOTR>";

// Keys are compared byte for byte; the model's names are Latin-1.
using table = std::map<std::string, QString, std::less<>>;

// Uses the view's size, not a terminator, because a view cut from a longer text, as after removing
// the prefix, is not null-terminated.
QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

// noquote keeps the name unquoted in the log, and the returned text wraps it so a missing entry
// shows in the window: "Foo" becomes "!Foo!".
QString not_found(const char* warning, const QString& name) {
    qWarning().noquote() << warning << name;
    return QLatin1Char('!') + name + QLatin1Char('!');
}

// The transparent std::less<> lets find take the string_view as it is, without building a
// std::string key.
QString look_up(const table& names, std::string_view key, const char* warning) {
    if (const auto it = names.find(key); it != names.end()) {
        return it->second;
    }
    return not_found(warning, latin1(key));
}

// Slope orders come from project files, which may hold any number. `first` is
// the order of the table's first name.
QString slope_name(const std::vector<QString>& names, unsigned first, unsigned order) {
    // The subtraction runs only after order >= first has held, so the unsigned value cannot wrap.
    // With first 1 and seven names, order 7 gives index 6, while orders 0 and 8 both fail.
    if (order >= first && order - first < names.size()) {
        return names[order - first];
    }
    // An out-of-range order is shown as its number, e.g. order 20 in smoothing_name gives "!20!".
    return not_found("WARNING: slope order translation string not found:", QString::number(order));
}

// Accepts one optional sign, then one or more digits, at least one of them nonzero: "-3" and "007"
// pass; "0", "-0", "+", "" and "1.5" fail.
bool reads_as_whole_number_other_than_0(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    bool nonzero = false;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        nonzero = nonzero || c != '0';
    }
    return nonzero;
}

}  // namespace

// First is 0, so index n picks names[n]: 0 is "Flat", 16 is "16th", and 17 or more is not found.
QString smoothing_name(unsigned index) {
    static const std::vector<QString> names{
        StringHelperTr::tr("Flat"), StringHelperTr::tr("1st"),  StringHelperTr::tr("2nd"),  StringHelperTr::tr("3rd"),
        StringHelperTr::tr("4th"),  StringHelperTr::tr("5th"),  StringHelperTr::tr("6th"),  StringHelperTr::tr("7th"),
        StringHelperTr::tr("8th"),  StringHelperTr::tr("9th"),  StringHelperTr::tr("10th"), StringHelperTr::tr("11th"),
        StringHelperTr::tr("12th"), StringHelperTr::tr("13th"), StringHelperTr::tr("14th"), StringHelperTr::tr("15th"),
        StringHelperTr::tr("16th")};
    return slope_name(names, 0, index);
}

QString small_or_flat_name(unsigned index) {
    // Order 0 is answered before the table, so the table starts at order 1: 1 is "Flat", 2 is
    // "1st", 7 is "6th", 8 and up are not found.
    if (index == 0) {
        return StringHelperTr::tr("Small");
    }
    static const std::vector<QString> names{StringHelperTr::tr("Flat"), StringHelperTr::tr("1st"),
                                            StringHelperTr::tr("2nd"),  StringHelperTr::tr("3rd"),
                                            StringHelperTr::tr("4th"),  StringHelperTr::tr("5th"),
                                            StringHelperTr::tr("6th")};
    return slope_name(names, 1, index);
}

QString speaker_name(const vyk::speaker& speaker) {
    // Built in a lambda so that the product-named entry can join the translated ones inside the
    // one-time initialisation.
    static const table names = [] {
        table t{
            {"Front Left", StringHelperTr::tr("Front Left")},
            {"Front Right", StringHelperTr::tr("Front Right")},
            {"Left Wide", StringHelperTr::tr("Left Wide")},
            {"Right Wide", StringHelperTr::tr("Right Wide")},
            {"Speaker", StringHelperTr::tr("Speaker")},
            {"Left", StringHelperTr::tr("Left")},
            {"Right", StringHelperTr::tr("Right")},
            {"Center", StringHelperTr::tr("Center")},
            {"Surround Left", StringHelperTr::tr("Surround Left")},
            {"Surround Right", StringHelperTr::tr("Surround Right")},
            {"Back Left", StringHelperTr::tr("Back Left")},
            {"Back Right", StringHelperTr::tr("Back Right")},
            {"Height 1 Left", StringHelperTr::tr("Height 1 Left")},
            {"Height 1 Right", StringHelperTr::tr("Height 1 Right")},
            {"Height 2 Left", StringHelperTr::tr("Height 2 Left")},
            {"Height 2 Right", StringHelperTr::tr("Height 2 Right")},
            {"Height 3 Left", StringHelperTr::tr("Height 3 Left")},
            {"Height 3 Right", StringHelperTr::tr("Height 3 Right")},
            {"Subwoofer", StringHelperTr::tr("Subwoofer")},
            {"Subwoofer 1", StringHelperTr::tr("Subwoofer 1")},
            {"Subwoofer 2", StringHelperTr::tr("Subwoofer 2")},
            {"Subwoofer 3", StringHelperTr::tr("Subwoofer 3")},
            {"Subwoofer 4", StringHelperTr::tr("Subwoofer 4")},
            {"Subwoofer Left", StringHelperTr::tr("Subwoofer Left")},
            {"Subwoofer Right", StringHelperTr::tr("Subwoofer Right")},
            {"Left Woofer", StringHelperTr::tr("Left Woofer")},
            {"Right Woofer", StringHelperTr::tr("Right Woofer")},
            {"Keelson 90T", StringHelperTr::tr("Keelson 90T")},
            {"Keelson 90T - Left", StringHelperTr::tr("Keelson 90T - Left")},
            {"Keelson 90T - Right", StringHelperTr::tr("Keelson 90T - Right")},
            {"Channel 1 (Speaker)", StringHelperTr::tr("Channel 1 (Speaker)")},
            {"Channel 2 (Speaker)", StringHelperTr::tr("Channel 2 (Speaker)")},
            {"Channel 1 (Sub)", StringHelperTr::tr("Channel 1 (Sub)")},
            {"Channel 2 (Sub)", StringHelperTr::tr("Channel 2 (Sub)")},
        };
        // The wireless speakers' single speaker is named after the product,
        // which stays as it is in every language.
        const std::string_view model = vyk::speakers::bass_tower()->name();
        // The key is copied into a std::string because the map owns its keys; emplace leaves an
        // earlier entry with the same key in place.
        t.emplace(std::string(model), latin1(model));
        return t;
    }();
    // A speaker whose name has no entry is logged and shown as "!name!".
    return look_up(names, speaker.name(), "WARNING: speaker translation string not found:");
}

QString speaker_combination_name(const vyk::speaker_combination& combination) {
    // Kept apart from the speakers' table: "Subwoofer 1" or "Channel 1 (Speaker)" must be listed
    // in each table whose function looks it up.
    static const table names{
        {"Fronts", StringHelperTr::tr("Fronts")},
        {"Wides", StringHelperTr::tr("Wides")},
        {"Centers", StringHelperTr::tr("Centers")},
        {"Surrounds", StringHelperTr::tr("Surrounds")},
        {"Backs", StringHelperTr::tr("Backs")},
        {"Heights 1", StringHelperTr::tr("Heights 1")},
        {"Heights 2", StringHelperTr::tr("Heights 2")},
        {"Heights 3", StringHelperTr::tr("Heights 3")},
        {"Subwoofers", StringHelperTr::tr("Subwoofers")},
        {"Subwoofer 1", StringHelperTr::tr("Subwoofer 1")},
        {"Subwoofer 2", StringHelperTr::tr("Subwoofer 2")},
        {"Subwoofer 3", StringHelperTr::tr("Subwoofer 3")},
        {"Subwoofer 4", StringHelperTr::tr("Subwoofer 4")},
        {"Keelson(s) 90T", StringHelperTr::tr("Keelson(s) 90T")},
        {"Channel 1 (Speaker)", StringHelperTr::tr("Channel 1 (Speaker)")},
        {"Channel 2 (Speaker)", StringHelperTr::tr("Channel 2 (Speaker)")},
        {"Channel 1 (Sub)", StringHelperTr::tr("Channel 1 (Sub)")},
        {"Channel 2 (Sub)", StringHelperTr::tr("Channel 2 (Sub)")},
    };
    // Same lookup rules as speaker_name, with its own warning text.
    return look_up(names, combination.name(), "WARNING: speaker combination translation string not found:");
}

namespace {

// Shared by measurement_name and edited_text, so both show the four default slots from the same
// ConfigureTr translations.
const table& default_measurement_names() {
    static const table names{
        {"Measurement A", ConfigureTr::tr("Measurement A")},
        {"Measurement B", ConfigureTr::tr("Measurement B")},
        {"Measurement C", ConfigureTr::tr("Measurement C")},
        {"Measurement D", ConfigureTr::tr("Measurement D")},
    };
    return names;
}

}  // namespace

QString measurement_name(std::string_view text) {
    // The prefix is checked before the table, so "<NOTR>Measurement A" shows "Measurement A"
    // untranslated although the bare name has an entry.
    if (text.starts_with(untranslated_prefix)) {
        return latin1(text.substr(untranslated_prefix.size()));
    }
    const table& names = default_measurement_names();
    if (const auto it = names.find(text); it != names.end()) {
        return it->second;
    }
    // Unlike the other lookups, an unknown measurement name logs nothing and is shown as it is,
    // read as Latin-1.
    return latin1(text);
}

QString edited_text(std::string_view text) {
    const table& names = default_measurement_names();
    if (const auto it = names.find(text); it != names.end()) {
        return it->second;
    }
    // Edited text is read as UTF-8, unlike the Latin-1 model names, and the "<NOTR>" prefix has no
    // meaning here.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString position_name(const vyk::measurement_position& position) {
    static const QString word = StringHelperTr::tr("Position");
    const std::string_view name = position.name();
    // replace changes every "Position" in the name, not only the leading one: "Position 3" becomes
    // the translated word followed by " 3".
    if (name.starts_with("Position")) {
        return latin1(name).replace(QLatin1String("Position"), word);
    }
    // A name that does not start with "Position" is logged and wrapped.
    return not_found("WARNING: position translation string not found:", latin1(name));
}

QString setting_label(std::string_view text) {
    static const table names = [] {
        table t;
        for (const char* key : {
                 // QT_TRANSLATE_NOOP only marks each text for extraction under ConfigureTr and
                 // yields the text itself. The loop translates it at run time, so each key is both
                 // the map key and the source text.
                 QT_TRANSLATE_NOOP("ConfigureTr", "Name"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Enabled"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Number of positions"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Height 1"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Height 2"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Height 3"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Front Amp"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Surround Amp"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Back Amp"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Height 2 Amp"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Fronts"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Wides"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Centers"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Surrounds"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Backs"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Heights 1"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Heights 2"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Heights 3"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Subwoofers"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Front In-Ceiling"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Middle In-Ceiling"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Back In-Ceiling"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Front Dolby"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Middle Dolby"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Back Dolby"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Front On-Wall"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Back On-Wall"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Off"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Front"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Main Back"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Zone 2"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Surround"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Back"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Zone 2 On Demand"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Front Wide"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Front (Bi-Amp)"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Height 1 Amp"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "None"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "One Sub"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Two Mono"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Two Stereo"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "One"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Two"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Three"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Four"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Zone"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Left and Right"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Left Only"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Right Only"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Mono Bridge"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Stereo Bridge"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Measure"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Type"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Paired"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Left"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Right"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Units"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Metric"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Imperial"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Height"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Height (Atmos)"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Back (No Atmos)"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Front Left Distance"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Channel 1 (Speaker)"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Channel 2 (Speaker)"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Channel 1 (Sub)"),
                 QT_TRANSLATE_NOOP("ConfigureTr", "Channel 2 (Sub)"),
             }) {
            // emplace keeps the first entry for a key listed twice.
            t.emplace(key, ConfigureTr::tr(key));
        }
        // Two labels show the text of another key.
        t["Height 2 (amp sel)"] = StringHelperTr::tr("Height 2");
        t["Channel 1 Distance"] = ConfigureTr::tr("Front Left Distance");
        return t;
    }();
    // The table comes before the other checks, so a listed key always wins: "Off" is translated,
    // "<NOTR>Off" shows "Off", "12" shows "12", and "0" ends as "!0!".
    if (const auto it = names.find(text); it != names.end()) {
        return it->second;
    }
    if (text.starts_with(untranslated_prefix)) {
        return latin1(text.substr(untranslated_prefix.size()));
    }
    if (reads_as_whole_number_other_than_0(text)) {
        return latin1(text);
    }
    return not_found("WARNING: translation string not found:", latin1(text));
}

}  // namespace vyk3_qml_cpp::string_helper
