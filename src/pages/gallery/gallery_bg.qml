import QtQuick
import Theme

FullScreen {
    readonly property bool empty: holder.childrenRect.width === 0

    Item {
        id: holder
        objectName: "holder"
        x: Math.round((Theme.w - childrenRect.width) / 2)
        y: Math.round((Theme.h - childrenRect.height) / 2)
    }
}
