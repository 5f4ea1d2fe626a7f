/*
 * Holds HTTP requests open and ends them on the manual clock or at a test's word. Sending picks an
 * outcome and sets an alarm for it; ending a request by hand gets there before the alarm. Both
 * ways revoke the callback, and a revoked call no longer counts as waiting and is swept out at the
 * next send.
 */
#include "support/Doubles.h"

#include <gtest/gtest.h>

namespace kovra::testing {
namespace {

bool endsWith(const Request& request, const QString& ending) {
    return request.url.toString().endsWith(ending);
}

// Works on a copy of the callback, because the receiver may drop its subscription and send again,
// which can remove `call` from the list.
void finish(const FakeHttp::Call& call, const Response& response) {
    const auto done = call.done;
    done(response);
    done.revoke();
}

} // namespace

Subscription FakeHttp::send(const Request& request, Done done) {
    // Unless something is served, the request fails with an empty response at its deadline.
    std::pair outcome{request.deadline, Response{}};
    if (script) {
        outcome = script(request);
    } else {
        log << request;
        // The last fitting ending in key order wins: for "a/1.jpg", "1.jpg" beats ".jpg", since
        // '.' sorts before '1'.
        for (const auto& [ending, response] : served.asKeyValueRange())
            if (endsWith(request, ending)) outcome = {0ms, response};
    }

    calls.remove_if([](const Call& call) { return call.done.revoked(); });
    // A std::list never moves its elements, so the alarm can keep a reference to this one.
    Call& call = calls.emplace_back(Call{request, Callback<const Response&>(std::move(done)), {}});
    call.alarm = clock.after(outcome.first, [&call, response = outcome.second] { finish(call, response); });
    return call.done.subscription();
}

void FakeHttp::end(const QString& ending, const Response& response) {
    for (const Call& call : calls)
        if (!call.done.revoked() && endsWith(call.request, ending)) return finish(call, response);
    ADD_FAILURE() << "no request is waiting for " << ending.toStdString();
}

QList<Request> FakeHttp::sent(const QString& ending) const {
    QList<Request> fitting = log;
    fitting.removeIf([&](const Request& request) { return !endsWith(request, ending); });
    return fitting;
}

int FakeHttp::waiting(const QString& ending) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& call) {
        return !call.done.revoked() && endsWith(call.request, ending);
    }));
}

} // namespace kovra::testing
