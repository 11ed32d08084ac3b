/*
 * Fixture objects that QML graph, room and card tests create to drive the bridge types.
 * graph_fixture fills graph_ with generated curves and legend_ with matching entries, and reports
 * truncated labels in a chart's scene. room_fixture forwards speaker and position choices to room_
 * and compares two rendered images channel by channel. card_fixture builds settings cards with
 * numbered static-text rows and menu entries, kept under C++ ownership. A startup function
 * registers the app's graph and card types and these three under VykGraphTest 1.0 as the
 * application object is built.
 */
#include "graph_fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QQmlEngine>

#include "bridge/graphs/curve_color.h"
#include "bridge/graphs/graph_types.h"

graph_fixture::graph_fixture(QObject* parent) : QObject(parent) {}

void graph_fixture::add_curve(const QString& name, double level) {
    QVector<QPointF> points;
    // Roughly 311 samples of a wavy line of amplitude up to 9 around level; below x = 1.6 a ramp
    // pulls it down, by 12 at x = 1.2, giving a steep low-end rise.
    for (double x = 1.2; x <= 4.3; x += 0.01) {
        points.append({x, level + 6 * std::sin(3 * x) + 3 * std::cos(7.3 * x) - (x < 1.6 ? (1.6 - x) * 30 : 0)});
    }
    graph_.add_or_replace_plot(name, points, vyk3_qml_cpp::curve_color(name));
    legend_.add_entry(name, {});
}

void graph_fixture::add_secondary_curve(const QString& name) {
    QVector<QPointF> points;
    // Half the density of the primary curve, a plain sine of amplitude 4 around zero.
    for (double x = 1.2; x <= 4.3; x += 0.02) points.append({x, 4 * std::sin(2 * x)});
    graph_.replace_plot_secondary(name, points, vyk3_qml_cpp::curve_color(name));
    legend_.add_entry(name, {});
}

// Returns the visible text items ending in "..."; a null chart or one without a scene yields a
// one-item sentinel list, so a test expecting an empty list fails instead of passing.
QStringList graph_fixture::shortened_texts(QObject* chart) const {
    QStringList shortened;
    const auto* scene = chart ? chart->findChild<QGraphicsScene*>() : nullptr;
    if (!scene) return {QStringLiteral("no chart scene")};
    for (const QGraphicsItem* item : scene->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && text->toPlainText().endsWith(QLatin1String("..."))) {
            shortened << text->toPlainText();
        }
    }
    return shortened;
}

room_fixture::room_fixture(QObject* parent) : QObject(parent) {}

void room_fixture::set_speakers(const QVariantList& ids) {
    std::vector<vyk3_qml_cpp::qt_3d_room::speaker_id> list;
    // Values that do not convert to an int become id 0.
    for (const QVariant& v : ids) list.push_back(static_cast<vyk3_qml_cpp::qt_3d_room::speaker_id>(v.toInt()));
    room_.set_speakers(list);
}

void room_fixture::set_current_speaker(int id) {
    room_.set_current_speaker(static_cast<vyk3_qml_cpp::qt_3d_room::speaker_id>(id));
}

void room_fixture::set_positions(int count, int current) {
    room_.set_number_of_positions(count);
    room_.set_current_position(current);
}

// Returns the largest difference in any channel over all pixels, 0 to 255; for example
// (10,20,30,255) against (13,20,25,255) gives 5. A null first image or a size mismatch gives -1.
int room_fixture::largest_difference(const QVariant& a, const QVariant& b) const {
    // Converting both images makes pixel() comparable whatever format the QML side captured.
    const QImage first = qvariant_cast<QImage>(a).convertToFormat(QImage::Format_ARGB32);
    const QImage second = qvariant_cast<QImage>(b).convertToFormat(QImage::Format_ARGB32);
    if (first.isNull() || first.size() != second.size()) return -1;
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

card_fixture::card_fixture(QObject* parent) : QObject(parent) {}

// Rows are labelled "Row 1" to "Row n"; a count of zero or less makes none.
std::vector<vyk3_qml_cpp::QPropertyInterfaceBase*> card_fixture::make_rows(int count) {
    std::vector<vyk3_qml_cpp::QPropertyInterfaceBase*> made;
    for (int i = 0; i < count; ++i) {
        labels_.emplace_back(QStringLiteral("Row %1").arg(i + 1));
        made.push_back(new vyk3_qml_cpp::QPIStaticText(labels_.back(), QString()));
    }
    return made;
}

QObject* card_fixture::make_room_card(const QString& title, int rows) {
    // The card is parented to the fixture, and CppOwnership stops QML's garbage collector from
    // deleting it while tests hold it.
    auto* card = new vyk3_qml_cpp::qsettings_room_3d(this, title);
    card->set_rows(make_rows(rows));
    QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);
    return card;
}

QObject* card_fixture::make_card(const QString& title, int rows, const QStringList& menu) {
    // This card has no parent; the fixture keeps it in cards_ and marks it C++-owned so QML does
    // not collect it.
    auto* card = vyk3_qml_cpp::make_settings_graph(nullptr, title);
    card->set_rows(make_rows(rows));
    std::vector<vyk3_qml_cpp::qmenu_item*> entries;
    for (const QString& text : menu) entries.push_back(new vyk3_qml_cpp::qmenu_item(nullptr, text));
    card->set_menu(std::move(entries));
    cards_.append(card);
    QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);
    return card;
}

static void register_graph_fixtures() {
    vyk3_qml_cpp::register_graph_qml_types();
    vyk3_qml_cpp::register_card_qml_types();
    qmlRegisterType<card_fixture>("VykGraphTest", 1, 0, "CardFixture");
    qmlRegisterType<graph_fixture>("VykGraphTest", 1, 0, "GraphFixture");
    qmlRegisterType<room_fixture>("VykGraphTest", 1, 0, "RoomFixture");
}
// Runs when the QCoreApplication is constructed, before any test loads QML that imports
// VykGraphTest.
Q_COREAPP_STARTUP_FUNCTION(register_graph_fixtures)

#include "moc_graph_fixtures.cpp"
