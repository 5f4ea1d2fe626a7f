import QtQuick

// A round button within a square that a finger can hit.
Rectangle {
    id: button
    property bool pressed
    property alias icon: disc.icon

    width: 64
    height: 64
    color: "transparent"

    Medallion {
        id: disc
        anchors.centerIn: parent
        size: 46
        color: button.pressed ? Theme.mist : Theme.paleTeal
        iconColor: Theme.deepTeal
    }
}
