import QtQuick

// The mask of a list that scrolls beneath a page's title.
Viewport { objectName: "masker"; height: Theme.h + 20 }
