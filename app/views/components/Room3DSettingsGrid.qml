import QtQuick 2.15

// The room cards of a step (qsettings_room_3d objects) in a zoomable grid.
SettingsGridBase {
    component_path: Qt.resolvedUrl("Room3DSettingsComponent.qml")
}
