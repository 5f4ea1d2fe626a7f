import QtQuick
import Theme

Item {
    Icon { x: -22; y: -38; size: 36; text: "image"; color: Theme.mist }
}
