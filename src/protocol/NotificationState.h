#pragma once

#include <QDomDocument>

#include <optional>

namespace kovra {

/// The document that remembers how many announcements were last seen, in the `id` of its `annonce`
/// element. Whatever else the server's seed holds is carried along.
class NotificationState {
public:
    /// None unless the text is one XML element.
    static std::optional<NotificationState> parse(const QByteArray& xml);

    qint32 count() const;
    void setCount(qint32 count);
    /// UTF-8 without a byte-order mark, a declaration, comments or blank text.
    QByteArray serialised() const { return document.toByteArray(-1); }

private:
    explicit NotificationState(const QDomDocument& document) : document(document) {}

    QDomDocument document;
};

} // namespace kovra
