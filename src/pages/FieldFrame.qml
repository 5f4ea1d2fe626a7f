import QtQuick
import Theme

// The box and the label around a native field, whose rectangle is `field`.
Card {
    required property rect field
    required property string label

    x: field.x - 12
    y: field.y - 20
    width: field.width + 24
    height: field.height + 23
    radius: 10

    FieldLabel { text: label }
}
