#include "device/Spool.h"

namespace kovra {

std::optional<Spool::Ticket> Spool::put(const QByteArray& bytes) {
    const qint64 size = bytes.size();
    const bool ready = used + size <= capacity && (file.isOpen() || file.open()) && file.seek(used);
    if (ready && file.write(bytes) == size && file.flush())
        return Ticket{std::exchange(used, used + size), size};
    overflowed.fire();
    return std::nullopt;
}

QByteArray Spool::get(Ticket ticket) {
    return file.seek(ticket.start) ? file.read(ticket.size) : QByteArray();
}

} // namespace kovra
