#pragma once

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "runtime/basic_property.h"

#include <deque>

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "bridge/cards/settings_cards.h"
#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/graphs/qt_3d_room.h"

// What the Graph, GraphLegend and Room3D tests drive from QML: a real graph,
// legend and room, changed the way the native side changes them.
class graph_fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qgraph* graph READ graph CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)
    Q_PROPERTY(int zoom_level READ zoom_level)

public:
    explicit graph_fixture(QObject* parent = nullptr);

    vyk3_qml_cpp::qgraph* graph() { return &graph_; }
    vyk3_qml_cpp::qgraph_legend* legend() { return &legend_; }
    int zoom_level() const { return graph_.zoom_level(); }

    /// A smooth made-up response around `level` dB, under `name`, with its legend entry.
    Q_INVOKABLE void add_curve(const QString& name, double level);
    Q_INVOKABLE void add_secondary_curve(const QString& name);
    /// The texts the chart view `chart` draws shortened (ending in "..."),
    /// read from the scene Qt Charts draws into.
    Q_INVOKABLE QStringList shortened_texts(QObject* chart) const;

private:
    vyk3_qml_cpp::qgraph graph_{QStringLiteral("Front Left"), this};
    vyk3_qml_cpp::qgraph_legend legend_{this};
};

class room_fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_3d_room* room READ room CONSTANT)

public:
    explicit room_fixture(QObject* parent = nullptr);

    vyk3_qml_cpp::qt_3d_room* room() { return &room_; }
    Q_INVOKABLE void set_speakers(const QVariantList& ids);
    Q_INVOKABLE void set_current_speaker(int id);
    Q_INVOKABLE void set_positions(int count, int current);
    /// The largest difference of a colour or alpha channel (0 to 255) between
    /// two grabbed images (QImage) pixel by pixel; -1 when their sizes differ
    /// or either is empty.
    Q_INVOKABLE int largest_difference(const QVariant& a, const QVariant& b) const;

private:
    vyk3_qml_cpp::qt_3d_room room_{this};
};

// Settings-graph cards made the way the binders make them: rows and menu
// installed before QML sees the card. `cards` lists every card made, for a grid.
class card_fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* cards READ cards CONSTANT)

public:
    explicit card_fixture(QObject* parent = nullptr);

    QAbstractListModel* cards() { return &cards_; }
    Q_INVOKABLE QObject* make_card(const QString& title, int rows, const QStringList& menu);
    Q_INVOKABLE QObject* make_room_card(const QString& title, int rows);

private:
    std::vector<vyk3_qml_cpp::QPropertyInterfaceBase*> make_rows(int count);

    std::deque<vyk::stored_basic_property<QString>> labels_;
    vyk3_qml_cpp::qt_vector<vyk3_qml_cpp::QSettingsGraph> cards_{this};
};
