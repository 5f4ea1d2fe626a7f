import QtQuick
import Theme

Rectangle {
    readonly property color accent: Theme.teal

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 0.6; color: Theme.deepTeal }
        GradientStop { position: 1; color: Theme.teal }
    }

    Skyline { tallest: 290; color: "#59082629"; lightColor: "#4dcfa95f" }
}
