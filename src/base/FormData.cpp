/*
 * Turns form variables into URL-encoded text and back, keeping their order and any repeated names.
 */
#include "base/FormData.h"

#include <QByteArrayList>
#include <QRegularExpression>
#include <QUrl>

namespace kovra {
namespace {

QString decoded(const QByteArray& text) {
    // Qt takes any two characters after a "%" for digits.
    static const QRegularExpression barePercent("%(?![0-9A-Fa-f]{2})");
    // Plus signs must be replaced before the percent codes, or an encoded plus would become a
    // space too: "50%+a%2Bb" decodes to "50% a+b".
    return QUrl::fromPercentEncoding(
        QString::fromLatin1(text).replace('+', ' ').replace(barePercent, "%25").toLatin1());
}

} // namespace

// Not QUrlQuery, which leaves "+" bare and takes a typed "%41" for "A".
QByteArray encodeForm(const FormData& form) {
    QByteArrayList pairs;
    for (const auto& [name, value] : form)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

FormData decodeForm(const QByteArray& body) {
    FormData form;
    for (const QByteArray& pair : body.split('&')) {
        // Only the first "=" separates, so "id=a=b" gives the value "a=b". Pieces without one are
        // dropped.
        const qsizetype equals = pair.indexOf('=');
        if (equals >= 0)
            form.push_back({decoded(pair.left(equals)).trimmed(), decoded(pair.mid(equals + 1))});
    }
    return form;
}

std::optional<QString> formValue(const FormData& form, const QString& name) {
    // The first of several equal names wins.
    for (const FormVariable& variable : form)
        if (variable.name == name) return variable.value;
    return std::nullopt;
}

} // namespace kovra
