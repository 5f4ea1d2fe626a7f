/*
 * Keeps the count inside a DOM tree, so that the other elements survive a change. Remarks are
 * stripped once, while parsing.
 */
#include "protocol/NotificationState.h"

#include "protocol/Xml.h"

namespace kovra {
namespace {

// Copies of a QDomNode share the node, so this by-value parameter still edits the caller's tree.
void dropRemarks(QDomNode parent) {
    for (QDomNode node = parent.firstChild(); !node.isNull();) {
        // Fetched first, because a removed node no longer has a next sibling.
        const QDomNode next = node.nextSibling();
        if (node.isComment() || node.isProcessingInstruction())
            parent.removeChild(node);
        else
            dropRemarks(node);
        node = next;
    }
}

} // namespace

std::optional<NotificationState> NotificationState::parse(const QByteArray& xml) {
    const QDomDocument document = parseXml(xml);
    if (document.documentElement().isNull()) return std::nullopt;
    dropRemarks(document);
    return NotificationState(document);
}

qint32 NotificationState::count() const {
    return wholeNumber(document.documentElement().firstChildElement("annonce").attribute("id"));
}

void NotificationState::setCount(qint32 count) {
    QDomElement root = document.documentElement();
    // An attribute set on a null element would be lost silently.
    if (root.firstChildElement("annonce").isNull()) root.appendChild(document.createElement("annonce"));
    root.firstChildElement("annonce").setAttribute("id", count);
}

} // namespace kovra
