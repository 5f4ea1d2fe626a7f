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

/// One request on the wire, under its deadline and its bound on the answer's size.
class Transfer : Pinned {
public:
    Transfer(QNetworkAccessManager& network, Clock& clock, const Request& request, Http::Done done)
        : reply(issue(network, request)), done(std::move(done)),
          deadline(clock.after(request.deadline, [this] { finish(false); })) {
        QObject::connect(reply, &QIODevice::readyRead, &listener, [this, bound = request.largestAnswer] {
            if (reply->bytesAvailable() > bound) finish(false);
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
    void finish(bool whole) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = whole && status >= 200 && status < 400;
        done({ok, status, ok ? reply->readAll() : QByteArray()});
    }

    QNetworkReply* reply;
    Callback<const Response&> done; // destroys this transfer
    Subscription deadline;
    QObject listener;
};

} // namespace

/// One lane. Requests wait here, not inside Qt, so that a deadline starts when its request does.
class NetworkHttp::Queue : kovra::Pinned {
public:
    explicit Queue(Clock& clock) : clock(clock) {}

    Subscription add(const Request& request, Done done) {
        const auto job = std::make_shared<Job>(Job{request, std::move(done)});
        const auto goesBefore = [&request](const auto& other) {
            return request.jumpsQueue && !other->request.jumpsQueue;
        };
        jobs.insert(std::find_if(jobs.begin(), jobs.end(), goesBefore), job);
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
        for (auto job = jobs.begin(); job != jobs.end() && taken < places; ++job) {
            if (std::exchange((*job)->started, true)) continue;
            ++taken;
            (*job)->transfer = std::make_unique<Transfer>(network, clock, (*job)->request,
                                                          std::bind_front(&Queue::finish, this, job->get()));
        }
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
