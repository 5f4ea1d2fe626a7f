import QtQuick

Heading {
    x: 76
    y: Theme.headerHeight
    width: Theme.w - 2 * x
    height: Theme.contentTop - y
    maximumLineCount: 1
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
