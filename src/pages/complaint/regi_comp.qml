import QtQuick
import Theme

Sheet {
    title: "Make a complaint"

    Skyline {}
    Label {
        objectName: "img_status"
        x: 75
        y: 524
        width: 326
        height: 24
        horizontalAlignment: Text.AlignHCenter
        color: Theme.teal
        fontSizeMode: Text.Fit
        minimumPixelSize: 11
        font { pixelSize: Theme.medium; bold: true }
    }
    Button { objectName: "_pic1"; x: 75; y: 552; width: 157; primary: false; icon: "photo_camera"; text: "Photo" }
    Button { objectName: "_send"; x: 244; y: 552; width: 157; icon: "send"; text: "Send" }
}
