import QtQuick 2.15

// The cards of a customization step (QSettingsGraph objects) in a zoomable grid.
SettingsGridBase {
    component_path: Qt.resolvedUrl("GraphSettingsComponent.qml")
}
