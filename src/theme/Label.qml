import QtQuick

// All text is plain: left to guess, Qt would take markup in a stranger's ad for rich text and fetch its pictures.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    color: Theme.ink
    font { family: Theme.sans; pixelSize: Theme.body }
}
