import QtQuick
import Theme

Sheet {
    title: "Ask about Kovra Plus"

    Skyline {}
    Button { objectName: "_send"; x: 26; y: 524; width: 204; icon: "send"; text: "Send" }
    Button { objectName: "_cancel"; x: 242; y: 524; width: 204; primary: false; text: "Cancel" }
}
