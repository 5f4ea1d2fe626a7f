import QtQuick
import Theme

// The hit area over a row.
Rectangle {
    property bool pressed

    width: Theme.w
    height: 131
    color: pressed ? "#1414545a" : "transparent"
}
