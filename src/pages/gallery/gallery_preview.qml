import QtQuick
import Theme

Rectangle {
    width: Theme.w
    height: Theme.h
    color: Theme.night

    Item { id: pictures; objectName: "_loader" }
    Dots { strip: pictures; y: Theme.h - 56 }
    Notice { color: Theme.mist; text: "The pictures could not be loaded just now." }
    IconButton { objectName: "back_btn"; x: Theme.w - 76; y: 12; icon: "close" }
}
