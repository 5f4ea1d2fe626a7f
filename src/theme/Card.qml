import QtQuick

Rectangle {
    radius: 14
    color: Theme.card
    border { color: Theme.line; width: 1 }
}
