import QtQuick
import Theme

// Follows the last box, and hides its answer as each box hides the one before.
Rectangle {
    width: Theme.w
    height: Theme.h
    color: Theme.paper

    Rule {}
}
