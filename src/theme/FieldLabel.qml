import QtQuick

Label { x: 12; y: 5; color: Theme.bronze; font { pixelSize: 13; bold: true } }
