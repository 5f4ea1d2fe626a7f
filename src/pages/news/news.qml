import QtQuick
import Theme

Sheet {
    Item {
        objectName: "_newsicon"

        Icon { x: 184; y: 102; text: "article"; color: Theme.bronze }
        Title { text: "News"; leftPadding: 42 }
    }
    Masker {
        y: 150

        Item {
            objectName: "maincontainer"

            Item { objectName: "subcontainer"; y: 160 }
        }
    }
    Notice {}
}
