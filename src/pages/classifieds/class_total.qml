import QtQuick
import Theme

Item {
    width: 180
    height: 30

    Label { objectName: "_total"; x: 80; width: 82; maximumLineCount: 1; horizontalAlignment: Text.AlignRight; color: Theme.bronze; font { pixelSize: 20; bold: true } }
}
