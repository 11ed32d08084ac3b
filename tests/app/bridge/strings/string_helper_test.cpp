/*
 * Checks how the string helper turns model names, setting keys, measurement slots, positions and
 * slope orders into display text. The expected texts are built with tr, which copies the marking
 * translator's "xx|context|text" form, so each check also proves which context the lookup used. A
 * warning_log swaps in a Qt message handler for as long as it lives. Known names must log nothing,
 * and names without display text must log exactly one warning and come back framed by exclamation
 * marks. One test switches the translator's language midway to show which texts are translated on
 * each call and which only once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "bridge/strings/string_helper.h"
#include "marking_translator.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"

namespace sh = vyk3_qml_cpp::string_helper;
namespace sp = vyk::speakers;
namespace sc = vyk::speaker_combinations;

// GoogleTest prints QStrings as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// What the marking translator makes of a text.
QString tr(const char* context, const char* text) { return QStringLiteral("xx|%1|%2").arg(context, text); }
// Setting labels and measurement slots are looked up under ConfigureTr and the other names under
// StringHelperTr; one setting key further down crosses over to StringHelperTr.
QString helper_tr(const char* text) { return tr("StringHelperTr", text); }
QString configure_tr(const char* text) { return tr("ConfigureTr", text); }

// The warnings Qt's message handler receives while the log lives.
class warning_log {
public:
    // The handler is installed first and current_ set after, so only one log may live at a time: a
    // second log would take over current_, and either destructor clears it.
    warning_log() : previous_(qInstallMessageHandler(&handle)) { current_ = this; }
    warning_log(const warning_log&) = delete;
    warning_log& operator=(const warning_log&) = delete;
    ~warning_log() {
        // Puts back the handler that was active before, so messages after the log go where they
        // went before the test.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    const QStringList& lines() const { return lines_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Every message Qt reports is kept, with warnings and other message types told apart by
        // the prefix, so a test can demand exactly one warning and nothing else.
        current_->lines_.append((type == QtWarningMsg ? QStringLiteral("warning: ") : QStringLiteral("other: ")) +
                                message);
    }
    static inline warning_log* current_ = nullptr;
    QtMessageHandler previous_;
    QStringList lines_;
};

// A position with any name and a fixed index of 1, used to feed position_name names that the
// model's own positions do not have.
class named_position final : public vyk::measurement_position {
public:
    explicit named_position(std::string name) : name_(std::move(name)) {}
    std::string_view name() const override { return name_; }
    std::size_t index() const override { return 1; }

private:
    std::string name_;
};

}  // namespace

TEST(display_names, every_speaker_of_the_model_shows_its_translated_name_and_the_wireless_speaker_its_model_name) {
    const std::vector<std::pair<const vyk::speaker*, QString>> rows{
        {sp::front_left(), helper_tr("Front Left")},
        {sp::front_right(), helper_tr("Front Right")},
        {sp::left_wide(), helper_tr("Left Wide")},
        {sp::right_wide(), helper_tr("Right Wide")},
        {sp::speaker(), helper_tr("Speaker")},
        {sp::left(), helper_tr("Left")},
        {sp::right(), helper_tr("Right")},
        {sp::center(), helper_tr("Center")},
        {sp::surround_left(), helper_tr("Surround Left")},
        {sp::surround_right(), helper_tr("Surround Right")},
        {sp::back_left(), helper_tr("Back Left")},
        {sp::back_right(), helper_tr("Back Right")},
        {sp::height_1_left(), helper_tr("Height 1 Left")},
        {sp::height_1_right(), helper_tr("Height 1 Right")},
        {sp::height_2_left(), helper_tr("Height 2 Left")},
        {sp::height_2_right(), helper_tr("Height 2 Right")},
        {sp::height_3_left(), helper_tr("Height 3 Left")},
        {sp::height_3_right(), helper_tr("Height 3 Right")},
        {sp::subwoofer(), helper_tr("Subwoofer")},
        {sp::subwoofer_1(), helper_tr("Subwoofer 1")},
        {sp::subwoofer_2(), helper_tr("Subwoofer 2")},
        {sp::subwoofer_3(), helper_tr("Subwoofer 3")},
        {sp::subwoofer_4(), helper_tr("Subwoofer 4")},
        {sp::subwoofer_left(), helper_tr("Subwoofer Left")},
        {sp::subwoofer_right(), helper_tr("Subwoofer Right")},
        {sp::bass_tower(), QStringLiteral("Torvane BT-8")},
        {sp::left_woofer(), helper_tr("Left Woofer")},
        {sp::right_woofer(), helper_tr("Right Woofer")},
        {sp::keelson_90t(), helper_tr("Keelson 90T")},
        {sp::keelson_90t_left(), helper_tr("Keelson 90T - Left")},
        {sp::keelson_90t_right(), helper_tr("Keelson 90T - Right")},
        {sp::channel_1_speaker(), helper_tr("Channel 1 (Speaker)")},
        {sp::channel_2_speaker(), helper_tr("Channel 2 (Speaker)")},
        {sp::channel_1_sub(), helper_tr("Channel 1 (Sub)")},
        {sp::channel_2_sub(), helper_tr("Channel 2 (Sub)")},
    };
    // All 35 speakers are listed; only the bass tower shows a fixed model name instead of a
    // translated one.
    ASSERT_EQ(rows.size(), 35u);
    // Created after the rows are built, so only warnings raised by the lookups themselves are
    // collected.
    const warning_log warnings;
    for (const auto& [speaker, shown] : rows) {
        EXPECT_EQ(sh::speaker_name(*speaker), shown) << speaker->name();
    }
    EXPECT_EQ(warnings.lines(), QStringList{});
}

TEST(display_names, every_speaker_combination_shows_its_translated_name) {
    const std::vector<std::pair<const vyk::speaker_combination*, QString>> rows{
        {sc::fronts(), helper_tr("Fronts")},
        {sc::wides(), helper_tr("Wides")},
        {sc::centers(), helper_tr("Centers")},
        {sc::surrounds(), helper_tr("Surrounds")},
        {sc::backs(), helper_tr("Backs")},
        {sc::heights_1(), helper_tr("Heights 1")},
        {sc::heights_2(), helper_tr("Heights 2")},
        {sc::heights_3(), helper_tr("Heights 3")},
        {sc::subwoofers(), helper_tr("Subwoofers")},
        {sc::subwoofer_1(), helper_tr("Subwoofer 1")},
        {sc::subwoofer_2(), helper_tr("Subwoofer 2")},
        {sc::subwoofer_3(), helper_tr("Subwoofer 3")},
        {sc::subwoofer_4(), helper_tr("Subwoofer 4")},
        {sc::keelsons_90t(), helper_tr("Keelson(s) 90T")},
        {sc::channel_1_speaker(), helper_tr("Channel 1 (Speaker)")},
        {sc::channel_2_speaker(), helper_tr("Channel 2 (Speaker)")},
        {sc::channel_1_sub(), helper_tr("Channel 1 (Sub)")},
        {sc::channel_2_sub(), helper_tr("Channel 2 (Sub)")},
    };
    const warning_log warnings;
    for (const auto& [combination, shown] : rows) {
        EXPECT_EQ(sh::speaker_combination_name(*combination), shown) << combination->name();
    }
    EXPECT_EQ(warnings.lines(), QStringList{});
}

TEST(display_names, every_setting_label_shows_its_translation_and_two_show_that_of_another_key) {
    const char* const own[] = {
        "Name", "Enabled", "Number of positions", "Height 1", "Height 2", "Height 3", "Front Amp", "Surround Amp",
        "Back Amp", "Height 2 Amp", "Fronts", "Wides", "Centers", "Surrounds", "Backs", "Heights 1", "Heights 2",
        "Heights 3", "Subwoofers", "Front In-Ceiling", "Middle In-Ceiling", "Back In-Ceiling", "Front Dolby",
        "Middle Dolby", "Back Dolby", "Front On-Wall", "Back On-Wall", "Off", "Front", "Main Back", "Zone 2",
        "Surround", "Back", "Zone 2 On Demand", "Front Wide", "Front (Bi-Amp)", "Height 1 Amp", "None", "One Sub",
        "Two Mono", "Two Stereo", "One", "Two", "Three", "Four", "Zone", "Left and Right", "Left Only", "Right Only",
        "Mono Bridge", "Stereo Bridge", "Measure", "Type", "Paired", "Left", "Right", "Units", "Metric", "Imperial",
        "Height", "Height (Atmos)", "Back (No Atmos)", "Front Left Distance", "Channel 1 (Speaker)",
        "Channel 2 (Speaker)", "Channel 1 (Sub)", "Channel 2 (Sub)"};
    ASSERT_EQ(std::size(own), 67u);
    const warning_log warnings;
    for (const char* key : own) {
        EXPECT_EQ(sh::setting_label(key), configure_tr(key)) << key;
    }
    // Besides the 67 keys that translate to themselves under ConfigureTr, two keys borrow another
    // key's text: "Height 2 (amp sel)" shows StringHelperTr's "Height 2", and "Channel 1 Distance"
    // shows ConfigureTr's "Front Left Distance".
    EXPECT_EQ(sh::setting_label("Height 2 (amp sel)"), helper_tr("Height 2"));
    EXPECT_EQ(sh::setting_label("Channel 1 Distance"), configure_tr("Front Left Distance"));
    EXPECT_EQ(warnings.lines(), QStringList{});
}

// Text after a "<NOTR>" prefix is shown untranslated, even when it matches a table key as "Name"
// does, and "<NOTR>" alone yields an empty label. Integers such as 42 and -7 pass through as they
// are, though "0" is warned about in the last test.
TEST(display_names, a_setting_label_outside_the_table_shows_an_untranslated_text_or_a_number_as_it_is) {
    const std::pair<std::string, QString> rows[] = {
        {"<NOTR>Custom", "Custom"},
        {"<NOTR>Name", "Name"},
        {"<NOTR>", ""},
        {"42", "42"},
        {"-7", "-7"},
        {"10", "10"},
    };
    const warning_log warnings;
    for (const auto& [text, shown] : rows) {
        EXPECT_EQ(sh::setting_label(text), shown) << text;
    }
    EXPECT_EQ(warnings.lines(), QStringList{});
}

// Only the four slot names A to D are translated, and only as written, so "measurement a" and
// "Measurement E" pass through. "Caf\xe9" comes out as "Café", so the input bytes are read as
// Latin-1.
TEST(display_names, measurement_slots_are_translated_and_other_texts_shown_as_they_are_without_a_warning) {
    const std::pair<std::string, QString> rows[] = {
        {"Measurement A", configure_tr("Measurement A")},
        {"Measurement B", configure_tr("Measurement B")},
        {"Measurement C", configure_tr("Measurement C")},
        {"Measurement D", configure_tr("Measurement D")},
        {"<NOTR>Living room", "Living room"},
        {"<NOTR>Measurement A", "Measurement A"},
        {"Measurement E", "Measurement E"},
        {"measurement a", "measurement a"},
        {"Caf\xe9", QStringLiteral("Caf\u00e9")},
    };
    const warning_log warnings;
    for (const auto& [text, shown] : rows) {
        EXPECT_EQ(sh::measurement_name(text), shown) << text;
    }
    EXPECT_EQ(warnings.lines(), QStringList{});
}

// Every model position from 1 to count shows the translated word plus its number. In a custom name
// each "Position" is replaced wherever it stands, so "Position 2 (Position)" becomes the word, " 2
// (", the word again, then ")".
TEST(display_names, a_position_shows_the_translated_word_wherever_it_stands_followed_by_its_number) {
    const warning_log warnings;
    for (std::size_t n = 1; n <= vyk::measurement_positions::count; ++n) {
        EXPECT_EQ(sh::position_name(*vyk::measurement_positions::position(n)),
                  helper_tr("Position") + QStringLiteral(" %1").arg(n));
    }
    EXPECT_EQ(sh::position_name(named_position("Position 2 (Position)")),
              helper_tr("Position") + " 2 (" + helper_tr("Position") + ")");
    EXPECT_EQ(warnings.lines(), QStringList{});
}

TEST(display_names, slope_orders_have_their_translated_names) {
    const char* const orders[] = {"Flat", "1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th", "8th",
                                  "9th",  "10th", "11th", "12th", "13th", "14th", "15th", "16th"};
    // smoothing_name indexes the 17 orders directly, with 0 giving Flat and 16 giving the 16th.
    for (unsigned i = 0; i < std::size(orders); ++i) {
        EXPECT_EQ(sh::smoothing_name(i), helper_tr(orders[i])) << i;
    }
    // small_or_flat_name is shifted by one: 0 gives Small and i gives orders[i - 1], so 1 gives
    // Flat and 7 gives the 6th.
    EXPECT_EQ(sh::small_or_flat_name(0), helper_tr("Small"));
    for (unsigned i = 1; i <= 7; ++i) {
        EXPECT_EQ(sh::small_or_flat_name(i), helper_tr(orders[i - 1])) << i;
    }
}

TEST(display_names, small_is_translated_at_each_call_and_the_tables_once) {
    const QString flat = helper_tr("Flat");
    // These calls come before the switch so that the tables are filled under xx, whichever test
    // ran first.
    ASSERT_EQ(sh::small_or_flat_name(1), flat);
    ASSERT_EQ(sh::smoothing_name(0), flat);
    vyk::testing::marking_translator::language = "yy";
    const QString small = sh::small_or_flat_name(0);
    const QString still_flat = sh::small_or_flat_name(1);
    const QString smoothing_flat = sh::smoothing_name(0);
    // The language is put back right after the calls and before any check, so later tests see xx
    // again.
    vyk::testing::marking_translator::language = "xx";
    // Small is looked up anew and carries yy, while both tables still return the Flat they stored
    // under xx.
    EXPECT_EQ(small, QStringLiteral("yy|StringHelperTr|Small"));
    EXPECT_EQ(still_flat, flat);
    EXPECT_EQ(smoothing_flat, flat);
}

TEST(display_names, a_name_without_display_text_is_warned_about_and_shown_between_exclamation_marks) {
    const vyk::basic_speaker top_middle("Top Middle", sc::fronts());
    const vyk::basic_speaker lower_case("front left", sc::fronts());
    const vyk::basic_speaker latin1("Caf\xe9", sc::fronts());
    const vyk::basic_speaker_combination rears("Rears", false);
    struct row {
        std::function<QString()> show;
        QString shown;
        QString warning;
    };
    // There is one row per unknown name. The exact match is case-sensitive, the none speaker has
    // no display text, "0" and "4 2" are not taken as numbers, and an empty key shows as "!!".
    const row rows[] = {
        {[&] { return sh::speaker_name(top_middle); }, "!Top Middle!",
         "WARNING: speaker translation string not found: Top Middle"},
        {[&] { return sh::speaker_name(lower_case); }, "!front left!",
         "WARNING: speaker translation string not found: front left"},
        {[&] { return sh::speaker_name(*sp::none()); }, "!None!",
         "WARNING: speaker translation string not found: None"},
        {[&] { return sh::speaker_name(latin1); }, QStringLiteral("!Caf\u00e9!"),
         QStringLiteral("WARNING: speaker translation string not found: Caf\u00e9")},
        {[&] { return sh::speaker_combination_name(rears); }, "!Rears!",
         "WARNING: speaker combination translation string not found: Rears"},
        {[] { return sh::position_name(named_position("position 2")); }, "!position 2!",
         "WARNING: position translation string not found: position 2"},
        {[] { return sh::setting_label("0"); }, "!0!", "WARNING: translation string not found: 0"},
        {[] { return sh::setting_label("Foo"); }, "!Foo!", "WARNING: translation string not found: Foo"},
        {[] { return sh::setting_label("name"); }, "!name!", "WARNING: translation string not found: name"},
        {[] { return sh::setting_label("4 2"); }, "!4 2!", "WARNING: translation string not found: 4 2"},
        {[] { return sh::setting_label(""); }, "!!", "WARNING: translation string not found: "},
        // Slope orders read from a project file may be out of range.
        {[] { return sh::smoothing_name(17); }, "!17!", "WARNING: slope order translation string not found: 17"},
        {[] { return sh::small_or_flat_name(8); }, "!8!", "WARNING: slope order translation string not found: 8"},
    };
    for (const auto& r : rows) {
        // A fresh log for each row, so every row must raise its own single warning.
        const warning_log warnings;
        EXPECT_EQ(r.show(), r.shown);
        EXPECT_EQ(warnings.lines(), QStringList{"warning: " + r.warning});
    }
}
