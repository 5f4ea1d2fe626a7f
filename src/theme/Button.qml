import QtQuick

Tile {
    id: button
    property alias text: label.text
    property alias icon: glyph.text
    property bool primary: true

    width: 208
    height: 64
    color: primary ? (pressed ? Theme.night : Theme.teal) : (pressed ? Theme.paleTeal : Theme.card)
    border.color: Theme.teal

    Row {
        anchors.centerIn: parent
        spacing: 10
        Icon { id: glyph; visible: text !== ""; size: 24; color: button.primary ? Theme.paleGold : Theme.teal }
        Label { id: label; height: glyph.height; verticalAlignment: Text.AlignVCenter; color: button.primary ? "white" : Theme.teal; font.bold: true }
    }
}
