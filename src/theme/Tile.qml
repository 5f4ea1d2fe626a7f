import QtQuick

// A card that can be tapped.
Card {
    property bool pressed

    color: pressed ? Theme.paleTeal : Theme.card
}
