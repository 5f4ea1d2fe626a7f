import QtQuick

// A wide button that leads somewhere.
Tile {
    id: row
    property alias icon: feature.icon
    property alias heading: feature.heading
    property alias text: feature.text

    x: Theme.margin
    width: Theme.contentWidth
    height: 92

    Feature { id: feature; x: 18; y: 18; width: row.width - x; rightMargin: 44 }
    Icon { x: row.width - 42; y: 32; text: "chevron_right"; color: Theme.bronze }
}
