/*
 * Parses XML bytes into a DOM document and provides the small helpers that walk its elements and
 * read numbers from its text.
 */
#include "protocol/Xml.h"

#include <cmath>

namespace kovra {

QDomDocument parseXml(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QDomDocument document;
    return document.setContent(bytes.trimmed()) ? document : QDomDocument();
}

std::vector<QDomElement> childElements(const QDomElement& parent, const QString& name) {
    std::vector<QDomElement> children;
    for (auto child = parent.firstChildElement(name); !child.isNull(); child = child.nextSiblingElement(name))
        children.push_back(child);
    return children;
}

qint32 wholeNumber(const QString& text) {
    const double number = text.toDouble();
    if (!std::isfinite(number)) return 0;
    constexpr double wrap = 4294967296.0; // too large a number keeps its low 32 bits
    // fmod() first brings the value into the range of qint64; then 4294967301 gives 5, 4294967295
    // gives -1 and -3.9 gives -3.
    return static_cast<qint32>(static_cast<qint64>(std::fmod(number, wrap)));
}

} // namespace kovra
