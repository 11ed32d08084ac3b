#pragma once

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QWindow>

#include "bridge/back_end/back_end.h"
#include "startup/back_end_first_time_launch.h"

// The program's windows as a test running the whole start-up finds them.
namespace vyk3_qml_cpp::testing {

/// The visible top-level window of that object name, or null.
inline QQuickWindow* visible_window(const QString& name) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->objectName() == name) return qobject_cast<QQuickWindow*>(window);
    }
    return nullptr;
}

/// The first-launch object the window's documents see, or null.
inline back_end_first_time_launch* first_launch_object(QQuickWindow* window) {
    return qobject_cast<back_end_first_time_launch*>(
        qmlContext(window->contentItem())->contextProperty(QStringLiteral("back_end_first_time")).value<QObject*>());
}

/// The back end the window's documents see, or null.
inline back_end* back_end_of(QQuickWindow* window) {
    return qobject_cast<back_end*>(
        qmlContext(window->contentItem())->contextProperty(QStringLiteral("back_end_singleton")).value<QObject*>());
}

}  // namespace vyk3_qml_cpp::testing
