import QtQuick

// Shows which page of a strip is on screen: as dots, or as a number where they are many.
Rectangle {
    id: dots
    required property Item strip
    property int count: strip.children.length
    readonly property int current: Math.max(0, Math.min(count - 1, Math.round(-strip.x / Theme.w)))
    readonly property bool few: count <= 8

    x: (Theme.w - width) / 2
    width: (few ? row.width : number.width) + 24
    height: 26
    radius: 13
    color: Theme.deepTeal
    visible: count > 1
    enabled: false

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Repeater {
            model: dots.few ? dots.count : 0
            Rectangle { width: 8; height: 8; radius: 4; color: index === dots.current ? Theme.gold : "#5f8a8b" }
        }
    }
    Label {
        id: number
        anchors.centerIn: parent
        visible: !dots.few
        text: (dots.current + 1) + " / " + dots.count
        color: Theme.paper
        font.pixelSize: Theme.small
    }
}
