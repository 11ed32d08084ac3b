/*
 * Tests the settings cards. One template checks on both the graph card and the room card that
 * set_rows swaps all rows in a single removal and a single insertion, takes the rows over and
 * destroys the replaced ones. Other tests check that a graph card's graph is shared and may
 * outlive the card, that a menu goes in whole with working entries, and the room card's empty
 * starting state.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include "bridge/cards/settings_cards.h"
#include "bridge/rows/binding_storages.h"

namespace vyk3_qml_cpp {
namespace {

// Switches over fields that outlive every card of the test.
std::vector<QPropertyInterfaceBase*> switches(int n) {
    // Static, so the bool fields outlive every row built on them; n must not exceed 8, and every
    // call binds the same fields.
    static bool fields[8];
    std::vector<QPropertyInterfaceBase*> rows;
    for (int i = 0; i < n; ++i) rows.push_back(make_bool_pi(QStringLiteral("row %1").arg(i), &fields[i], {}));
    return rows;
}

// The card kinds share the row installation: one table over both.
template <class Card>
void installs_rows_in_one_step() {
    QObject parent;
    // Owned by parent, which deletes it at the end of the function.
    auto* card = new Card(&parent, QStringLiteral("Front"));
    card->set_rows(switches(5));
    QSignalSpy removed(card->settings(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(card->settings(), &QAbstractItemModel::rowsInserted);
    // QPointer becomes null when the row it watches is destroyed.
    QPointer<QPropertyInterfaceBase> old_row = card->rows().rows().front();

    std::vector<QPropertyInterfaceBase*> three = switches(3);
    const std::vector<QPropertyInterfaceBase*> given = three;
    card->set_rows(std::move(three));

    EXPECT_EQ(card->rows().rows(), given);
    for (auto* row : given) EXPECT_EQ(row->parent(), card->settings());
    // set_rows leaves a null in each slot it took a row from, showing it took the rows over.
    EXPECT_EQ(three, (std::vector<QPropertyInterfaceBase*>(3, nullptr))) << "the source is left holding nulls";
    EXPECT_TRUE(old_row.isNull()) << "the replaced rows are destroyed";
    ASSERT_EQ(removed.count(), 1);
    // A removal signal carries parent, first and last: rows 0 to 4 are the five old switches.
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(removed[0][2].toInt(), 4);
    ASSERT_EQ(inserted.count(), 1) << "QML reads the count once: the rows come in one insertion";
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 2);

    // Clearing empties the table but keeps the card under its parent.
    clear_rows(card->rows());
    EXPECT_EQ(card->rows().count(), 0);
    EXPECT_EQ(card->parent(), &parent);
}

TEST(settings_cards, a_graph_card_replaces_its_rows_in_one_removal_and_one_insertion) {
    installs_rows_in_one_step<QSettingsGraph>();
}

TEST(settings_cards, a_room_card_replaces_its_rows_in_one_removal_and_one_insertion) {
    installs_rows_in_one_step<qsettings_room_3d>();
}

TEST(settings_cards, a_graph_card_titles_its_graph_and_the_graph_can_outlive_it) {
    QObject parent;
    QSettingsGraph* card = make_settings_graph(&parent, QStringLiteral("Front Left"));
    EXPECT_EQ(card->parent(), &parent);
    EXPECT_EQ(card->graph()->title(), QStringLiteral("Front Left"));
    // The graph has no QObject parent: its lifetime rests only on the shared pointers.
    EXPECT_EQ(card->graph()->parent(), nullptr);
    std::weak_ptr<qgraph> graph = card->graph_pointer();
    std::shared_ptr<qgraph> kept = card->graph_pointer();
    delete card;
    // The copy in kept keeps the graph alive after the card is deleted; once it is released, the
    // graph goes.
    EXPECT_FALSE(graph.expired());
    kept.reset();
    EXPECT_TRUE(graph.expired());
}

TEST(settings_cards, a_menu_goes_in_whole_and_its_entries_act) {
    QSettingsGraph card(nullptr, QStringLiteral("Front"));
    int pressed = 0;
    std::vector<qmenu_item*> entries{make_menu_item(nullptr, QStringLiteral("Zoom in")),
                                     make_menu_item(nullptr, QStringLiteral("Zoom out"))};
    QObject::connect(entries[1], &qaction::invoked, [&] { ++pressed; });
    card.set_menu(std::move(entries));
    ASSERT_EQ(card.menu_model().count(), 2);
    EXPECT_EQ(card.menu_model().rows()[0]->text(), QStringLiteral("Zoom in"));
    EXPECT_EQ(card.menu_model().rows()[1]->parent(), card.menu());
    // Reaches the entry through the model's value role, the path QML takes, and invokes it.
    card.menu()->data(card.menu()->index(1), value_role).value<qmenu_item*>()->invoke_action();
    EXPECT_EQ(pressed, 1);
}

TEST(settings_cards, a_room_card_starts_with_an_empty_invalid_room_and_always_announces_its_title) {
    qsettings_room_3d card(nullptr, QStringLiteral("Measurement A"));
    QSignalSpy titled(&card, &qsettings_room_3d::title_changed);
    EXPECT_FALSE(card.room()->valid());
    EXPECT_TRUE(card.room()->speakers().isEmpty());
    EXPECT_EQ(card.room()->current_position(), -1);
    EXPECT_EQ(card.room()->current_speaker(), 0);
    EXPECT_EQ(card.room()->parent(), &card);
    // Setting the same title as before still emits title_changed once.
    card.set_title(QStringLiteral("Measurement A"));
    EXPECT_EQ(titled.count(), 1);
}

}  // namespace
}  // namespace vyk3_qml_cpp
