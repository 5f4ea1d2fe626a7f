import QtQuick
import Theme

Sheet {
    title: "Customer survey"

    Skyline {}
    Item { objectName: "mycontainer" }
    Notice { text: "There is no survey to take just now." }
}
