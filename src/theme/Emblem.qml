import QtQuick

// Kovra's mark: three towers in a ring.
Rectangle {
    id: emblem
    property real size: 40

    width: size
    height: size
    radius: size / 2
    color: "transparent"
    border { color: Theme.gold; width: Math.max(1.5, size / 48) }

    Repeater {
        model: [0.3, 0.52, 0.4]
        Rectangle {
            x: emblem.size * (0.285 + 0.155 * index)
            y: emblem.size * 0.74 - height
            width: emblem.size * 0.12
            height: emblem.size * modelData
            antialiasing: true
            color: index === 1 ? Theme.paleGold : Theme.gold
        }
    }
}
