import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia

Rectangle {
    id: finder
    width: stageSize.width
    height: stageSize.height
    color: "black"

    MouseArea { anchors.fill: parent }
    VideoOutput { objectName: "video"; width: finder.width; height: finder.height - 140 }
    Button {
        objectName: "cancel"
        x: 24
        y: finder.height - 102
        width: 128
        height: 64
        text: "Cancel"
        font { family: "Arial"; pixelSize: 20 }
        palette.buttonText: "white"
        background: null
    }
    Button {
        id: shutter
        objectName: "shutter"
        x: (finder.width - width) / 2
        y: finder.height - 112
        width: 84
        height: 84
        background: Rectangle {
            radius: 42
            color: shutter.enabled && !shutter.down ? "white" : "#777777"
            border { color: "#bbbbbb"; width: 6 }
        }
    }
}
