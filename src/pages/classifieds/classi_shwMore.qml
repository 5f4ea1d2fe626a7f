import QtQuick
import Theme

Sheet {
    id: detail
    // What a long e-mail address adds to the card, and takes from the text beneath.
    readonly property real extra: mail.height - phone.height

    Title { objectName: "_date"; font.pixelSize: Theme.subtitle }
    BackButton { objectName: "_back" }
    Card {
        x: Theme.margin
        y: 156
        width: Theme.contentWidth
        height: 122 + detail.extra

        Eyebrow { x: 20; y: 18; text: "Get in touch with your neighbour" }
        IconLine { id: phone; x: 20; y: 46; width: 392; size: Theme.body; icon: "call"; name: "_phone" }
        IconLine { id: mail; x: 20; y: 80; width: 392; size: Theme.body; lines: 10; icon: "mail"; name: "_mail" }
    }

    Item { objectName: "msk"; height: Theme.h - 302 - Theme.wheelRoom }
    Viewport {
        objectName: "_body"
        y: 288 + detail.extra

        Item {
            y: 302 + detail.extra

            Item {
                objectName: "_bd"
                width: Theme.w
                height: description.y + description.height + detail.extra

                Heading { id: heading; objectName: "_header"; x: Theme.margin; width: Theme.contentWidth }
                Paragraph { id: description; objectName: "_cnts"; y: heading.height + 10 }
            }
        }
    }
}
