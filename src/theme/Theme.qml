pragma Singleton
import QtQuick

QtObject {
    readonly property real w: stageSize.width
    readonly property real h: stageSize.height
    readonly property real headerHeight: 84
    readonly property real contentTop: 148 // below a page's title
    readonly property real wheelRoom: 180 // what the parked wheel takes of the bottom
    readonly property real margin: 24
    readonly property real contentWidth: w - 2 * margin

    readonly property color night: "#082629"
    readonly property color deepTeal: "#0d393d"
    readonly property color teal: "#14545a"
    readonly property color mist: "#bfd6d4"
    readonly property color paleTeal: "#e3eeeb"
    readonly property color gold: "#cfa95f"
    readonly property color paleGold: "#ecd9ab"
    readonly property color bronze: "#7d5d1c" // gold that can be read on paper
    readonly property color paper: "#f7f4ec"
    readonly property color card: "#ffffff"
    readonly property color line: "#ddd5c1"
    readonly property color ink: "#1c2b2d"
    readonly property color muted: "#526365"

    readonly property string sans: "Lato"
    readonly property string serif: "EB Garamond 08"
    readonly property int small: 14
    readonly property int medium: 16
    readonly property int body: 18
    readonly property int subtitle: 22
    readonly property int title: 28
}
