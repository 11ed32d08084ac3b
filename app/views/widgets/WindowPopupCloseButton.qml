import QtQuick 2.15

// A button that closes its window; it carries its own model.
PrimaryButton {
    id: root
    property var close_target

    model: QtObject {
        readonly property bool enabled: true
        readonly property bool visible: true
        readonly property bool loading: false
        readonly property string text: qsTr("Close")

        function invoke_action() {
            if (root.close_target)
                root.close_target.close()
        }
    }
}
