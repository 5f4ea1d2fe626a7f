import QtQuick
import Theme

Sheet {
    title: "Questions and answers"

    Viewport {
        Item { objectName: "menuContainer"; y: Theme.contentTop }
    }
    Notice {}
}
