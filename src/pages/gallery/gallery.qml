import QtQuick
import Theme

Sheet {
    Item {
        objectName: "MainThubContainer"
        visible: !notice.visible

        Item { objectName: "ThumbContainer"; x: 7; y: 102 }
        // Lets the last row be scrolled clear of the wheel.
        Item { objectName: "gridEnd"; width: Theme.w; height: Theme.wheelRoom - 20 }
    }
    Notice { id: notice }
}
