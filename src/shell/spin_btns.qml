import QtQuick
import Theme

// The origins of both parts are the centre of the wheel.
Item {
    Item {
        id: disc
        objectName: "sp"

        component Ring: Rectangle { x: -radius; y: -radius; width: 2 * radius; height: 2 * radius }

        Ring { radius: 256; color: "#0d082629" }
        Ring { radius: 252; color: "#14082629" }
        Ring { radius: 248; color: Theme.card; border { color: Theme.gold; width: 3 } }
        Ring { radius: 122; color: Theme.deepTeal }
        Repeater {
            model: 60
            Item {
                rotation: index * 6 - 4
                Rectangle { x: -0.75; y: -117; width: 1.5; height: index % 6 === 0 ? 12 : 6; color: Theme.gold; antialiasing: true }
            }
        }

        Repeater {
            model: [
                ["_pro", "apartment", "Properties"],
                ["_about", "info", "About us"],
                ["_kovraPlus", "stars", "Kovra Plus"],
                ["_gallery", "photo_library", "Gallery"],
                ["_contact", "call", "Contact"],
                ["_news", "article", "News"],
                ["_survey", "poll", "Survey"],
                ["grievance", "feedback", "Complaints"],
                ["kv_announcements", "campaign", "Announcements"],
                ["kv_calssified", "storefront", "Classifieds"]
            ]
            // Entries ride the disc but stay upright. A dot marks the place of the one whose page is open.
            Item {
                readonly property real angle: (index * 36 - 40) * Math.PI / 180
                x: 184 * Math.sin(angle)
                y: -184 * Math.cos(angle)
                rotation: -disc.rotation

                Ring { radius: 5; color: Theme.gold; visible: !entry.visible }
                WheelEntry { id: entry; x: -56; y: -56; objectName: modelData[0]; icon: modelData[1]; text: modelData[2] }
            }
        }
    }

    Item {
        objectName: "rt"

        Item {
            x: -6
            y: 2
            enabled: false // a finger on the hub turns the disc
            Icon { x: -17; y: -52; size: 34; text: "360"; color: Theme.gold }
            Eyebrow { x: -width / 2; y: -10; text: "Turn to explore"; color: Theme.paleGold }
        }
        Rectangle {
            objectName: "_faq"
            property bool pressed

            x: -238
            y: -240
            width: 72
            height: 72
            radius: 36
            color: pressed ? Theme.paleGold : Theme.gold

            Icon { x: 22; y: 11; text: "help"; color: Theme.night }
            Label { x: (72 - width) / 2; y: 41; text: "FAQ"; color: Theme.night; font { pixelSize: 14; bold: true } }
        }
    }
}
