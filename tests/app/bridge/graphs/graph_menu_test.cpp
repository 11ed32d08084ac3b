/*
 * Tests the zoom entries that add_graph_menu_actions appends to a screen's menu: their order after
 * the screen's own entries, their effect on a graph's zoom level, and that pressing them after the
 * graph is gone is harmless.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bridge/graphs/graph_menu.h"
#include "fake_chart_view.h"

using vyk3_qml_cpp::qmenu_item;
using vyk3_qml_cpp::qt_vector;

namespace {

TEST(GraphMenu, AddsResetZoomInZoomOutAfterTheScreensOwnEntries) {
    qt_vector<qmenu_item> menu;
    menu.append(new qmenu_item(nullptr, "Autodetect"));
    auto graph = vyk3_qml_cpp::make_qgraph("Targets");
    vyk3_qml_cpp::add_graph_menu_actions(menu, graph);
    QStringList texts;
    for (const qmenu_item* item : menu.rows()) texts.append(item->text());
    EXPECT_EQ(texts, (QStringList{"Autodetect", "Reset graph zoom", "Zoom in graph", "Zoom out graph"}));
}

TEST(GraphMenu, EntriesActOnTheGraph) {
    graph_on_fake_view f;
    // The no-op deleter lets the fixture keep owning the graph while the menu is handed a
    // shared_ptr.
    auto graph = std::shared_ptr<vyk3_qml_cpp::qgraph>(&f.graph, [](auto*) {});
    // A plot is needed, because zoom_in does nothing without one.
    f.graph.add_or_replace_plot("Center", {{2, 70}}, Qt::green);
    qt_vector<qmenu_item> menu;
    vyk3_qml_cpp::add_graph_menu_actions(menu, graph);
    const auto& rows = menu.rows();
    // With an empty menu, rows 0 to 2 are reset, zoom in and zoom out.
    rows[1]->invoke_action();
    rows[1]->invoke_action();
    EXPECT_EQ(f.graph.zoom_level(), 2);
    rows[2]->invoke_action();
    EXPECT_EQ(f.graph.zoom_level(), 1);
    rows[0]->invoke_action();
    EXPECT_EQ(f.graph.zoom_level(), 0);
    EXPECT_EQ(f.view.calls.last(), "zoomReset()");
}

TEST(GraphMenu, AnEntryPressedAfterTheGraphIsGoneDoesNothing) {
    qt_vector<qmenu_item> menu;
    {
        auto graph = vyk3_qml_cpp::make_qgraph("Targets");
        vyk3_qml_cpp::add_graph_menu_actions(menu, graph);
    }
    for (qmenu_item* item : menu.rows()) item->invoke_action();
    // The test passes as long as invoking the entries neither crashed nor threw.
    SUCCEED();
}

}  // namespace
