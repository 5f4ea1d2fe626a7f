#include "device/PackagedHttp.h"

#include "device/Files.h"

#include <QDir>

namespace kovra {

Subscription PackagedHttp::send(const Request& request, Done done) {
    if (!request.url.isRelative()) return network.send(request, std::move(done));
    return clock.after(0ms,
                       [response = read(request.url.path()), done = std::move(done)] { done(response); });
}

Response PackagedHttp::read(const QString& path) const {
    const QString file = QDir::cleanPath(folder + '/' + path);
    if (!file.startsWith(folder + '/')) return {};
    const auto content = readFile(file);
    return content ? Response{true, 200, *content} : Response{};
}

} // namespace kovra
