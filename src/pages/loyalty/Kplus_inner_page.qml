import QtQuick
import Theme

Sheet {
    id: inner
    property int stateNumber: 1
    readonly property var benefit: benefits.all[stateNumber - 1]
    readonly property real spare: Math.max(0, Math.min(260, Theme.h - 800))

    title: benefit.title

    Benefits { id: benefits }
    BackButton { objectName: "_back" }
    IconButton { objectName: "_back2"; x: Theme.w - 76; y: Theme.headerHeight; icon: "apps" }

    Rectangle {
        id: banner
        x: Theme.margin
        y: 156
        width: Theme.contentWidth
        height: 184 + inner.spare * 0.7
        radius: 14
        color: Theme.deepTeal

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10 + inner.spare / 20
            Medallion { x: (banner.width - size) / 2; size: 76 + inner.spare / 4; color: Theme.teal; icon: inner.benefit.icon }
            Heading { x: (banner.width - width) / 2; text: inner.benefit.offer; color: Theme.paper }
            Eyebrow { x: (banner.width - width) / 2; text: "For Kovra Plus members"; color: Theme.gold }
        }
    }
    Column {
        y: banner.y + banner.height + 20
        spacing: 10 + inner.spare / 30

        Paragraph { text: inner.benefit.text; bottomPadding: 4 }
        Repeater {
            model: 3
            IconLine { x: Theme.margin; width: Theme.contentWidth; size: Theme.body; icon: "check"; text: inner.benefit.points[index] }
        }
    }
    Button { objectName: "gotocon"; x: Theme.margin; y: 552 + inner.spare; icon: "mail"; text: "Enquire" }
    Button { objectName: "_call"; x: 248; y: 552 + inner.spare; primary: false; icon: "call"; text: "Call us" }
}
