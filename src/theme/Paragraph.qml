import QtQuick

Label {
    x: Theme.margin
    width: Theme.contentWidth
    elide: Text.ElideNone
    lineHeight: 1.35
}
