import QtQuick
import Theme

Rectangle {
    id: backdrop
    readonly property color accent: Theme.teal

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 0.6; color: Theme.deepTeal }
        GradientStop { position: 1; color: Theme.teal }
    }

    // A skyline along the bottom; each tower is [x, width, height].
    Repeater {
        model: [[0, 44, 190], [48, 56, 270], [108, 40, 215], [152, 62, 160], [218, 46, 240], [268, 60, 185], [332, 50, 290], [386, 44, 205], [434, 46, 250]]
        Rectangle {
            x: modelData[0]
            y: backdrop.height - height
            width: modelData[1]
            height: modelData[2]
            color: "#59082629"

            Repeater {
                model: 4
                Rectangle { x: 9 + (index * 2 + parent.x) % 3 * 11; y: 18 + index * 34; width: 4; height: 8; color: "#4dcfa95f" }
            }
        }
    }
}
