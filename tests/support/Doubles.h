#pragma once

#include "base/Signal.h"
#include "device/Camera.h"
#include "device/Http.h"
#include "device/Position.h"
#include "device/Worker.h"
#include "display/Browser.h"

#include <list>

namespace kovra::testing {

/// Records every request. One for which an answer is served gets it at the clock's next step; the others
/// wait to be answered by hand, or fail at their deadline. Requests are known by how their address ends.
class FakeHttp : public Http {
public:
    struct Call {
        Request request;
        Callback<const Response&> done;
        Subscription alarm;
    };

    explicit FakeHttp(Clock& clock) : clock(clock) {}
    Subscription send(const Request& request, Done done) override;

    void serve(const QString& ending, const QByteArray& body) { served[ending] = {true, 200, body}; }
    void refuse(const QString& ending) { served[ending] = {}; }
    void hold(const QString& ending) { served.remove(ending); }

    /// Ends the oldest waiting request. It is a test failure if there is none.
    void answer(const QString& ending, const QByteArray& body = {}) { end(ending, {true, 200, body}); }
    void fail(const QString& ending) { end(ending, {false, 500, {}}); }

    QList<Request> sent(const QString& ending) const;
    int waiting(const QString& ending = {}) const;

    /// If set, decides when and how each request is answered, and nothing is recorded.
    std::function<std::pair<Duration, Response>(const Request&)> script;

private:
    void end(const QString& ending, const Response& response);

    Clock& clock;
    QMap<QString, Response> served;
    QList<Request> log;
    std::list<Call> calls;
};

/// Does its jobs at the clock's next step, on the test's own thread.
class ClockWorker : public Worker {
public:
    explicit ClockWorker(Clock& clock) : clock(clock) {}

private:
    Subscription run(Action job, Action done) override {
        return clock.after(0ms, [job = std::move(job), done = std::move(done)] {
            job();
            done();
        });
    }

    Clock& clock;
};

struct FakeCamera : Camera {
    bool isSupported() const override { return supported; }
    Subscription capture(Outcomes asked) override {
        Subscription closing([this] { --captures; });
        ++captures;
        outcomes = std::move(asked);
        return closing;
    }

    bool supported = true;
    int captures = 0; ///< that are still held; only then may `outcomes` be called
    Outcomes outcomes;
};

struct FakePosition : PositionSource {
    Subscription watch(Update update) override { return fix.listen(std::move(update)); }

    Signal<Coordinate> fix;
};

struct FakeBrowser : Browser {
    Subscription show(QRectF, const QUrl& url, Report report) override {
        addresses << url.toEncoded();
        return progress.listen(report ? std::move(report) : [](Progress) {});
    }
    int openViews() const { return progress.listenerCount(); }

    QByteArrayList addresses;
    Signal<Progress> progress;
};

} // namespace kovra::testing
