import QtQuick
import QtQuick.Controls.Basic

Label {
    required property string message

    x: (stageSize.width - width) / 2
    y: stageSize.height - height - 36
    width: Math.min(implicitWidth, stageSize.width - 48)
    enabled: false // touches go through
    text: message
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font { family: "Arial"; pixelSize: 18 }
    color: "#333333"
    padding: 18
    leftPadding: 24
    rightPadding: 24
    background: Rectangle { color: "white"; radius: 16; border { color: accentColor; width: 2 } }
}
