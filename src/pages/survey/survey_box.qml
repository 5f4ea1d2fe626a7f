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
    Button {
        objectName: "_next"
        x: 248
        y: 556
        icon: "arrow_forward"
        text: "Next"
        layer.enabled: opacity < 1 // fades as one piece, so that its text stays legible
    }
}
