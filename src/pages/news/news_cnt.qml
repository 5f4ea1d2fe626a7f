import QtQuick
import Theme

Card {
    x: 16
    width: 448
    height: 131

    Rectangle {
        x: 14
        y: 18
        width: 125
        height: 94
        visible: holder.childrenRect.height === 0
        color: Theme.paleTeal

        Icon { anchors.centerIn: parent; text: "image"; color: Theme.mist; size: 36 }
    }
    Item {
        id: holder
        objectName: "_thmb"
        x: 14 + (200 - childrenRect.width) * scale / 2
        y: (131 - childrenRect.height * scale) / 2
        scale: 0.625
    }
    Eyebrow { objectName: "_date"; x: 154; y: 14; width: 280; maximumLineCount: 1; font.pixelSize: 12 }
    Heading { id: head; objectName: "_head"; x: 154; y: 33; width: 280; maximumLineCount: 2; lineHeight: 0.9; font.pixelSize: 20 }
    Label {
        objectName: "_cnts"
        x: 154
        y: head.y + head.height + 4
        width: 280
        maximumLineCount: head.lineCount > 1 ? 2 : 3
        color: Theme.muted
        lineHeight: 1.2
        font.pixelSize: 15
    }
}
