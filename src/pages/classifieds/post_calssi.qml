import QtQuick
import Theme

Sheet {
    title: "Post an ad"

    Skyline { tallest: Math.min(330, Theme.h - 700) }
    BackButton { objectName: "_back" }
    Paragraph {
        y: 156
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        font.pixelSize: Theme.medium
        text: "Your phone and e-mail will show with your ad."
    }
    Chooser { x: 219; y: 351.35; width: 199 }
    Button { objectName: "_post"; x: 59; y: 620; width: 174; icon: "send"; text: "Post" }
    Button { objectName: "_cancel"; x: 244; y: 620; width: 174; primary: false; text: "Cancel" }
}
