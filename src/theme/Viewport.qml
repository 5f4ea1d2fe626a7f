import QtQuick

// Shows its children only from its own y downwards. They keep the coordinates of its parent, and it takes
// the touches that fall between them.
Rectangle {
    id: viewport
    default property alias content: origin.data

    y: Theme.contentTop
    width: Theme.w
    height: Theme.h - y
    color: "transparent"
    clip: true

    Item { id: origin; y: -viewport.y }
}
