import QtQuick

// Shows a choice, in `_selected`, and stands for the list that changes it.
Tile {
    id: chooser
    objectName: "_cate"
    height: 51
    radius: 10

    FieldLabel { text: "Category" }
    Label { id: choice; objectName: "_selected"; x: 12; y: 23; width: chooser.width - 42; maximumLineCount: 1 }
    Label { x: 12; y: 23; visible: choice.text === ""; text: "Choose…"; color: Theme.muted }
    Icon { x: chooser.width - 34; y: 14; size: 26; text: "expand_more" }
}
