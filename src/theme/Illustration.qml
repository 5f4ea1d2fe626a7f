import QtQuick

Image {
    required property string name

    width: Theme.w
    height: 220
    source: Qt.resolvedUrl("art/" + name + ".svg")
    sourceSize.width: 2 * width
    fillMode: Image.PreserveAspectCrop
    verticalAlignment: Image.AlignBottom
    asynchronous: true
}
