import QtQuick
import Theme

Item {
    id: bar
    property bool pressed

    Rectangle {
        objectName: "bg"
        width: Theme.w
        height: Theme.headerHeight
        color: bar.pressed ? Theme.teal : Theme.night

        Icon { x: 30; y: 27; text: "home"; color: Theme.gold }
        Label { x: 68; y: 31; text: "Home"; color: Theme.paper }
        Rectangle { y: Theme.headerHeight - 2; width: Theme.w; height: 2; color: Theme.gold }
    }
    Item {
        objectName: "logo"
        width: 184
        height: 64

        Emblem { y: 18; size: 40 }
        Wordmark { x: 52; y: 18; height: 42; verticalAlignment: Text.AlignVCenter; size: 24 }
    }
}
