#include "engine/base/Workers.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/base/Tunables.h"
#include "engine/scene/Application.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Workers : public EngineTest {};

// The pool's work reads the package and fills what the services hold, so the application may not end its services
// while any of it is under way: a program that gave up as it started once freed a model's parts beneath a decode.
// What is still queued is skipped, and one that is taken later is done there and then.
TEST_F(Workers, EndingTheApplicationWaitsForWorkUnderWayAndSkipsWhatIsQueued) {
    std::atomic<int> started = 0, ended = 0;
    std::vector<std::promise<void>> running(tunables::kWorkerThreads);
    std::vector<Pending<int>> work;
    for (int job = 0; job < tunables::kWorkerThreads * 3; ++job) {
        work.push_back(workers().start([&, job] {
            if (started++ < tunables::kWorkerThreads) running[job].set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));  // long enough to be under way at the end
            ++ended;
            return job;
        }));
    }
    for (std::promise<void>& job : running) job.get_future().wait();

    endApplication();
    EXPECT_EQ(ended.load(), started.load()) << "work outlived the services it reads";
    EXPECT_LT(started.load(), tunables::kWorkerThreads * 3) << "queued work went on after the end";
    EXPECT_EQ(work.back().take(), tunables::kWorkerThreads * 3 - 1);
}

}  // namespace
