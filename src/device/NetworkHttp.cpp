#include "device/NetworkHttp.h"

#include "base/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <list>

namespace kovra {
namespace {

/// A body that cannot be rewound. Given any other, Qt silently posts a second time when the connection
/// closes unanswered.
class OneWayBody : public QIODevice {
public:
    explicit OneWayBody(QByteArray content) : content(std::move(content)) { QIODevice::open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return content.size() - taken + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 room) override {
        const qint64 count = std::min<qint64>(room, content.size() - taken);
        std::copy_n(content.constData() + taken, count, data);
        taken += count;
        return count > 0 ? count : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray content;
    qint64 taken = 0;
};

QNetworkReply* issue(QNetworkAccessManager& network, const Request& request) {
    QNetworkRequest wire(request.url);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      request.followsRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                               : QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        wire.setRawHeader(name, value);
    if (request.method == Request::Method::Get) return network.get(wire);
    if (request.body.isEmpty()) return network.post(wire, QByteArray());

    // As the body goes out only once, it must not go into an idle connection that the server is closing.
    wire.setRawHeader("Connection", "close");
    wire.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* body = new OneWayBody(request.body);
    QNetworkReply* reply = network.post(wire, body);
    body->setParent(reply);
    return reply;
}

bool isSameOrigin(const QUrl& one, const QUrl& other) {
    const int usualPort = one.scheme() == "https" ? 443 : 80;
    return one.scheme() == other.scheme() && one.host() == other.host() &&
           one.port(usualPort) == other.port(usualPort);
}

/// Whether a redirect is a script pointing to its own thank-you page. Any other, such as that from http to
/// https or that of a captive portal, comes in place of the script.
bool isReceipt(int status, const QUrl& asked, const QUrl& target) {
    return (status == 302 || status == 303) && isSameOrigin(asked, target);
}

/// One request on the wire, under its time limits and its bound on the answer's size.
class Transfer : Pinned {
public:
    Transfer(QNetworkAccessManager& network, Clock& clock, const Request& request, Http::Done done)
        : clock(clock), request(request), reply(issue(network, request)), done(std::move(done)),
          deadline(clock.after(request.deadline, [this] { finish(false); })) {
        awaitMore();
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &listener, [this] { awaitMore(); });
        QObject::connect(reply, &QIODevice::readyRead, &listener, [this, bound = request.largestAnswer] {
            reply->bytesAvailable() > bound ? finish(false) : awaitMore();
        });
        QObject::connect(reply, &QNetworkReply::finished, &listener,
                         [this] { finish(reply->error() == QNetworkReply::NoError); });
    }

    ~Transfer() {
        reply->disconnect(&listener);
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
    }

private:
    void awaitMore() {
        if (request.longestSilence) silence = clock.after(*request.longestSilence, [this] { finish(false); });
    }

    void finish(bool whole) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray location = reply->rawHeader("Location");
        const QUrl target = location.isEmpty() ? QUrl() : request.url.resolved(QUrl::fromEncoded(location));
        const bool accepted = status / 100 == 2 || isReceipt(status, request.url, target);
        if (!accepted && status / 100 == 3 && request.lane == Lane::Send)
            qDebug().noquote() << "not delivered:" << request.url.toDisplayString() << "answered" << status
                               << "and points to" << target.toDisplayString();
        const bool ok = whole && accepted;
        done({ok, status, ok ? reply->readAll() : QByteArray()});
    }

    Clock& clock;
    const Request request;
    QNetworkReply* reply;
    Callback<const Response&> done; // destroys this transfer
    Subscription deadline;
    Subscription silence;
    QObject listener;
};

} // namespace

/// One lane. Requests wait here, not inside Qt, so that a deadline starts when its request does.
class NetworkHttp::Queue : kovra::Pinned {
public:
    explicit Queue(Clock& clock) : clock(clock) {}

    Subscription add(const Request& request, Done done) {
        const auto job = jobs.emplace_back(std::make_shared<Job>(Job{request, std::move(done)}));
        startWaiting();
        return Subscription([this, abandoned = std::weak_ptr(job)] { remove(abandoned.lock().get()); });
    }

private:
    struct Job {
        Request request;
        Done done;
        bool started = false;
        std::unique_ptr<Transfer> transfer = {};
    };
    static constexpr int places = 6; // the connections that one network manager opens per host

    void startWaiting() {
        auto taken = std::count_if(jobs.begin(), jobs.end(), [](const auto& job) { return job->started; });
        for (; taken < places; ++taken) {
            Job* job = next();
            if (!job) return;
            job->started = true;
            job->transfer = std::make_unique<Transfer>(network, clock, job->request,
                                                       std::bind_front(&Queue::finish, this, job));
        }
    }

    Job* next() const {
        Job* oldest = nullptr;
        for (const auto& job : jobs) {
            if (job->started) continue;
            if (job->request.jumpsQueue && *job->request.jumpsQueue) return job.get();
            if (!oldest) oldest = job.get();
        }
        return oldest;
    }

    void finish(Job* job, const Response& response) {
        const Done done = std::move(job->done);
        job->transfer.reset();
        if (!job->request.holdsPlace) remove(job);
        done(response);
    }

    void remove(const Job* gone) {
        jobs.remove_if([gone](const auto& job) { return job.get() == gone; });
        // Not at once: an owner that abandons a hundred loads would start each just before ending it.
        QMetaObject::invokeMethod(
            &network, [this] { startWaiting(); }, Qt::QueuedConnection);
    }

    Clock& clock;
    QNetworkAccessManager network;
    std::list<std::shared_ptr<Job>> jobs;
};

NetworkHttp::NetworkHttp(Clock& clock) : clock(clock) {}

NetworkHttp::~NetworkHttp() = default;

Subscription NetworkHttp::send(const Request& request, Done done) {
    if (!isWebAddress(request.url)) return clock.after(0ms, [done = std::move(done)] { done({}); });
    auto& queue = queues[request.lane];
    if (!queue) queue = std::make_unique<Queue>(clock);
    return queue->add(request, std::move(done));
}

} // namespace kovra
