#pragma once

#include <memory>
#include <vector>

#include <QAbstractListModel>
#include <QObject>
#include <QString>

#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qt_3d_room.h"
#include "bridge/models/qmenu_item.h"
#include "bridge/models/qt_vector.h"
#include "bridge/rows/property_rows.h"

namespace vyk3_qml_cpp {

using settings_rows = qt_vector<QPropertyInterfaceBase>;
using menu_entries = qt_vector<qmenu_item>;

/// Replaces the rows of `model` with `rows` (in order) in one removal and one
/// insertion; the model owns and parents them, `rows` is left holding nulls.
/// QML reads a list's count once, so a card's rows go in with one call
/// before the card is shown.
void set_rows(settings_rows& model, std::vector<QPropertyInterfaceBase*>&& rows);
void set_menu(menu_entries& model, std::vector<qmenu_item*>&& entries);
/// Removes and destroys every row.
void clear_rows(settings_rows& model);

/// A card of the customization steps: a titled graph, the settings rows under
/// it and an optional menu. GUI thread only.
class QSettingsGraph : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qgraph* graph READ graph NOTIFY settings_changed)
    Q_PROPERTY(QAbstractListModel* settings READ settings NOTIFY settings_changed)
    Q_PROPERTY(QAbstractListModel* menu READ menu NOTIFY settings_changed)

public:
    QSettingsGraph(QObject* parent, const QString& title);
    ~QSettingsGraph() override;

    qgraph* graph() const { return graph_.get(); }
    /// For the binders' weak references: the graph may outlive the card.
    std::shared_ptr<qgraph> graph_pointer() const { return graph_; }
    QAbstractListModel* settings() { return &settings_; }
    QAbstractListModel* menu() { return &menu_; }
    settings_rows& rows() { return settings_; }
    menu_entries& menu_model() { return menu_; }

    void set_rows(std::vector<QPropertyInterfaceBase*>&& rows) { vyk3_qml_cpp::set_rows(settings_, std::move(rows)); }
    void set_menu(std::vector<qmenu_item*>&& entries) { vyk3_qml_cpp::set_menu(menu_, std::move(entries)); }

signals:
    // Declared for the three properties; never emitted, the objects never change.
    void settings_changed();

private:
    std::shared_ptr<qgraph> graph_;
    settings_rows settings_;
    menu_entries menu_;
};

/// A card of the configuration and speaker steps: a titled room drawing with
/// the settings rows under it and an optional menu. GUI thread only.
class qsettings_room_3d : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE set_title NOTIFY title_changed)
    Q_PROPERTY(vyk3_qml_cpp::qt_3d_room* room READ room CONSTANT)
    Q_PROPERTY(QAbstractListModel* settings READ settings CONSTANT)
    Q_PROPERTY(QAbstractListModel* menu READ menu CONSTANT)

public:
    qsettings_room_3d(QObject* parent, const QString& title);
    ~qsettings_room_3d() override;

    QString title() const { return title_; }
    /// Stores the title and always tells QML.
    void set_title(const QString& title);
    qt_3d_room* room() { return &room_; }
    QAbstractListModel* settings() { return &settings_; }
    QAbstractListModel* menu() { return &menu_; }
    settings_rows& rows() { return settings_; }
    menu_entries& menu_model() { return menu_; }

    void set_rows(std::vector<QPropertyInterfaceBase*>&& rows) { vyk3_qml_cpp::set_rows(settings_, std::move(rows)); }
    void set_menu(std::vector<qmenu_item*>&& entries) { vyk3_qml_cpp::set_menu(menu_, std::move(entries)); }

signals:
    void title_changed();

private:
    QString title_;
    qt_3d_room room_{this};
    settings_rows settings_{this};
    menu_entries menu_{this};
};

/// A card under `parent` with the given title.
QSettingsGraph* make_settings_graph(QObject* parent, const QString& title);

/// Makes the cards' pointer types known to the meta-type system; documents
/// reach the cards through properties and never name their classes.
void register_card_qml_types();

}  // namespace vyk3_qml_cpp
