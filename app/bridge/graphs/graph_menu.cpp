#include "bridge/graphs/graph_menu.h"

#include <exception>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QDebug>

namespace vyk3_qml_cpp {
namespace {

template <class F>
void add_action(qt_vector<qmenu_item>& menu, const char* text, const std::shared_ptr<qgraph>& graph, F action) {
    auto* item = new qmenu_item(nullptr, QCoreApplication::translate("AdjustTargetsTr", text));
    // The item is the connection's context, so the connection ends with it and
    // the call runs on the thread that presses it. The menu may outlive the
    // graph it was made for; the entry then does nothing.
    QObject::connect(item, &qaction::invoked, item, [weak = std::weak_ptr<qgraph>(graph), action] {
        if (const auto alive = weak.lock()) action(*alive);
    }, Qt::DirectConnection);
    menu.append(item);
}

}  // namespace

void add_graph_menu_actions(qt_vector<qmenu_item>& menu, const std::shared_ptr<qgraph>& graph) {
    add_action(menu, QT_TRANSLATE_NOOP("AdjustTargetsTr", "Reset graph zoom"), graph, [](qgraph& g) { g.reset_graph(); });
    add_action(menu, QT_TRANSLATE_NOOP("AdjustTargetsTr", "Zoom in graph"), graph, [](qgraph& g) { g.zoom_in(); });
    add_action(menu, QT_TRANSLATE_NOOP("AdjustTargetsTr", "Zoom out graph"), graph, [](qgraph& g) { g.zoom_out(); });
}

void connect_detection(qmenu_item* item, const char* who, std::function<void()> detection) {
    QObject::connect(item, &qaction::invoked, item, [who, detection = std::move(detection)] {
        try {
            detection();
        } catch (const std::exception& e) {
            qWarning() << (std::string(who) + ": the automatic detection failed:").c_str() << e.what();
        } catch (...) {
            qWarning() << (std::string(who) + ": the automatic detection failed").c_str();
        }
    }, Qt::DirectConnection);
}

}  // namespace vyk3_qml_cpp
