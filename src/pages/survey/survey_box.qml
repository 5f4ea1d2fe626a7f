import QtQuick
import Theme

FullScreen {
    id: box
    property int number
    property int total: 1

    Eyebrow { x: Theme.margin; y: 152; text: "Question " + box.number + " of " + box.total }
    Rectangle {
        x: 216
        y: 158
        width: 240
        height: 4
        radius: 2
        color: Theme.line

        Rectangle { width: 240 * box.number / box.total; height: 4; radius: 2; color: Theme.gold }
    }
    Heading {
        objectName: "Q1"
        x: Theme.margin
        y: 176
        width: Theme.contentWidth
        height: 82
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 15
        font.pixelSize: 25
    }
    AnswerSelector { objectName: "answrs"; x: Theme.margin; y: 264 }
    Item {
        objectName: "_next"
        x: 248
        y: 556

        // Fades as one piece, so that its text stays legible. The layer is drawn by a sibling of the button,
        // which must lie inside `_next` for a tap on it to count.
        Button { icon: "arrow_forward"; text: "Next"; layer.enabled: parent.opacity < 1 }
    }
}
