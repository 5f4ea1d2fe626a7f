#pragma once

#include "base/FormData.h"
#include "device/Clock.h"

#include <QMap>
#include <QUrl>

namespace kovra {

/// Each lane has connections of its own, so that a jam in one never holds up another.
enum class Lane { Feed, Picture, Poll, Service, Send };

struct Request {
    enum class Method { Get, Post };

    static Request get(const QString& address, Lane lane = Lane::Feed);
    static Request post(const QString& address, const FormData& form = {}, Lane lane = Lane::Feed);
    /// A multipart form with one file part.
    static Request upload(const QString& address, const QString& field, const QString& fileName,
                          const QByteArray& contentType, const QByteArray& content);

    Method method = Method::Get;
    QUrl url;
    Lane lane = Lane::Feed;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    Duration deadline = 30s;
    std::optional<Duration> longestSilence; ///< ends it before its deadline, once nothing more arrives
    qint64 largestAnswer = qint64{8} << 20;
    bool followsRedirects = true;
    /// While this is true it goes ahead of the others that wait. Its sender may change it meanwhile.
    std::shared_ptr<const bool> jumpsQueue;
    /// Its place in the lane stays taken until the subscription ends, so that answers cannot pile up
    /// faster than they are used.
    bool holdsPlace = false;

    bool operator==(const Request&) const = default;
};

struct Response {
    bool ok = false; ///< the answer arrived whole, and with neither an error nor a redirect elsewhere
    int status = 0;  ///< 0 when the server said nothing at all
    QByteArray body;
};

class Http : Pinned {
public:
    using Done = std::function<void(const Response&)>;

    virtual ~Http() = default;
    /// Calls `done` once, and never from inside this call. Ending the subscription abandons the request.
    virtual Subscription send(const Request& request, Done done) = 0;
};

} // namespace kovra
