/*
 * Tests the functions that turn setting values into the texts that selectors show. They cover Q
 * values, maximum correction frequencies, crossover frequencies, modes, languages, units, slopes,
 * and speaker and profile names. Values past the end of a list get a fixed text. Selector storages
 * republish names only when a text differs. Texts are translated in their list's context at the
 * moment they are produced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include "app/bridge/strings/marking_translator.h"
#include "bridge/rows/binding_storages.h"
#include "bridge/rows/display_names.h"
#include "model/customization_info.h"
#include "model/speaker.h"
#include "model/speaker_mapping.h"
#include "model/speaker_profile.h"

namespace {

using namespace vyk3_qml_cpp;
using speaker_order = vyk::speaker_info_t::order_t;
using subwoofer_order = vyk::subwoofer_info_t::order_t;

// printf's general format with six significant digits, after rounding to two
// decimals with halves away from zero: what a Q shows.
std::string printf_g(double value) {
    // Large enough for any %.6g rendering of a double.
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}
// For example 0.7071 → 70.71 → 71 → "0.71", and 0.125 → 12.5 → 13 → "0.13".
std::string two_decimals(double q) { return printf_g(std::round(q * 100.0) * 0.01); }

TEST(display_texts, every_selector_shows_the_texts_of_its_value_list) {
    struct row {
        const char* what;
        QString shown;
        QString expected;
    };
    // A Q above 30 shows "Flat" while 30 itself shows "30"; a mode or units value outside its enum
    // shows "Professional Mode" or "Imperial".
    const std::vector<row> rows{
        {"Q 30", q_name(30.0), "30"},
        {"Q 30.01", q_name(30.01), "Flat"},
        {"Q 32.5", q_name(32.5), "Flat"},
        {"Q 0.7071", q_name(0.7071), "0.71"},
        {"Q 1.5", q_name(1.5), "1.5"},
        {"Q 2", q_name(2.0), "2"},
        {"Q 0.125 (a half rounds up)", q_name(0.125), "0.13"},
        {"max 500", max_eq_frequency_name(500), "500"},
        {"max 999", max_eq_frequency_name(999), "999"},
        {"max 1000", max_eq_frequency_name(1000), "1k"},
        {"max 1250", max_eq_frequency_name(1250), "1.25k"},
        {"max 2500", max_eq_frequency_name(2500), "2.5k"},
        {"max 20000", max_eq_frequency_name(20000), "20k"},
        {"crossover 80", crossover_name(80), "80 Hz"},
        {"crossover 120", crossover_name(120), "120 Hz"},
        {"mode 0", app_mode_name(vyk::app_mode::auto_mode), "Auto Mode"},
        {"mode 1", app_mode_name(vyk::app_mode::professional_mode), "Professional Mode"},
        {"mode 2", app_mode_name(static_cast<vyk::app_mode>(2)), "Professional Mode"},
        {"metric", distance_units_name(vyk::distance_units::metric), "Metric"},
        {"imperial", distance_units_name(vyk::distance_units::imperial), "Imperial"},
        {"units 7", distance_units_name(static_cast<vyk::distance_units>(7)), "Imperial"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(r.shown, r.expected) << r.what;
    }

    // Index 7 lies past the named languages and shows "English" again.
    const QStringList languages{"English", "Chinese", "Spanish", "German", "French", "Italian", "Japanese", "English"};
    for (int i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(language_name(static_cast<vyk::language>(i)), languages[i]) << i;
    }

    // Speaker slope 0 is "Small" and 1 "Flat", so numbered orders start at index 2; subwoofer
    // slopes number from index 1.
    const QStringList speaker_slopes{"Small", "Flat", "1st", "2nd", "3rd", "4th", "5th", "6th"};
    for (int i = 0; i < speaker_slopes.size(); ++i) {
        EXPECT_EQ(speaker_slope_name(static_cast<speaker_order>(i)), speaker_slopes[i]) << i;
    }
    const QStringList subwoofer_slopes{"Flat", "1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th", "8th",
                                       "9th",  "10th", "11th", "12th", "13th", "14th", "15th", "16th"};
    for (int i = 0; i < subwoofer_slopes.size(); ++i) {
        EXPECT_EQ(subwoofer_slope_name(static_cast<subwoofer_order>(i)), subwoofer_slopes[i]) << i;
    }
}

TEST(display_texts, q_and_frequency_texts_agree_with_printf_general_format) {
    // Every Q in the table is checked against two-decimal rounding, with anything above 30 shown
    // as "Flat".
    for (double q : vyk::low_pass_q_table) {
        const std::string expected = q > 30.0 ? "Flat" : two_decimals(q);
        EXPECT_EQ(q_name(q).toStdString(), expected) << q;
    }
    for (vyk::freq_t f : {1000u, 1100u, 1234u, 1250u, 1999u, 3150u, 12345u, 16000u, 20000u, 123456u}) {
        // For example 1234 → 1.234 → "1.234k" and 123456 → "123.456k".
        EXPECT_EQ(max_eq_frequency_name(f).toStdString(), printf_g(f / 1000.0) + "k") << f;
    }
}

TEST(display_texts, names_of_speakers_profiles_and_measurements) {
    EXPECT_EQ(speaker_display_name(vyk::speakers::front_left()), "Front Left");

    const vyk::basic_speaker_profile first("Profile 1");
    const vyk::basic_speaker_profile second("Profile 2");
    vyk::speaker_mapping mapping;
    mapping.profile_names.find_or_insert(&first) = "Cin\xe9ma";
    // profile_names returns a lookup from a profile pointer to its name in the mapping.
    const auto names = profile_names(mapping);
    EXPECT_EQ(names(&first), QString::fromUtf8("Cinéma"));
    // A profile with no name in the mapping makes the lookup throw std::out_of_range.
    EXPECT_THROW(names(&second), std::out_of_range);
}

TEST(display_texts, republishing_equal_values_notifies_nobody) {
    vyk::freq_t fx = 80;
    auto [storage, row] = make_selector_pi(
        QStringLiteral("Crossover"), vyk::bind_helper::bind_selector<vyk::freq_t>(&fx, {60, 80, 100}),
        &crossover_name, QString());
    std::unique_ptr<QPIStringListSelector> owned(row);
    int told = 0;
    storage->names.add_observer([&told](const std::vector<QString>&) { ++told; });
    QSignalSpy values_changed(row, SIGNAL(values_changed()));

    // The same three texts as before: no observer call and no signal.
    storage->binding.set_values({60, 80, 100});
    EXPECT_EQ(told, 0);
    EXPECT_EQ(values_changed.count(), 0);

    storage->binding.set_values({60, 80, 120});  // one text differs: the whole list, once
    EXPECT_EQ(told, 1);
    EXPECT_EQ(values_changed.count(), 1);
    // The list now holds the new third text.
    EXPECT_EQ(row->values(), (QStringList{"60 Hz", "80 Hz", "120 Hz"}));
}

TEST(display_texts, texts_are_translated_in_the_context_of_their_list_when_produced) {
    vyk::testing::marking_translator translator;
    // Installed only while the texts below are produced.
    QCoreApplication::installTranslator(&translator);
    // Each expected string carries the context and the source text that the translator was asked
    // for.
    const std::vector<std::pair<QString, QString>> rows{
        {app_mode_name(vyk::app_mode::professional_mode), "xx|PreferencesTr|Professional Mode"},
        {language_name(vyk::language::japanese), "xx|PreferencesTr|Japanese"},
        {distance_units_name(vyk::distance_units::metric), "xx|LevelsTr|Metric"},
        {crossover_name(90), "xx|AdjustTargetsTr|90 Hz"},
        {q_name(31.0), "xx|AdjustTargetsTr|Flat"},
        {q_name(0.7071), "xx|AdjustTargetsTr|0.71"},
        {max_eq_frequency_name(1250), "xx|AdjustTargetsTr|1.25k"},
        {max_eq_frequency_name(800), "800"},
    };
    // Removed before the comparison, so a match shows the texts were translated when produced, not
    // when read.
    QCoreApplication::removeTranslator(&translator);
    for (const auto& [shown, expected] : rows) {
        EXPECT_EQ(shown, expected);
    }
    // Produced after removal, so the text is plain.
    EXPECT_EQ(app_mode_name(vyk::app_mode::auto_mode), "Auto Mode");  // untranslated again
}

}  // namespace
