import QtQuick
import Theme

Sheet {
    Title { objectName: "_date"; font.pixelSize: Theme.subtitle }
    BackButton { objectName: "_back" }
    Card {
        x: Theme.margin
        y: 156
        width: Theme.contentWidth
        height: 122

        Eyebrow { x: 20; y: 18; text: "Get in touch with your neighbour" }
        IconLine { x: 20; y: 46; width: 392; size: Theme.body; icon: "call"; name: "_phone" }
        IconLine { x: 20; y: 80; width: 392; size: Theme.body; icon: "mail"; name: "_mail" }
    }

    Item { objectName: "msk"; height: Theme.h - 302 - Theme.wheelRoom }
    Viewport {
        objectName: "_body"
        y: 288

        Item {
            y: 302

            Item {
                objectName: "_bd"
                width: Theme.w
                height: description.y + description.height

                Heading { id: heading; objectName: "_header"; x: Theme.margin; width: Theme.contentWidth }
                Paragraph { id: description; objectName: "_cnts"; y: heading.height + 10 }
            }
        }
    }
}
