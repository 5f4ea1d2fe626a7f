import QtQuick
import Theme

Sheet {
    Title { objectName: "_date"; font.pixelSize: Theme.subtitle }
    BackButton { objectName: "_back" }
    IconButton { objectName: "_back2"; x: Theme.w - 76; y: Theme.headerHeight; icon: "list" }

    Item { objectName: "msk"; height: Theme.h - Theme.contentTop - Theme.wheelRoom }
    Viewport {
        objectName: "_body"

        Item {
            y: Theme.contentTop

            Item {
                objectName: "_bd"
                width: Theme.w
                height: story.y + story.height

                Item { id: picture; objectName: "_img"; x: (Theme.w - childrenRect.width) / 2; height: childrenRect.height }
                Heading { id: heading; objectName: "_header"; x: Theme.margin; y: picture.height + 20; width: Theme.contentWidth }
                Paragraph { id: story; objectName: "_cnts"; y: heading.y + heading.height + 10; height: implicitHeight + 10 }
            }
        }
    }
}
