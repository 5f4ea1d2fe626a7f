import QtQuick
import Theme

Item {
    width: Theme.w
    height: 716

    Item {
        objectName: "_loader"
        width: Theme.w
        height: 716

        Icon { x: (Theme.w - size) / 2; y: 230; size: 72; text: "campaign"; color: Theme.teal }
    }
}
