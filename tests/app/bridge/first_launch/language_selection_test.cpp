/*
 * Checks the first-launch language screen: its list model of seven rows, each with a label, an
 * image name and a code, and the static mapping from a code to a settings index, with English as
 * the fallback. It also checks the order of effects when a choice is made. The screen is built
 * with a callback that takes the chosen index, and the tests capture that callback to see when it
 * runs and whether the window was visible at that moment. A message_log in scope collects logged
 * lines so the tests can count them.
 */
#include "bridge/first_launch/qlanguage_selection_screen.h"

#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/bridge/models/message_log.h"
#include "bridge/models/qt_vector.h"

namespace vyk3_qml_cpp {
namespace {

// The rows in list order; each row's code is the one the screen maps back to
// the row's settings index.
TEST(language_selection_screen, lists_the_seven_languages_in_settings_order_and_maps_codes_back) {
    struct row {
        const char* label;
        const char* image_name;
        const char* code;
    };
    const row rows[] = {{"English", "english.png", "en"}, {"汉语", "chinese.png", "zh"},
                        {"Español", "spain.png", "es"},   {"Deutsch", "german.png", "de"},
                        {"Français", "french.png", "fr"}, {"Italiano", "italian.png", "it"},
                        {"日本語", "japan.png", "jv"}};
    // The callback is unused here; only the list and the static mapping are checked.
    qlanguage_selection_screen screen(nullptr, [](int) {});
    QAbstractListModel* list = screen.languages();
    ASSERT_EQ(list->rowCount(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(rows[i].code);
        // Each row hands back its entry object through value_role; ASSERT_NE stops the loop before
        // a null entry would be dereferenced.
        auto* entry = list->data(list->index(i), value_role).value<qt_language_entry*>();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->label(), QString::fromUtf8(rows[i].label));
        EXPECT_EQ(entry->image_name(), rows[i].image_name);
        EXPECT_EQ(entry->language_code(), rows[i].code);
        // Round trip: the code a row shows must map back to that row's position, e.g. "fr" at row
        // 4 gives 4.
        EXPECT_EQ(qlanguage_selection_screen::language_index(entry->language_code()), i);
    }
}

TEST(language_selection_screen, any_code_the_list_does_not_offer_selects_english) {
    // "ja" is the usual code for Japanese, but the catalogues know it as "jv".
    for (const char* code : {"ja", "JV", "", "xx", "fr "}) {
        EXPECT_EQ(qlanguage_selection_screen::language_index(QString::fromLatin1(code)), 0) << code;
    }
}

TEST(language_selection_screen, a_choice_hides_the_window_before_handing_on_the_index_once) {
    struct choice {
        const char* code;
        int index;
    };
    for (const choice c : {choice{"jv", 6}, choice{"fr", 4}, choice{"klingon", 0}}) {
        SCOPED_TRACE(c.code);
        std::vector<int> handed_on;
        bool visible_when_called = true;
        // The lambda is built before the screen it inspects, so it reads visibility through this
        // pointer, which is set once the screen exists.
        qlanguage_selection_screen* screen_ptr = nullptr;
        qlanguage_selection_screen screen(nullptr, [&](int index) {
            handed_on.push_back(index);
            visible_when_called = screen_ptr->visible();
        });
        screen_ptr = &screen;
        QSignalSpy visible_changes(&screen, &qlanguage_selection_screen::visible_changed);
        ASSERT_TRUE(screen.visible());
        message_log log;

        screen.on_language_selected(QString::fromLatin1(c.code));

        EXPECT_FALSE(screen.visible());
        EXPECT_EQ(visible_changes.count(), 1);
        EXPECT_EQ(handed_on, std::vector<int>{c.index});
        // False here means the window was already hidden when the index was handed on.
        EXPECT_FALSE(visible_when_called);
        EXPECT_EQ(log.count(QStringLiteral("on_language_selected \"%1\"").arg(QLatin1String(c.code))), 1);
    }
}

TEST(language_selection_screen, a_stray_second_choice_announces_the_hidden_window_again) {
    int calls = 0;
    qlanguage_selection_screen screen(nullptr, [&](int) { ++calls; });
    QSignalSpy visible_changes(&screen, &qlanguage_selection_screen::visible_changed);
    screen.on_language_selected(QStringLiteral("de"));
    screen.on_language_selected(QStringLiteral("it"));
    // The window was already hidden after the first choice, yet the second still emits
    // visible_changed and runs the callback again.
    EXPECT_EQ(visible_changes.count(), 2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace vyk3_qml_cpp
