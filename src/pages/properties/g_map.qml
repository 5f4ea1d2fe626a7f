import QtQuick
import Theme

Sheet {
    title: "Directions"

    BackButton { objectName: "_back" }
    Rectangle { objectName: "_viewport"; y: Theme.contentTop; width: Theme.w; height: Theme.h - y; color: Theme.paleTeal }
    Notice { text: "The directions could not be loaded just now." }
}
