import QtQuick
import QtQuick.Controls.Basic

// One line of text. In a tall rectangle that line wraps, so that all of it can be read.
TextField {
    id: field
    required property int returnKey
    required property bool digitsOnly
    readonly property bool tall: height > 48

    font { family: "Arial"; pixelSize: 18 }
    color: "#333333"
    selectionColor: accentColor
    selectedTextColor: "white"
    padding: 0
    leftPadding: 0
    topPadding: tall ? 4 : 0
    clip: tall
    wrapMode: tall ? TextInput.Wrap : TextInput.NoWrap
    verticalAlignment: tall ? TextInput.AlignTop : TextInput.AlignVCenter
    EnterKey.type: returnKey
    background: Item {
        Rectangle { y: field.height - 2; width: field.width; height: 2; color: accentColor; visible: field.activeFocus }
    }
}
