import QtQuick
import Theme

Sheet {
    Title { objectName: "selected_cate" }
    BackButton { objectName: "_back" }
    Rectangle {
        objectName: "_add"
        property bool pressed

        x: Theme.w - 124
        y: Theme.headerHeight
        width: 124
        height: 64
        color: "transparent"

        Button { y: 10; width: 104; height: 44; radius: 22; icon: "add"; text: "Post" }
    }

    Item { objectName: "msk"; height: Theme.h - 140 }
    Viewport {
        objectName: "cardArea"

        Item {
            y: -44 // the first card lies 200 px down

            Item { objectName: "_proloader" }
        }
    }
    Notice { text: "There are no ads to show just now." }
}
