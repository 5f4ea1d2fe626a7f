import QtQuick
import Theme

Sheet {
    Title {
        objectName: "tx"
        property int stateNumber: 1

        text: ["Our properties", "Compounds", "Buildings"][stateNumber - 1]

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            visible: parent.stateNumber > 1 && menu.x < -Theme.w / 2 && !notice.visible
            text: "Tap a property for directions"
            color: Theme.muted
            font.pixelSize: Theme.medium
        }
    }
    Column {
        id: menu
        objectName: "_kvpro"
        y: Theme.contentTop
        spacing: 12

        Illustration { name: "villas"; height: Math.min(300, Theme.h - 644) }
        MenuRow { objectName: "_comp"; icon: "holiday_village"; heading: "Compounds"; text: "Villas around shared gardens" }
        MenuRow { objectName: "_buildings"; icon: "apartment"; heading: "Buildings"; text: "Apartments across the city" }
        MenuRow { objectName: "_ourPro"; icon: "location_city"; heading: "The Kovra Towers"; text: "Our landmark on the harbour" }
    }
    Notice { id: notice }
}
