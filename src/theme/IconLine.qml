import QtQuick

// A line of text behind a small icon. Given more `lines`, it wraps and grows.
Item {
    id: row
    property alias icon: glyph.text
    property alias name: label.objectName
    property alias text: label.text
    property alias lines: label.maximumLineCount
    property int size: Theme.medium
    readonly property real lineHeight: label.height / Math.max(1, label.lineCount)

    height: size + 6 + label.height - lineHeight

    Icon { id: glyph; size: row.size + 3; color: Theme.bronze }
    Label { id: label; x: row.size + 11; y: Math.round((glyph.height - row.lineHeight) / 2); width: row.width - x; maximumLineCount: 1; wrapMode: Text.WrapAnywhere; color: Theme.teal; font.pixelSize: row.size }
}
