import QtQuick
import Theme

FullScreen {
    Rectangle { width: Theme.w; height: Theme.h; color: Theme.paper }
    Column {
        objectName: "owned"
        y: Theme.contentTop
        spacing: 12

        MenuRow { objectName: "_comp"; icon: "holiday_village"; heading: "Compounds"; text: "Owned and managed by Kovra" }
        MenuRow { objectName: "_buildings"; icon: "apartment"; heading: "Buildings"; text: "Owned and managed by Kovra" }
    }
    Notice {}
}
