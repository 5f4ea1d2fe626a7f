import QtQuick

// The tall content `_page` of a scrolled page: a column that starts below the title and ends clear of the wheel.
Viewport {
    default property alias passages: column.data

    Item {
        objectName: "_page"
        width: Theme.w
        height: column.y + column.height + Theme.wheelRoom + 12

        Column { id: column; y: Theme.contentTop; spacing: 22 }
    }
}
