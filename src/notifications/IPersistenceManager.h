#pragma once

#include <QVariant>

namespace kovra {

/// A small store of named values that outlasts the run.
class IPersistenceManager {
public:
    virtual ~IPersistenceManager() = default;

    /// Removes every value, from storage too.
    virtual void clear() = 0;
    /// Whether the content was written to storage. It does not open the store.
    virtual bool save() = 0;
    /// Opens the store if need be, and tells whether it is open.
    virtual bool load() = 0;
    /// An invalid variant if there is no such value.
    virtual QVariant getProperty(const QString& name) = 0;
    virtual void setProperty(const QString& name, const QVariant& value) = 0;
};

} // namespace kovra
