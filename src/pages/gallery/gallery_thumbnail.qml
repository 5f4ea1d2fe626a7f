import QtQuick
import Theme

// Fills its cell, and takes its taps, whatever the shape of the picture.
Rectangle {
    id: cell
    color: Theme.deepTeal

    Item { objectName: "holder"; x: Math.round((cell.width - childrenRect.width) / 2) }
}
