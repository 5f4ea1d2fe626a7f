import QtQuick
import Theme

Item {
    id: ad
    property bool pressed

    width: Theme.w
    height: 188

    Card { x: 20; width: 440; height: 188; color: ad.pressed ? Theme.paleTeal : Theme.card }
    Item {
        x: 40
        enabled: false

        Eyebrow { objectName: "_date"; y: 18; width: 400; maximumLineCount: 1 }
        Heading { objectName: "_head"; y: 38; width: 400; maximumLineCount: 1; font.pixelSize: 24 }
        Label { objectName: "_cnts"; y: 74; width: 400; maximumLineCount: 3; lineHeight: 1.25; color: Theme.muted; font.pixelSize: Theme.medium }
        Rule { y: 142; width: 400 }
        IconLine { y: 155; width: 150; size: 15; icon: "call"; name: "_ph" }
        IconLine { x: 156; y: 155; width: 244; size: 15; icon: "mail"; name: "_mai" }
    }
}
