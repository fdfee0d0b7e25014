// Work done on a thread of its own: decoding pictures, models and sounds while the game goes on.
#pragma once

#include <future>
#include <utility>

namespace engine {

// Has the calling thread, the main one, ask SDL what the processor can do. SDL finds out on the first question and
// is not safe to be asked by two threads at once: one that asks while another is finding out may hear "nothing",
// and then SDL's audio has no converters for the rest of the run, so every sound fails to load.
void readyForWorkers();

// Gives back what SDL keeps for the calling thread, its last error among it. SDL does so itself only for the threads
// that it started: on one of ours, a picture or sound that failed to decode would leave its error behind for good.
void endWorkerThread();

template <class Work>
auto startWorker(Work&& work) {
    readyForWorkers();
    return std::async(std::launch::async, [work = std::forward<Work>(work)]() mutable {
        struct AtEnd {
            ~AtEnd() { endWorkerThread(); }
        } atEnd;
        return work();
    });
}

}  // namespace engine
