import QtQuick 2.15

// Renders its SVG at the item's size rather than at the file's own size, so
// pictures stay sharp at any scale.
Image {
    id: root
    property bool preserveAspect: true
    // The file's own size, learnt from the first load at the natural size.
    property size naturalSize: Qt.size(0, 0)

    function fit() {
        if (naturalSize.width <= 0 || naturalSize.height <= 0 || width <= 0 || height <= 0)
            return
        if (!preserveAspect) {
            sourceSize = Qt.size(Math.floor(width), Math.floor(height))
            return
        }
        var scale = Math.min(width / naturalSize.width, height / naturalSize.height)
        sourceSize = Qt.size(Math.floor(naturalSize.width * scale), Math.floor(naturalSize.height * scale))
    }

    asynchronous: true
    fillMode: preserveAspect ? Image.PreserveAspectFit : Image.Stretch
    horizontalAlignment: Image.AlignHCenter
    verticalAlignment: Image.AlignVCenter

    onSourceChanged: {
        naturalSize = Qt.size(0, 0)
        sourceSize = undefined
    }
    onStatusChanged: {
        if (status === Image.Ready && naturalSize.width <= 0) {
            naturalSize = Qt.size(implicitWidth, implicitHeight)
            fit()
        } else if (status === Image.Error) {
            naturalSize = Qt.size(0, 0)
        }
    }
    onWidthChanged: fit()
    onHeightChanged: fit()
    onPreserveAspectChanged: fit()
}
