import QtQuick

// A row of numbers, each given as [value, caption].
Rectangle {
    id: band
    required property var figures

    x: Theme.margin
    width: Theme.contentWidth
    height: 104
    radius: 14
    color: Theme.deepTeal

    Repeater {
        model: band.figures
        Column {
            x: index * width
            y: 25
            spacing: 8
            width: band.width / band.figures.length
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[0]; color: Theme.gold; font.pixelSize: 32 }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[1]; color: Theme.paper; font.pixelSize: Theme.small }
        }
    }
}
