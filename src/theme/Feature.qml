import QtQuick

// An icon beside a heading and a line or two.
Item {
    id: feature
    property alias icon: disc.icon
    property alias heading: heading.text
    property alias text: detail.text
    property real rightMargin: 0

    x: Theme.margin
    width: Theme.contentWidth
    height: Math.max(disc.height, detail.y + detail.height)

    Medallion { id: disc }
    Heading { id: heading; x: 74; font.pixelSize: Theme.subtitle }
    Label {
        id: detail
        x: 74
        y: 31
        width: feature.width - x - feature.rightMargin
        color: Theme.muted
        lineHeight: 1.25
        font.pixelSize: Theme.medium
    }
}
