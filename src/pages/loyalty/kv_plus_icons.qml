import QtQuick
import Theme

Sheet {
    id: pager
    readonly property real rowPitch: Math.min(200, (Theme.h - Theme.wheelRoom - 230) / 3)

    title: "Kovra Plus"

    Benefits { id: benefits }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 144
        text: "Twelve benefits that come with your keys"
        color: Theme.muted
        font.pixelSize: Theme.medium
    }
    Item {
        id: icons
        objectName: "_pages"
        y: 186

        Repeater {
            model: benefits.all
            Tile {
                objectName: modelData.name
                x: Math.floor(index / 6) * Theme.w + Theme.margin + index % 2 * 222
                y: Math.floor(index % 6 / 2) * pager.rowPitch
                width: 210
                height: pager.rowPitch - 12

                Medallion { id: disc; x: (210 - size) / 2; y: (parent.height - size - 32) / 2; size: parent.height * 0.48; icon: modelData.icon }
                Heading { x: (210 - width) / 2; y: disc.y + disc.size + 8; text: modelData.title; font.pixelSize: 20 }
            }
        }
    }
    Dots { strip: icons; count: 2; y: icons.y + 3 * pager.rowPitch + 4 }
}
