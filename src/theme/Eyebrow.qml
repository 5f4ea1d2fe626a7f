import QtQuick

// A small line in capitals above or below something larger.
Label {
    color: Theme.bronze
    font { pixelSize: 13; bold: true; letterSpacing: 1.6; capitalization: Font.AllUppercase }
}
