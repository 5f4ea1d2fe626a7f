import QtQuick
import QtQuick.Controls.Basic

// A light pane in the middle of the dimmed screen.
Rectangle {
    default property alias content: pane.contentData
    property alias paneWidth: pane.width

    width: stageSize.width
    height: stageSize.height
    color: "#73000000"

    MouseArea { anchors.fill: parent }
    Pane {
        id: pane
        anchors.centerIn: parent
        width: 400
        padding: 28
        font { family: "Arial"; pixelSize: 19 }
        palette { windowText: "#333333"; text: accentColor; dark: accentColor; light: "#eeeeee"; midlight: "#e4e4e4" }
        background: Rectangle { color: "white"; radius: 16 }
    }
}
