import QtQuick

// One line of text behind a small icon.
Item {
    id: row
    property alias icon: glyph.text
    property alias name: label.objectName
    property alias text: label.text
    property int size: Theme.medium

    height: size + 6

    Icon { id: glyph; size: row.size + 3; color: Theme.bronze }
    Label { id: label; anchors.verticalCenter: glyph.verticalCenter; x: row.size + 11; width: row.width - x; maximumLineCount: 1; wrapMode: Text.WrapAnywhere; color: Theme.teal; font.pixelSize: row.size }
}
