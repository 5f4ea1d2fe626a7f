import QtQuick

Item {
    id: canvas
    width: stageSize.width
    height: stageSize.height
    transformOrigin: Item.TopLeft
    scale: Window.width > 0 ? Window.width / width : 1

    Item { objectName: "topLevel" }
    Item {
        // A dialog holds back touches and keys from all that lies beneath it.
        enabled: dialogs.children.length === 0
        Item { objectName: "touchLayer"; width: canvas.width; height: canvas.height }
        Item { objectName: "nativeLayer" }
    }
    Item { id: dialogs; objectName: "dialogLayer" }
    Item { objectName: "toastLayer" }
}
