import QtQuick

// A glyph of the icon font, chosen by its name in `text`.
Text {
    property int size: 28

    width: size
    height: size
    textFormat: Text.PlainText
    color: Theme.teal
    font { family: "Material Icons"; pixelSize: size }
}
