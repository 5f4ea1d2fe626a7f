#pragma once

#include "base/Signal.h"

#include <QTemporaryFile>

#include <optional>

namespace kovra {

/// Keeps downloads out of memory, in a temporary file of bounded size that goes with it.
class Spool : Pinned {
public:
    struct Ticket {
        qint64 start;
        qint64 size;
    };

    explicit Spool(qint64 capacity) : capacity(capacity) {}

    /// None if the spool or the disk has no room for the bytes.
    std::optional<Ticket> put(const QByteArray& bytes);
    QByteArray get(Ticket ticket);

    /// Fired whenever bytes are turned away.
    Signal<> overflowed;

private:
    const qint64 capacity;
    qint64 used = 0;
    QTemporaryFile file; // never asked for its name, so it has none, and not even a crash leaves it behind
};

} // namespace kovra
