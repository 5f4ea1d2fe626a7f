import QtQuick

// Towers that stand on the bottom of the screen.
Item {
    id: skyline
    property color color: "#efeadb"
    property color lightColor: Theme.card
    property real tallest: Math.min(330, Theme.h - 660)

    y: Theme.h

    Repeater {
        // [x, width, share of the tallest]
        model: [[0, 44, 0.66], [48, 56, 0.93], [108, 40, 0.74], [152, 62, 0.55], [218, 46, 0.83],
                [268, 60, 0.64], [332, 50, 1], [386, 44, 0.71], [434, 46, 0.86]]
        Rectangle {
            x: modelData[0]
            y: -height
            width: modelData[1]
            height: modelData[2] * skyline.tallest
            color: skyline.color

            Repeater {
                model: 4
                Rectangle { x: 9 + (index * 2 + parent.x) % 3 * 11; y: 18 + index * 34; width: 4; height: 8; color: skyline.lightColor }
            }
        }
    }
}
