import QtQuick
import Theme

Sheet {
    Skyline {}
    Item {
        objectName: "_page"

        Title { text: "Classifieds" }
        Repeater {
            model: [
                ["a_btn", "directions_car", "Vehicles", "Cars, bikes, boats"],
                ["b_btn", "chair", "Items", "For home and garden"],
                ["c_btn", "handyman", "Services", "Lessons and help"],
                ["d_btn", "category", "Others", "Lost, found, wanted"]
            ]
            // Each lies under its count label: the labels' grid is 192 by 178 and ends at the screen's centre line.
            Tile {
                objectName: modelData[0]
                x: 54 + index % 2 * 192
                y: Theme.h / 2 - 240 + Math.floor(index / 2) * 178
                width: 180
                height: 166

                Medallion { x: 18; y: 18; icon: modelData[1] }
                Heading { x: 18; y: 92; text: modelData[2]; font.pixelSize: 26 }
                Label { x: 18; y: 128; text: modelData[3]; color: Theme.muted; font.pixelSize: 15 }
            }
        }
        Paragraph {
            x: 54
            y: Theme.h / 2 + 130
            width: 372
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            font.pixelSize: Theme.medium
            text: "Buy, sell and lend a hand among neighbours.\nOpen a category to read its ads or post your own."
        }
        Item { objectName: "totalConatiner"; enabled: false }
    }
}
