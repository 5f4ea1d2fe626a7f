import QtQuick
import Theme

FullScreen {
    Paragraph {
        y: 152
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        font.pixelSize: Theme.medium
        text: "That was the last question.\nTell us who you are, and your answers are ready to go."
    }
    Button { objectName: "_submit"; x: 63; y: 540; width: 348.55; icon: "send"; text: "Submit" }
}
