import QtQuick
import Theme

Rectangle {
    width: Theme.w
    height: Theme.h
    color: Theme.night

    BackButton { objectName: "_back"; y: 10 }
    Title { y: 0; height: Theme.headerHeight; text: "Follow Kovra"; color: Theme.paper }
    Rectangle { objectName: "_viewport"; y: Theme.headerHeight; width: Theme.w; height: Theme.h - y; color: Theme.paper }
}
