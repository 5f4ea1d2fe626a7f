import QtQuick
import QtQuick.Controls.Basic

DialogFrame {
    id: dialog
    required property string message

    paneWidth: row.width + 56

    Row {
        id: row
        spacing: 20
        BusyIndicator { width: 48; height: 48; padding: 0 }
        Label {
            height: 48
            verticalAlignment: Text.AlignVCenter
            text: dialog.message
            textFormat: Text.PlainText
        }
    }
}
