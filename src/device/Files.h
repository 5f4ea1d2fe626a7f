#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kovra {

enum class Readers { Anyone, OwnerOnly };

std::optional<QByteArray> readFile(const QString& path);

/// Replaces the file whole or not at all, and creates its missing folders.
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& content,
                             Readers readers = Readers::Anyone);

} // namespace kovra
