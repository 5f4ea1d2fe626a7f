import QtQuick
import Theme

FullScreen {
    Masker {
        Item {
            objectName: "mainContainer"
            x: -13 // evens out the margins beside the three columns

            Item { objectName: "thumbcontainer" }
        }
    }
}
