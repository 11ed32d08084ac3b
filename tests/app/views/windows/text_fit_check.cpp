#include "text_fit_check.h"

#include <vector>

#include <QQuickItem>
#include <QRectF>
#include <QVariant>

namespace vyk::testing::quick {

namespace {

// Half a pixel either way is the rounding of a text's layout.
constexpr qreal slack = 1.0;

bool shown(const QQuickItem* item) { return item->isVisible() && item->opacity() > 0.0; }

bool is_text(const QQuickItem* item) { return item->inherits("QQuickText") || item->inherits("QQuickTextEdit"); }

QRectF scene_rect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

/// The item's objectName, or its type, after the nearest named item around it.
QString path_of(const QQuickItem* item) {
    QString name = item->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (!up->objectName().isEmpty()) return up->objectName() + QLatin1Char('/') + name;
    }
    return name;
}

/// Whether a tool tip on the item, or on an item around it, holds `text`.
bool tool_tip_holds(const QQuickItem* item, const QString& text) {
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        // An attached tool tip is a child object of the item it is attached to.
        for (const QObject* child : at->children()) {
            if (child->inherits("QQuickToolTipAttached") && child->property("text").toString().contains(text)) {
                return true;
            }
        }
    }
    return false;
}

struct scroll_bar {
    const QQuickItem* view;  // what it scrolls: the bar lies in it
    QRectF rect;
};

void find_scroll_bars(const QQuickItem* item, std::vector<scroll_bar>& bars) {
    if (!shown(item)) return;
    if (item->inherits("QQuickScrollBar") && item->property("orientation").toInt() == Qt::Vertical &&
        item->parentItem() != nullptr) {
        bars.push_back({item->parentItem(), scene_rect(item)});
    }
    for (const QQuickItem* child : item->childItems()) find_scroll_bars(child, bars);
}

bool inside(const QQuickItem* item, const QQuickItem* ancestor) {
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up == ancestor) return true;
    }
    return false;
}

/// Whether `item` is a view the user can scroll on towards `end` (its
/// "atYEnd" or "atYBeginning" not reached yet): what a clipping item around
/// it cuts there is only out of sight for now.
bool scrolls_to(const QQuickItem* item, const char* end) {
    return item->inherits("QQuickFlickable") && !item->property(end).toBool();
}

/// What keeps the text item from showing whole; empty when nothing does. An
/// item scrolled or clipped wholly out of sight is not shown: `hidden`.
QString what_cuts(const QQuickItem* item, const std::vector<scroll_bar>& bars, bool& hidden) {
    hidden = false;
    const QRectF own = item->boundingRect();
    const QRectF painted = item->mapRectToScene(own);
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (!up->clip()) continue;
        const QRectF room = scene_rect(up);
        if (!painted.intersects(room)) {
            hidden = true;
            return {};
        }
    }
    if (item->property("truncated").toBool()) return QStringLiteral("is shortened");
    if (own.left() < -slack || own.right() > item->width() + slack) {
        return QStringLiteral("runs past its box (%1 wide for %2)").arg(own.width()).arg(item->width());
    }
    // Whether a view between the text and the clipping item scrolls on
    // downwards or upwards.
    bool scrolls_down = false;
    bool scrolls_up = false;
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        scrolls_down = scrolls_down || scrolls_to(up, "atYEnd");
        scrolls_up = scrolls_up || scrolls_to(up, "atYBeginning");
        if (!up->clip()) continue;
        const QRectF room = scene_rect(up);
        if (painted.right() > room.right() + slack || painted.left() < room.left() - slack) {
            return QStringLiteral("is cut by %1").arg(path_of(up));
        }
        if (painted.bottom() > room.bottom() + slack && !scrolls_down) {
            return QStringLiteral("is cut at the bottom by %1").arg(path_of(up));
        }
        if (painted.top() < room.top() - slack && !scrolls_up) {
            return QStringLiteral("is cut at the top by %1").arg(path_of(up));
        }
    }
    for (const scroll_bar& bar : bars) {
        if (!inside(item, bar.view)) continue;
        const QRectF seen = painted.intersected(scene_rect(bar.view)).intersected(bar.rect);
        if (seen.width() > slack && seen.height() > slack) return QStringLiteral("runs under a scroll bar");
    }
    return {};
}

void look(const QQuickItem* item, const QString& where, const QStringList& may_shorten,
          const std::vector<scroll_bar>& bars, QStringList& found) {
    if (!shown(item)) return;
    if (is_text(item)) {
        const QString text = item->property("text").toString();
        bool hidden = false;
        const QString cut = text.trimmed().isEmpty() ? QString() : what_cuts(item, bars, hidden);
        if (hidden) return;
        if (!cut.isEmpty() && !(may_shorten.contains(item->objectName()) && tool_tip_holds(item, text))) {
            // On one line, and a long text by its start.
            QString shown = text.simplified();
            if (shown.size() > 80) shown = shown.left(79) + QChar(0x2026);
            found << QStringLiteral("%1: %2 \"%3\" %4").arg(where, path_of(item), shown, cut);
        }
    }
    for (const QQuickItem* child : item->childItems()) look(child, where, may_shorten, bars, found);
}

}  // namespace

QStringList cut_texts(QQuickItem* root, const QString& where, const QStringList& may_shorten) {
    QStringList found;
    if (root == nullptr) return found;
    std::vector<scroll_bar> bars;
    find_scroll_bars(root, bars);
    look(root, where, may_shorten, bars, found);
    return found;
}

}  // namespace vyk::testing::quick
