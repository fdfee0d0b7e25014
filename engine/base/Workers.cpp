#include "engine/base/Workers.h"

#include <SDL_cpuinfo.h>
#include <SDL_thread.h>

#include <unistd.h>

#include <algorithm>
#include <new>

#include "engine/base/Service.h"
#include "engine/base/Tunables.h"

namespace engine {

void readyForWorkers() {
    static const bool asked = SDL_HasSSE2();
    (void)asked;
}

void endWorkerThread() {
    SDL_TLSCleanup();
}

WorkerPool::WorkerPool(int threads, std::size_t budgetBytes) : _threadCount(threads), _budget(budgetBytes) {}

void WorkerPool::startThreads() {
    const int process = getpid();
    if (process == _process) return;
    if (_process != 0) {
        // Forked, as tests that kill the game do: the parent's threads, and whatever waited on its lock, are not here.
        // What they were is let go of, not ended; nothing was under way, as a step drains the pool.
        new (&_lock) std::mutex;
        new (&_changed) std::condition_variable;
        new (&_threads) std::vector<std::thread>;
        _running = 0;
    }
    _process = process;
    for (int thread = 0; thread < _threadCount; ++thread) _threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::scoped_lock held(_lock);
        _stopping = true;
        for (const auto& job : _queue) job->state = Job::State::Dropped;
        _queue.clear();
    }
    _changed.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

bool WorkerPool::fits(const Job& job) const {
    return _held == 0 || _held + job.bytes <= _budget;
}

void WorkerPool::work() {
    std::unique_lock held(_lock);
    while (true) {
        _changed.wait(held, [this] { return _stopping || (!_queue.empty() && fits(*_queue.front())); });
        if (_stopping) return endWorkerThread();
        const std::shared_ptr<Job> job = _queue.front();
        _queue.pop_front();
        job->state = Job::State::Running;
        _held += job->bytes;
        ++_running;
        held.unlock();
        const std::size_t bytes = job->run();
        held.lock();
        --_running;
        _held -= job->bytes;
        job->bytes = job->taken ? 0 : bytes;
        _held += job->bytes;
        job->state = Job::State::Done;
        _changed.notify_all();
    }
}

bool WorkerPool::isStarted(const std::shared_ptr<Job>& job) const {
    std::scoped_lock held(_lock);
    return job->state != Job::State::Queued;
}

bool WorkerPool::isDone(const std::shared_ptr<Job>& job) const {
    std::scoped_lock held(_lock);
    return job->state == Job::State::Done;
}

void WorkerPool::finish(const std::shared_ptr<Job>& job) {
    std::unique_lock held(_lock);
    if (job->state == Job::State::Queued || job->state == Job::State::Dropped) {
        // Taken before its turn, or after the pool skipped it: the caller needs it now, whatever the budget.
        std::erase(_queue, job);
        job->state = Job::State::Running;
        held.unlock();
        job->bytes = job->run();
        held.lock();
        _held += job->bytes;
        job->state = Job::State::Done;
        return;
    }
    _changed.wait(held, [&] { return job->state == Job::State::Done; });
}

void WorkerPool::release(const std::shared_ptr<Job>& job, bool drop) {
    {
        std::scoped_lock held(_lock);
        if (job->state == Job::State::Queued) {
            std::erase(_queue, job);
        } else if (job->state == Job::State::Running) {
            job->taken = true;  // what it makes is freed as it ends, and holds nothing
        } else if (job->state == Job::State::Done && !job->taken) {
            _held -= job->bytes;
        }
        job->taken = true;
        if (drop && job->state == Job::State::Queued) job->state = Job::State::Dropped;
    }
    _changed.notify_all();
}

void WorkerPool::drain() {
    std::unique_lock held(_lock);
    // Work that does not fit beside results no one has taken yet would wait for ever; the caller takes those later.
    _changed.wait(held, [this] { return _running == 0 && (_queue.empty() || !fits(*_queue.front())); });
}

void WorkerPool::cancel() {
    std::unique_lock held(_lock);
    for (const auto& job : _queue) job->state = Job::State::Dropped;
    _queue.clear();
    _changed.wait(held, [this] { return _running == 0; });
}

std::size_t WorkerPool::bytesHeld() const {
    std::scoped_lock held(_lock);
    return _held;
}

WorkerPool& workers() {
    static WorkerPool pool(tunables::kWorkerThreads, tunables::kDecodeBudgetBytes);
    return pool;
}

}  // namespace engine
