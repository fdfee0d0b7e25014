// The figures that hold the game's memory and its steps in bounds, in one place, each with what chose it. Change one
// only against `scripts/benchmark` (the drive's cases and the window), old and new alternating.
#pragma once

#include <cstddef>

namespace engine::tunables {

// Threads of the worker pool. Decoding is most of what they do, a few at a time; the pool's budget, not its threads,
// bounds what their copies hold.
inline constexpr int kWorkerThreads = 4;

// The pixels that decoded pictures may hold outside the driver at once, started or waiting to be taken, before the
// pool starts another: a large picture alone, small ones several at a time. Three pictures read back at a time, each
// copy held on top of all that a paused battle holds, set the window's peak; at 4 MB it stays under its bound.
inline constexpr std::size_t kDecodeBudgetBytes = 4 << 20;

// Pictures that a screen asks for as it comes, decoded at once. Asked for all in one step and decoded all together,
// each copy waited for its turn on top of everything resident, the screen that is leaving's too: two keep the hub's
// leaving for the map under its peak.
inline constexpr int kReadAheadAtOnce = 2;

// The pixels of pictures decoded on other threads that one step uploads: the upload and survey of a big one take
// some milliseconds, and several in one step made the 100 to 165 ms steps of opening and leaving the map.
inline constexpr std::size_t kUploadBytesAStep = 4 << 20;

// The steps that a screen waits for what the next one shows before it changes anyway: 0.4 s, which a busy machine's
// decoding of the map's pictures fits.
inline constexpr int kMostStepsToWaitForPictures = 24;

// Clears handed to a software driver once a step in which pictures were set aside, each a batch of its own (glClear
// and glFlush) in the next of the places where it queues its work, which it frees only as it starts that place's next
// batch, with a glFinish before and after. In alternating runs of the real window over eight battles: four peaked at
// 169-175 MB in six runs, the battles at 157-163 and the map after them at 146-148, and one battle of 48 left some
// 10 MB with the driver through the map after it; eight peaked at 172-178 in three runs, 147 after, with two battles
// of 24 left; sixteen peaked at 172-177 in six, the battles at 161-170, 148-150 after, with three of 48 left. Before
// the closing glFinish, four left pictures behind more often than sixteen; with it, no count did better than four,
// the fewest calls.
inline constexpr int kDriverBatchesToRenew = 4;

}  // namespace engine::tunables
