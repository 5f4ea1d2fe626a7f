#include "base/FormData.h"

#include <QByteArrayList>
#include <QUrl>

namespace kovra {
namespace {

QString decoded(QByteArray text) {
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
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
        const qsizetype equals = pair.indexOf('=');
        if (equals >= 0)
            form.push_back({decoded(pair.left(equals)).trimmed(), decoded(pair.mid(equals + 1))});
    }
    return form;
}

std::optional<QString> formValue(const FormData& form, const QString& name) {
    for (const FormVariable& variable : form)
        if (variable.name == name) return variable.value;
    return std::nullopt;
}

} // namespace kovra
