#pragma once

#include <QDomDocument>

#include <vector>

namespace kovra {

/// Parses a whole document, or gives one without a root; never a part of one. A byte-order mark and blank
/// lines before the declaration, which PHP pages often emit, are allowed.
QDomDocument parseXml(QByteArray bytes);

std::vector<QDomElement> childElements(const QDomElement& parent, const QString& name);

/// The element's text without the white space around it; empty if there is no such element.
inline QString trimmedText(const QDomElement& element) {
    return element.text().trimmed();
}

/// A number as an attribute gives it: a fraction is cut off, and what is no number reads as 0.
qint32 wholeNumber(const QString& text);

} // namespace kovra
