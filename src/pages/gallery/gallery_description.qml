import QtQuick
import Theme

Rectangle {
    id: caption
    height: 33
    color: "#d9082629"

    Label {
        objectName: "txt"
        x: 8
        width: caption.width - 16
        height: 33
        maximumLineCount: 1
        verticalAlignment: Text.AlignVCenter
        color: Theme.paper
        font.pixelSize: Theme.small
    }
}
