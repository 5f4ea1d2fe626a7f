#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace kovra {

struct FormVariable {
    QString name;
    QString value;
    bool operator==(const FormVariable&) const = default;
};

/// URL-encoded variables, in the order in which they travel.
using FormData = std::vector<FormVariable>;

QByteArray encodeForm(const FormData& form);
FormData decodeForm(const QByteArray& body);
std::optional<QString> formValue(const FormData& form, const QString& name);

} // namespace kovra
