#include "device/Worker.h"

#include <atomic>

namespace kovra {

ThreadWorker::ThreadWorker() {
    pool.setMaxThreadCount(3); // each may hold a whole decoded photo
}

Subscription ThreadWorker::run(Action job, Action done) {
    const Callback<> report(std::move(done));
    const auto wanted = std::make_shared<std::atomic_bool>(true);
    pool.start([this, job = std::move(job), report, wanted] {
        if (!*wanted) return;
        job();
        QMetaObject::invokeMethod(
            &mainThread, [report] { report(); }, Qt::QueuedConnection);
    });
    return Subscription([report, wanted] {
        *wanted = false;
        report.revoke();
    });
}

} // namespace kovra
