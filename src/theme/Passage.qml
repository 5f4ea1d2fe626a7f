import QtQuick

Column {
    property alias eyebrow: eyebrow.text
    property alias heading: heading.text
    property alias text: paragraph.text

    spacing: 8

    Eyebrow { id: eyebrow; x: Theme.margin; topPadding: 4 }
    Heading { id: heading; x: Theme.margin; width: Theme.contentWidth }
    Paragraph { id: paragraph }
}
