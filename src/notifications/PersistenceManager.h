#pragma once

#include "notifications/IPersistenceManager.h"

namespace kovra {

/// The store "FXAppCache": a file that only its owner can read, rewritten at each change.
/// While it cannot be opened it acts as empty.
class PersistenceManager : public IPersistenceManager {
public:
    explicit PersistenceManager(const QString& privateDir) : file(privateDir + "/FXAppCache") {}

    void clear() override;
    bool save() override;
    bool load() override;
    QVariant getProperty(const QString& name) override;
    void setProperty(const QString& name, const QVariant& value) override;

private:
    bool write() const;

    QString file;
    bool initialized = false;
    QVariantMap values;
};

} // namespace kovra
