/*
 * Appends submissions to a journal file and reads them back by path. The journal is the only
 * store, so entries survive a restart. One mutex covers the journal, the console and the uploads,
 * since handlers may call from several threads.
 */
#include "Inbox.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>

#include <iostream>

namespace demo {
namespace {

constexpr auto journal = "received.jsonl";

} // namespace

QByteArray contentOf(const QString& file) {
    QFile source(file);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

bool Inbox::store(const QString& path, const QJsonObject& fields) {
    const QJsonObject entry{
        {"path", path}, {"time", QDateTime::currentDateTime().toString(Qt::ISODate)}, {"values", fields}};
    const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';

    const std::lock_guard lock(mutex);
    std::cout << "received " << line.constData() << std::flush;
    QFile file(folder.filePath(journal));
    return file.open(QIODevice::Append) && file.write(line) == line.size() && file.flush();
}

bool Inbox::storeUpload(const QString& path, const QString& clientName, const QByteArray& content) {
    // Keeping the right end preserves the extension of a long name. Slashes and a leading dot
    // become "_", so "../a b.png" turns into "_._a_b.png". A later upload of the same name
    // replaces the earlier file.
    QString name = clientName.right(100).replace(QRegularExpression("[^A-Za-z0-9_.-]|^\\."), "_");
    if (name.isEmpty()) name = "unnamed";
    {
        // The lock must end with this block, because store() takes the same mutex, which is not
        // recursive.
        const std::lock_guard lock(mutex);
        QFile file(folder.filePath("uploads/" + name));
        if (!folder.mkpath("uploads") || !file.open(QIODevice::WriteOnly) ||
            file.write(content) != content.size())
            return false;
    }
    return store(path, {{"myfile", name}, {"bytes", content.size()}});
}

std::vector<QJsonObject> Inbox::sentTo(const QString& path) {
    const std::lock_guard lock(mutex);
    std::vector<QJsonObject> submissions;
    for (const QByteArray& line : contentOf(folder.filePath(journal)).split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        // The empty piece after the last line break parses to an empty object and is skipped here.
        if (entry["path"] != path) continue;
        submissions.push_back(entry["values"].toObject());
        submissions.back()["time"] = entry["time"];
    }
    return submissions;
}

} // namespace demo
