#pragma once

#include "base/Callback.h"

#include <QThreadPool>

namespace kovra {

/// Runs slow work away from the main thread and reports back on it.
class Worker : Pinned {
public:
    virtual ~Worker() = default;

    /// Hands the result of `job` to `done`. The job must capture values only: it may outlive its asker.
    template <typename Job, typename Done>
    Subscription compute(Job job, Done done) {
        const auto result = std::make_shared<decltype(job())>();
        return run([result, job = std::move(job)] { *result = job(); },
                   [result, done = std::move(done)] { done(std::move(*result)); });
    }

private:
    virtual Subscription run(Action job, Action done) = 0;
};

class ThreadWorker : public Worker {
public:
    ThreadWorker();

private:
    Subscription run(Action job, Action done) override;

    QObject mainThread;
    QThreadPool pool; // last, so that it waits for its jobs while `mainThread` still exists
};

} // namespace kovra
