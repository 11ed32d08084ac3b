/*
 * Implements the two card classes and the free helpers that fill a card's row and menu lists; the
 * helpers only forward to the list's replace and clear. Both destructors empty the rows and the
 * menu in their bodies, before any member or the QObject base is destroyed.
 */
#include "bridge/cards/settings_cards.h"

#include <QQmlEngine>

namespace vyk3_qml_cpp {

void set_rows(settings_rows& model, std::vector<QPropertyInterfaceBase*>&& rows) { model.replace(rows); }

void set_menu(menu_entries& model, std::vector<qmenu_item*>&& entries) { model.replace(entries); }

void clear_rows(settings_rows& model) { model.clear(); }

QSettingsGraph::QSettingsGraph(QObject* parent, const QString& title)
    : QObject(parent), graph_(make_qgraph(title)), settings_(this), menu_(this) {}

// The rows go before the graph: a row's handlers may still hold the graph weakly.
QSettingsGraph::~QSettingsGraph() {
    settings_.clear();
    menu_.clear();
}

qsettings_room_3d::qsettings_room_3d(QObject* parent, const QString& title) : QObject(parent), title_(title) {}

qsettings_room_3d::~qsettings_room_3d() {
    settings_.clear();
    menu_.clear();
}

void qsettings_room_3d::set_title(const QString& title) {
    title_ = title;
    emit title_changed();
}

// The card's QObject parent deletes it; with a null parent the caller must delete it.
QSettingsGraph* make_settings_graph(QObject* parent, const QString& title) { return new QSettingsGraph(parent, title); }

void register_card_qml_types() {
    qRegisterMetaType<QSettingsGraph*>();
    qRegisterMetaType<qsettings_room_3d*>();
}

}  // namespace vyk3_qml_cpp

#include "moc_settings_cards.cpp"
