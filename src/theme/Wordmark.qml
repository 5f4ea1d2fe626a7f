import QtQuick

Heading {
    required property int size

    text: "KOVRA"
    color: Theme.paper
    font { pixelSize: size; letterSpacing: size / 5 }
}
