import QtQuick
import Theme

Sheet {
    Rectangle { y: Theme.headerHeight; width: Theme.w; height: Theme.h - y; color: Theme.deepTeal }
    Item { id: posters; objectName: "_pages"; y: Theme.headerHeight; visible: !notice.visible }
    Dots { strip: posters; y: Theme.headerHeight + 14; opacity: notice.visible ? 0 : 1; color: Theme.night }
    Notice { id: notice; color: Theme.mist; text: "There are no announcements to show just now." }
}
