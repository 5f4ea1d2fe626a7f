import QtQuick
import Theme

Rectangle {
    width: Theme.w
    height: Theme.h
    color: Theme.night

    // Stands in for a picture that has not come.
    Icon {
        anchors.centerIn: parent
        visible: !notice.visible && pictures.children[dots.current]?.empty === true
        size: 72
        text: "image"
        color: Theme.teal
    }
    Item { id: pictures; objectName: "_loader" }
    Dots { id: dots; strip: pictures; y: Theme.h - 56 }
    Notice { id: notice; color: Theme.mist; text: "The pictures could not be loaded just now." }
    IconButton { objectName: "back_btn"; x: Theme.w - 76; y: 12; icon: "close" }
}
