import QtQuick
import Theme

// Opaque, because it hides the answer of the box before it. Its own last 32 px are always covered.
Item {
    Rectangle { width: Theme.w; height: 75 + (answer.visible ? answer.height + 22 : 0); color: Theme.paleTeal }
    Rectangle {
        objectName: "buttonBack"
        property bool pressed

        width: Theme.w
        height: 43
        color: pressed ? Theme.paleGold : Theme.card

        Rule {}
    }
    Item {
        enabled: false

        Label { objectName: "number_txt"; x: 20; width: 30; height: 43; verticalAlignment: Text.AlignVCenter; color: Theme.bronze; font.bold: true }
        Label { objectName: "q_txt"; x: 50; width: 414; height: 43; verticalAlignment: Text.AlignVCenter; color: Theme.deepTeal; font { pixelSize: 17; bold: true } }
    }
    Paragraph { id: answer; objectName: "ans_txt"; visible: false; x: 50; y: 56; width: 406; font.pixelSize: Theme.medium }
}
