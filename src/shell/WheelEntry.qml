import QtQuick
import Theme

// An entry of the wheel: one round target, which lights up as its page opens.
Rectangle {
    id: entry
    property alias icon: glyph.text
    property alias text: label.text
    property bool pressed
    readonly property int playTime: 400
    property real playhead

    width: 112
    height: 112
    radius: 56
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        radius: 56
        color: Theme.paleGold
        opacity: entry.pressed ? 0.5 : Math.sin(Math.PI * entry.playhead)
    }
    Icon { id: glyph; x: 37; y: 22; size: 38 }
    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        color: Theme.deepTeal
        font { pixelSize: 14; bold: true }
    }
}
