import QtQuick
import Theme

// State n shows answer n as the chosen one, but only once the check mark has begun to play.
Item {
    id: selector
    property int stateNumber: 1

    Repeater {
        model: ["a", "b", "c", "d"]
        Tile {
            readonly property bool chosen: selector.stateNumber === index + 1 && mark.playhead > 0

            objectName: modelData
            y: index * 72
            width: Theme.contentWidth
            height: 64
            color: chosen || pressed ? Theme.paleTeal : Theme.card
            border { color: chosen ? Theme.teal : Theme.line; width: chosen ? 2 : 1 }

            Rectangle { x: 18; y: 18; width: 28; height: 28; radius: 14; color: "transparent"; border { color: Theme.muted; width: 1.5 } }
            Label { objectName: "ans"; enabled: false; x: 62; width: 354; height: 64; verticalAlignment: Text.AlignVCenter }
            Label { objectName: "Q1"; visible: false }
            Label { objectName: "_selected"; visible: false }
        }
    }
    Medallion {
        id: mark
        objectName: "chk"
        readonly property int playTime: 240
        property real playhead

        enabled: false
        x: 16
        y: 16 + (selector.stateNumber - 1) * 72
        size: 32
        scale: Math.sin(playhead * 2) / Math.sin(2)
        icon: "check"
        iconColor: "white"
        color: Theme.teal
    }
}
