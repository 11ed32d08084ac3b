import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"
import "../windows"

// The wizard's review: a column with the summary and the four actions, the
// corrected speakers' graphs beside it and the legend in the footer. The
// step hosts the two windows its actions open: the export window, which opens
// from its `shown` flag, and the curve viewer, made afresh each time the
// window controller shows it.
FocusScope {
    id: root
    property var current_screen: (typeof controller !== "undefined" && controller) ? controller.review_screen : null
    readonly property alias grid: grid
    readonly property alias uploadButton: uploadButton
    readonly property alias exportPdf: exportPdf

    Rectangle {
        anchors.fill: parent
        color: Style.color.background
    }

    Header {
        id: header
        z: 2
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        screen: root.current_screen
        title: qsTr("Review")
    }

    Rectangle {
        id: column
        objectName: "column"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        width: 400
        color: Style.color.secondaryBackground

        // In a low window the column scrolls: the four actions stay reachable.
        ScrollColumn {
            objectName: "actions"
            anchors.fill: parent
            leftPadding: 35
            topPadding: 35
            rightPadding: 20
            bottomPadding: 20
            spacing: 10

            TextLight {
                objectName: "title"
                width: parent.width
                text: qsTr("Summary & Upload")
                font.pixelSize: Style.dimen.xLargeFont
            }
            TextRegular {
                objectName: "message"
                width: parent.width
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                bottomPadding: 5
                text: qsTr("Thank you for using Velqor Room Correction (VYK). If your measurements are complete, you may upload results to your device. Furthermore, you can view your measurement and correction curves or save a PDF of your measurement and correction curves to easily reference at a later time.")
            }
            PrimaryButton {
                id: uploadButton
                objectName: "upload"
                width: parent.width
                model: root.current_screen ? root.current_screen.continue_button : null
                focus: true
            }
            PrimaryButton {
                objectName: "curveViewer"
                width: parent.width
                model: root.current_screen ? root.current_screen.curve_viewer_button : null
            }
            PrimaryButton {
                objectName: "exportPdf"
                width: parent.width
                model: root.current_screen ? root.current_screen.export_to_pdf_button : null
            }
            PrimaryButton {
                objectName: "phaseAdjust"
                width: parent.width
                model: root.current_screen ? root.current_screen.phase_adjust_button : null
            }
        }
    }

    GraphSettingsGrid {
        id: grid
        objectName: "grid"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: column.right
        anchors.right: parent.right
        settingsModel: root.current_screen ? root.current_screen.settings : null
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.dimen.footerHeight
        color: Style.color.background

        HorizontalDivider { anchors.top: parent.top }

        GraphLegend {
            objectName: "legend"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            legend_model: root.current_screen ? root.current_screen.legend : null
            background_color: footer.color
        }
    }

    ExportPDF {
        id: exportPdf
    }

    // The curve viewer, 85 % of the step's size, exists only while shown:
    // each opening starts it afresh.
    Loader {
        id: curveViewer
        objectName: "curveViewerLoader"
        readonly property var window: typeof back_end_singleton !== "undefined" && back_end_singleton
                                      && back_end_singleton.window_controller
                                      ? back_end_singleton.window_controller.window_curve_viewer : null
        active: !!window && window.shown
        sourceComponent: Component {
            CurveViewer {
                width: Math.round(root.width * 0.85)
                height: Math.round(root.height * 0.85)
            }
        }
    }
}
