import QtQuick
import Theme

Item {
    id: splash
    readonly property int playTime: 1400
    property real playhead

    Item {
        objectName: "_logoani"
        width: 320
        height: 196

        Column {
            width: 320
            spacing: 8
            opacity: Math.min(1, 0.25 + splash.playhead * 2)

            Emblem { anchors.horizontalCenter: parent.horizontalCenter; size: 96 }
            Wordmark { anchors.horizontalCenter: parent.horizontalCenter; leftPadding: 10; size: 52 }
            Eyebrow { anchors.horizontalCenter: parent.horizontalCenter; text: "Places to belong"; color: Theme.gold; font.letterSpacing: 4 }
        }
    }
    Rectangle {
        objectName: "_loader"
        width: 200
        height: 4
        radius: 2
        color: Theme.night

        Rectangle { width: 200 * splash.playhead; height: 4; radius: 2; color: Theme.gold }
    }
}
