#pragma once

#include <QDir>
#include <QJsonObject>

#include <mutex>
#include <vector>

namespace demo {

/// A file's content; empty if there is no such file.
QByteArray contentOf(const QString& file);

/// Stores and prints what is submitted: one JSON line each in "received.jsonl", and files in "uploads".
class Inbox {
public:
    explicit Inbox(const QDir& folder) : folder(folder) {}

    [[nodiscard]] bool store(const QString& path, const QJsonObject& fields);
    /// The client's name for the file is only a hint, and never a path.
    [[nodiscard]] bool storeUpload(const QString& path, const QString& clientName, const QByteArray& content);
    /// The fields of all that was sent to a path, oldest first.
    std::vector<QJsonObject> sentTo(const QString& path);

private:
    QDir folder;
    std::mutex mutex;
};

} // namespace demo
