import QtQuick
import QtQuick.Controls.Basic

// An alert, or with `items` a single-choice list.
DialogFrame {
    id: dialog
    required property string title
    required property string message
    required property var buttons
    required property var items
    property int pickedItem: -1
    property int pressedButton: -1

    z: 1 // above any spinner

    Column {
        id: column
        width: 344
        spacing: 12

        Label {
            width: column.width
            text: dialog.title
            textFormat: Text.PlainText
            font { pixelSize: 24; bold: true }
            color: accentColor
        }
        Label {
            width: column.width
            text: dialog.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.2
            bottomPadding: 6
        }
        Column {
            Repeater {
                model: dialog.items
                RadioDelegate {
                    width: column.width
                    height: 64
                    text: modelData
                    focusPolicy: Qt.NoFocus
                    onClicked: dialog.pickedItem = index
                }
            }
        }
        Row {
            spacing: 12
            Repeater {
                model: dialog.buttons
                Button {
                    id: button
                    width: (column.width + 12) / dialog.buttons.length - 12
                    height: 64
                    text: modelData
                    font.bold: true
                    focusPolicy: Qt.NoFocus
                    palette.buttonText: index === 0 ? "white" : accentColor
                    background: Rectangle {
                        radius: 12
                        color: index === 0 ? accentColor : "#eeeeee"
                        opacity: button.down ? 0.8 : 1
                    }
                    onClicked: dialog.pressedButton = index
                }
            }
        }
    }
}
