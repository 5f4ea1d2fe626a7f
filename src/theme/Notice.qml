import QtQuick

// The quiet line that stands in for content that did not come.
Label {
    objectName: "notice"
    visible: false
    enabled: false
    x: Theme.margin
    y: Theme.h * 0.42
    width: Theme.contentWidth
    horizontalAlignment: Text.AlignHCenter
    color: Theme.muted
    text: "Nothing to show just now. Please try again later."
}
