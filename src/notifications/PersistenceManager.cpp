/*
 * Holds the values in a map and mirrors them as CBOR in one file. Every access goes through
 * `load`, which reads the file once; every change writes the whole map back.
 */
#include "notifications/PersistenceManager.h"

#include "device/Files.h"

#include <QCborValue>
#include <QFile>

namespace kovra {

void PersistenceManager::clear() {
    // `save` does nothing while the store is closed, so it has to be opened first.
    if (!load()) return;
    values.clear();
    save();
}

bool PersistenceManager::save() {
    return initialized && write();
}

bool PersistenceManager::load() {
    if (initialized) return true;
    if (const auto content = readFile(file)) {
        values = QCborValue::fromCbor(*content).toVariant().toMap(); // a damaged file reads as empty
        initialized = true;
    } else {
        // A missing file is created empty. One that exists but cannot be read is left alone: the
        // store stays closed and the next call tries again.
        initialized = !QFile::exists(file) && write();
    }
    return initialized;
}

QVariant PersistenceManager::getProperty(const QString& name) {
    return load() ? values.value(name) : QVariant();
}

void PersistenceManager::setProperty(const QString& name, const QVariant& value) {
    if (!load()) return;
    values[name] = value;
    save(); // now, because a phone ends an app without warning
}

bool PersistenceManager::write() const {
    return writeFile(file, QCborValue::fromVariant(values).toCbor(), Readers::OwnerOnly);
}

} // namespace kovra
