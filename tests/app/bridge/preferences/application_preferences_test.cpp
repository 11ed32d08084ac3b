/*
 * Tests application_preferences, the popup that shows five settings rows over an
 * app_settings_controller. Each test gets its own temporary folder, a controller over the settings
 * file in it, and a popup over that controller. The calls follow a fixed order. refresh loads the
 * current settings into the rows, editing a row changes only the record in memory, and submit
 * writes the file. The tests also check that reads and writes by the back end between refresh and
 * submit do not lose the popup's edits. Rows are reached by position: 0 mode, 1 demo, 2 language,
 * 3 analytics, 4 beta update.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include "bridge/preferences/application_preferences.h"
#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"
#include "app/bridge/rows/row_type.h"

namespace {

using namespace vyk3_qml_cpp;
using vyk3_qml_cpp::testing::PI_TYPE;

// A configuration folder with its settings file, the back end's controller
// over it and the preferences popup's rows.
class preferences : public ::testing::Test {
protected:
    // Reads the settings file straight from disk as JSON. nlohmann::json::parse throws if the file
    // is missing or not valid JSON.
    nlohmann::json file() const {
        std::ifstream in(settings.file_path());
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }

    QPIStringListSelector& mode_row() { return selector(0); }
    QPIBoolType& demo_row() { return toggle(1); }
    QPIStringListSelector& language_row() { return selector(2); }

    // Casting to a reference throws std::bad_cast if the row at that position has another type, so
    // a reordering fails loudly.
    QPIStringListSelector& selector(int i) { return dynamic_cast<QPIStringListSelector&>(*row(i)); }
    QPIBoolType& toggle(int i) { return dynamic_cast<QPIBoolType&>(*row(i)); }
    // at() throws std::out_of_range for a position past the fifth row.
    QPropertyInterfaceBase* row(int i) { return popup.rows()->rows().at(static_cast<std::size_t>(i)); }

    // What the first-launch flow does when the user picks the mode.
    void choose_mode_at_first_launch(vyk::app_mode mode) {
        // Every change copies the settings, edits the copy, makes it current and writes the file.
        auto copy = settings.get_settings();
        copy.is_professional_app_mode = mode;
        settings.current() = copy;
        vyk::write(settings.file_path(), settings.current());
        // Read again so that the second change builds on the first one just written.
        copy = settings.get_settings();
        copy.is_first_time_launch = false;
        settings.current() = copy;
        vyk::write(settings.file_path(), settings.current());
    }

    // Members are built in declaration order, so the folder exists before the controller uses its
    // path and the popup gets a ready controller. They are destroyed in reverse.
    QTemporaryDir folder;
    vyk::app_settings_controller settings{folder.path().toStdString()};
    // The popup is built before any test changes the settings, as it is in the program.
    application_preferences popup{settings};
};

TEST_F(preferences, the_popup_lists_the_five_settings_with_their_labels_tips_and_values) {
    ASSERT_EQ(popup.rows()->count(), 5);
    const std::vector<PI_TYPE> types{PI_TYPE::STRING_LIST_SELECTOR, PI_TYPE::BOOL_TYPE,
                                     PI_TYPE::STRING_LIST_SELECTOR, PI_TYPE::BOOL_TYPE, PI_TYPE::BOOL_TYPE};
    const QStringList labels{"VYK Mode", "Demo Mode", "Languages", "Analytics", "Beta Update"};
    const QStringList tips{
        QString::fromUtf8(
            "Please choose a mode:\n"
            "\u00b7 Auto Mode keeps VYK simple, freeing you from complex settings or adjustments.\n"
            "\u00b7 Professional Mode gives you full control over VYK. You can set levels and crossover points, "
            "adjust low-pass frequencies, maximum and minimum correction frequencies, configure and name multiple "
            "measurement sets and speaker profiles, and much more."),
        "Enable demo mode which allows connections to demonstration devices. The application must be restarted "
        "for this change to take effect.",
        "Choose your desired language. The application must be restarted for language changes to take effect.",
        "Enable analytics to improve future versions of VYK Solvane.",
        "Enable Beta Update to be notified of new beta versions of the application. Leave this setting off for "
        "notifications of more stable versions of the application."};
    for (int i = 0; i < 5; ++i) {
        // Streaming i names the failing row.
        EXPECT_EQ(row(i)->type(), types[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(row(i)->label(), labels[i]) << i;
        EXPECT_EQ(row(i)->tool_tip(), tips[i]) << i;
    }
    EXPECT_EQ(mode_row().values(), (QStringList{"Auto Mode", "Professional Mode"}));
    EXPECT_EQ(language_row().values(),
              (QStringList{"English", "Chinese", "Spanish", "German", "French", "Italian", "Japanese"}));
    // A fresh settings file selects the first entry of both lists.
    EXPECT_EQ(mode_row().index(), 0);
    EXPECT_EQ(language_row().index(), 0);
}

TEST_F(preferences, choosing_professional_mode_and_closing_stores_1) {
    popup.refresh();
    // Index 1 is "Professional Mode". The file stores that index as 1.
    mode_row().set_index(1);
    EXPECT_EQ(file()["is_professional_app_mode"], 0);  // nothing is written before the popup closes
    popup.submit();
    EXPECT_EQ(file()["is_professional_app_mode"], 1);
}

TEST_F(preferences, choosing_japanese_and_closing_stores_its_index) {
    popup.refresh();
    // Index 6 is the seventh entry of the language list. The file keeps the index, and
    // language_code_to_string gives its string form.
    language_row().set_index(6);
    popup.submit();
    EXPECT_EQ(file()["language_code"], 6);
    EXPECT_EQ(vyk::language_code_to_string(settings.get_settings().language_code), "jv");
}

TEST_F(preferences, a_settings_read_while_the_popup_is_open_keeps_the_edits) {
    popup.refresh();
    demo_row().set_value(true);
    language_row().set_index(3);
    settings.get_settings();    // the back end reads the settings meanwhile
    settings.set_grid_zoom(120);  // and writes one of its own
    // The file must end up with both of the popup's edits and the zoom written meanwhile, so
    // neither write may overwrite the other.
    popup.submit();

    const auto saved = file();
    EXPECT_EQ(saved["is_demo_mode"], true);
    EXPECT_EQ(saved["language_code"], 3);
    EXPECT_EQ(saved["grid_zoom"], 120);
}

TEST_F(preferences, closing_without_a_change_still_writes_the_file) {
    popup.refresh();
    // With the file deleted, submit writes it again even though no row changed.
    ASSERT_EQ(std::remove(settings.file_path().c_str()), 0);
    popup.submit();
    std::ifstream written(settings.file_path());
    ASSERT_TRUE(written.good());
    EXPECT_EQ(file()["is_professional_app_mode"], 0);
}

TEST_F(preferences, the_mode_chosen_at_first_launch_survives_opening_and_closing_the_popup) {
    // The back end, and with it the popup's rows, exist before the choice.
    choose_mode_at_first_launch(vyk::app_mode::professional_mode);

    // The SIGNAL macro finds the signal by name. The spy is attached before refresh so it sees
    // what refresh emits.
    QSignalSpy index_changed(&mode_row(), SIGNAL(index_changed()));
    popup.refresh();
    EXPECT_EQ(mode_row().index(), 1);
    // refresh moves the index from 0 to 1 and emits index_changed exactly once.
    EXPECT_EQ(index_changed.count(), 1);
    popup.submit();

    const auto saved = file();
    EXPECT_EQ(saved["is_professional_app_mode"], 1);
    // Submitting keeps the first-launch flag that was set outside the popup.
    EXPECT_EQ(saved["is_first_time_launch"], false);
}

TEST_F(preferences, opening_again_shows_what_the_file_holds_now) {
    popup.refresh();
    demo_row().set_value(true);
    popup.submit();

    auto copy = settings.get_settings();
    copy.is_demo_mode = false;
    copy.beta_update = true;
    settings.current() = copy;
    // The controller's own submit writes its current settings to the file.
    settings.submit();

    // refresh reads the settings again, so the rows show the file's values rather than the popup's
    // last state.
    popup.refresh();
    EXPECT_FALSE(demo_row().value());
    EXPECT_TRUE(toggle(4).value());
}

TEST(preference_rows, edits_change_the_record_in_memory_only) {
    vyk::app_settings record;
    // The rows write straight into record. No controller or file is involved.
    auto rows = make_application_settings(record);
    ASSERT_EQ(rows->count(), 5);
    dynamic_cast<QPIStringListSelector&>(*rows->rows()[0]).set_index(1);
    dynamic_cast<QPIBoolType&>(*rows->rows()[1]).set_value(true);
    // Index 5 is the sixth entry of the language list, which the record keeps as italian.
    dynamic_cast<QPIStringListSelector&>(*rows->rows()[2]).set_index(5);
    dynamic_cast<QPIBoolType&>(*rows->rows()[3]).set_value(true);
    dynamic_cast<QPIBoolType&>(*rows->rows()[4]).set_value(true);
    EXPECT_EQ(record.is_professional_app_mode, vyk::app_mode::professional_mode);
    EXPECT_TRUE(record.is_demo_mode);
    EXPECT_EQ(record.language_code, vyk::language::italian);
    EXPECT_TRUE(record.is_opted_in_for_analytics);
    EXPECT_TRUE(record.beta_update);
}

}  // namespace
