import QtQuick

// An icon on a disc.
Rectangle {
    property alias icon: glyph.text
    property alias iconColor: glyph.color
    property int size: 56

    width: size
    height: size
    radius: size / 2
    color: Theme.deepTeal

    Icon { id: glyph; anchors.centerIn: parent; size: parent.size * 0.52; color: Theme.gold }
}
