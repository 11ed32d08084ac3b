import QtQuick 2.15

// A cell for the grid test: it reads the width the grid hands its loaders.
Rectangle {
    property int seen_width: cell_width
    height: 40
    color: "white"
}
