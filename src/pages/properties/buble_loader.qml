import QtQuick
import Theme

Tile {
    width: 130
    height: 130

    Medallion { x: 41; y: 14; size: 48; icon: "place" }
    Label {
        objectName: "txt"
        enabled: false
        x: 8
        y: 66
        width: 114
        height: 58
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.deepTeal
        font { pixelSize: Theme.medium; bold: true }
    }
}
