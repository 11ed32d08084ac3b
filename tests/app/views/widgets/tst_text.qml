import QtQuick 2.15
import QtTest 1.15
import "qrc:/style"
import "qrc:/views/widgets"

Item {
    width: 400
    height: 200

    TextRegular { id: regular; text: "Regular" }
    TextBold { id: bold; text: "Bold" }
    TextHeavy { id: heavy; text: "Heavy" }
    TextLight { id: light; text: "Light" }
    TextFieldRegular { id: field; text: "Field" }
    Row {
        y: 100
        TextLight { id: lightWord; text: "Measurement" }
        TextRegular { id: regularWord; text: "Measurement" }
        TextBold { id: boldWord; text: "Measurement" }
        TextHeavy { id: heavyWord; text: "Measurement" }
    }

    TestCase {
        name: "Text"
        when: windowShown

        function test_style_holds_the_palette_and_sizes() {
            verify(Qt.colorEqual(Style.color.highlight_hovered, "#0066ff"))
            verify(Qt.colorEqual(Style.color.background, "#edeef1"))
            verify(Qt.colorEqual(Style.color.control, "#4CD964"))
            compare(Style.dimen.mediumFont, 14)
            compare(Style.dimen.rowHeight, 55)
            compare(Style.dimen.defaultWindowWidth, 1120)
        }

        function test_text_components_use_the_typeface_weights() {
            var rows = [[regular, "Regular"], [bold, "Bold"], [heavy, "Extra Bold"],
                        [light, "Light"], [field, "Regular"]]
            for (var i = 0; i < rows.length; ++i) {
                var item = rows[i][0]
                compare(item.font.family, "Inter", rows[i][1])
                compare(item.font.styleName, rows[i][1])
                compare(item.font.pixelSize, Style.dimen.mediumFont)
                compare(item.color, Style.color.primaryText)
            }
            compare(regular.elide, Text.ElideRight)
            verify(field.selectByMouse)
        }

        function test_heavier_weights_draw_wider_text() {
            // Each weight resolves to its own face, so the same word grows wider
            // from Light to Extra Bold (a single fallback face would not).
            verify(lightWord.contentWidth < regularWord.contentWidth)
            verify(regularWord.contentWidth < boldWord.contentWidth)
            verify(boldWord.contentWidth < heavyWord.contentWidth)
        }
    }
}
