import QtQuick
import Theme

Sheet {
    title: "Contact us"

    Skyline {}
    // The three groups slide in and out of sight beneath the title.
    Viewport {
        y: 165

        Item {
            objectName: "btn"
            y: 168.6

            MenuRow { objectName: "_call"; icon: "call"; heading: "Call us"; text: "Someone answers at any hour" }
            MenuRow { objectName: "_email"; y: 104; icon: "mail"; heading: "Write to us"; text: "We reply within a working day" }
        }
        Item {
            objectName: "_social"
            y: 437.65

            Eyebrow { x: (Theme.w - width) / 2; y: -22; text: "Follow Kovra" }
            Repeater {
                model: [["fb", "thumb_up", "Facebook"], ["tw", "tag", "Twitter"], ["insta", "photo_camera", "Instagram"], ["ytube", "smart_display", "YouTube"]]
                Tile {
                    objectName: modelData[0]
                    x: Theme.margin + index * 111
                    y: 10
                    width: 99
                    height: 108

                    Medallion { x: 24; y: 16; size: 51; icon: modelData[1]; color: Theme.paleTeal; iconColor: Theme.teal }
                    Label { x: (99 - width) / 2; y: 76; text: modelData[2]; color: Theme.deepTeal; font { pixelSize: 15; bold: true } }
                }
            }
            Label {
                x: (Theme.w - width) / 2
                y: 142
                text: "1 Harbour Walk · Monday to Saturday, 8 am to 6 pm"
                color: Theme.muted
                font.pixelSize: 15
            }
        }
        Item {
            objectName: "_email_frm"
            y: -224.9

            Label { x: (Theme.w - width) / 2; y: -16; text: "We reply within a working day."; color: Theme.muted; font.pixelSize: Theme.medium }
            Label { objectName: "_st"; x: Theme.margin; y: 380; color: Theme.muted; font.pixelSize: Theme.small }
            Chooser { x: 236; y: 130; width: 207 }
            Button { objectName: "_send"; x: 23; y: 312; width: 204; icon: "send"; text: "Send" }
            Button { objectName: "_cancel"; x: 239; y: 312; width: 204; primary: false; text: "Cancel" }
        }
    }
}
