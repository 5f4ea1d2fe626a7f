#include "device/Http.h"

#include <QCryptographicHash>

namespace kovra {

Request Request::get(const QString& address, Lane lane) {
    Request request;
    request.url = QUrl(address);
    request.lane = lane;
    if (lane == Lane::Picture) {
        request.largestAnswer = qint64{24} << 20;
        request.deadline = 15min; // photos that share a slow line take minutes
        request.longestSilence = 30s;
    }
    return request;
}

Request Request::post(const QString& address, const FormData& form, Lane lane) {
    Request request = get(address, lane);
    request.method = Method::Post;
    request.headers["Content-Type"] = "application/x-www-form-urlencoded";
    request.body = encodeForm(form);
    // Following a redirect would drop the body, or post it a second time.
    request.followsRedirects = lane != Lane::Send;
    return request;
}

Request Request::upload(const QString& address, const QString& field, const QString& fileName,
                        const QByteArray& contentType, const QByteArray& content) {
    // A boundary made from the content cannot occur in it, and makes equal uploads compare equal.
    const QByteArray boundary = QCryptographicHash::hash(content, QCryptographicHash::Sha224).toHex();
    Request request = post(address, {}, Lane::Send);
    request.deadline = 120s;
    request.headers["Content-Type"] = "multipart/form-data; boundary=" + boundary;
    request.body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" +
                   QUrl::toPercentEncoding(field) + "\"; filename=\"" + QUrl::toPercentEncoding(fileName) +
                   "\"\r\nContent-Type: " + contentType + "\r\n\r\n" + content + "\r\n--" + boundary +
                   "--\r\n";
    return request;
}

} // namespace kovra
