// The worker pool: a few threads that decode pictures, models and sounds while the game goes on, under one budget of
// the bytes that their results hold until the main thread takes them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Has the calling thread, the main one, ask SDL what the processor can do. SDL finds out on the first question and
// is not safe to be asked by two threads at once: one that asks while another is finding out may hear "nothing",
// and then SDL's audio has no converters for the rest of the run, so every sound fails to load.
void readyForWorkers();

// Gives back what SDL keeps for the calling thread, its last error among it. SDL does so itself only for the threads
// that it started: on one of ours, a picture or sound that failed to decode would leave its error behind for good.
void endWorkerThread();

// What a result holds that counts into the pool's budget. Nothing, unless its type has an overload of its own,
// found beside it: a decoded picture's is its pixels.
template <class T>
std::size_t bytesHeldBy(const T&) {
    return 0;
}

class WorkerPool {
public:
    struct Job {
        enum class State { Queued, Running, Done, Dropped };
        std::function<std::size_t()> run;  // fills the result, and gives what it holds
        std::size_t bytes = 0;             // expected before it runs, held once it is done
        State state = State::Queued;
        bool taken = false;
    };

    WorkerPool(int threads, std::size_t budgetBytes);
    ~WorkerPool();

    // Queues the work. It starts, in the order queued, once a thread is free and the bytes expected of it fit in the
    // budget beside those already held; with nothing held it starts whatever it expects.
    template <class Work>
    auto start(Work&& work, std::size_t expectedBytes = 0);
    // Waits until all that is queued has run: what tests call between steps, so that no test waits on the clock for
    // a decode.
    void drain();
    // Skips all that is queued and waits for what is under way: what the application does before its services go,
    // since the work reads the package and fills the caches that they hold.
    void cancel();
    // What the results not yet taken hold, and what those still running are expected to.
    std::size_t bytesHeld() const;

    // For `Pending`.
    bool isStarted(const std::shared_ptr<Job>& job) const;
    bool isDone(const std::shared_ptr<Job>& job) const;
    // Waits for it to end, or runs it here if no thread has started it.
    void finish(const std::shared_ptr<Job>& job);
    // Gives back what it holds; work not started is skipped.
    void release(const std::shared_ptr<Job>& job, bool drop);

private:
    // As the first work comes, and again in a child of `fork`, which has none of its parent's threads.
    void startThreads();
    void work();
    bool fits(const Job& job) const;

    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::deque<std::shared_ptr<Job>> _queue;
    std::size_t _held = 0;
    int _running = 0;
    const int _threadCount;
    const std::size_t _budget;
    bool _stopping = false;
    int _process = 0;  // whose threads run
    std::vector<std::thread> _threads;
};

WorkerPool& workers();

// The result of a piece of the pool's work, for the main thread to take. Dropped untaken, it does not wait: work not
// started is skipped, and work under way ends on its own.
template <class T>
class Pending {
public:
    Pending() = default;
    Pending(std::shared_ptr<WorkerPool::Job> job, std::shared_ptr<std::optional<T>> result)
        : _job(std::move(job)), _result(std::move(result)) {}
    Pending(Pending&&) noexcept = default;
    Pending& operator=(Pending&& other) noexcept {
        drop();
        _job = std::move(other._job);
        _result = std::move(other._result);
        return *this;
    }
    ~Pending() { drop(); }

    bool valid() const { return _job != nullptr; }
    bool isStarted() const { return _job && workers().isStarted(_job); }
    bool isReady() const { return _job && workers().isDone(_job); }
    // Its result, waiting for it if it is not ready.
    T take() {
        workers().finish(_job);
        T result = std::move(**_result);
        workers().release(std::exchange(_job, nullptr), false);
        _result = nullptr;
        return result;
    }

private:
    void drop() {
        if (_job) workers().release(std::exchange(_job, nullptr), true);
        _result = nullptr;
    }

    std::shared_ptr<WorkerPool::Job> _job;
    std::shared_ptr<std::optional<T>> _result;
};

template <class Work>
auto WorkerPool::start(Work&& work, std::size_t expectedBytes) {
    using Result = std::invoke_result_t<std::decay_t<Work>&>;
    readyForWorkers();
    auto result = std::make_shared<std::optional<Result>>();
    auto job = std::make_shared<Job>();
    job->bytes = expectedBytes;
    // The job has a weak share of the result: dropped, what it made is freed as soon as the work ends.
    job->run = [result = std::weak_ptr(result), work = std::forward<Work>(work)]() mutable -> std::size_t {
        Result value = work();
        const auto kept = result.lock();
        if (!kept) return 0;
        const std::size_t bytes = bytesHeldBy(value);
        *kept = std::move(value);
        return bytes;
    };
    startThreads();
    {
        std::scoped_lock held(_lock);
        _queue.push_back(job);
    }
    _changed.notify_all();
    return Pending<Result>(std::move(job), std::move(result));
}

}  // namespace engine
