import QtQuick

Label {
    color: Theme.deepTeal
    font { family: Theme.serif; pixelSize: Theme.title }
}
