#include "device/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kovra {

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError) return std::nullopt;
    return content;
}

bool writeFile(const QString& path, const QByteArray& content, Readers readers) {
    QSaveFile file(path);
    if (!QFileInfo(path).dir().mkpath(".") || !file.open(QIODevice::WriteOnly)) return false;
    if (readers == Readers::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    return file.write(content) == content.size() && file.commit();
}

} // namespace kovra
