// Counts what the process asks of the GL on the way to the driver: this program's own glFlush, glFinish and glClear
// stand in front of the driver's and pass each call on.
#pragma once

namespace rig {

// Since the program started.
struct GlCalls {
    int flushes = 0, finishes = 0, clears = 0;

    GlCalls operator-(const GlCalls& since) const {
        return {flushes - since.flushes, finishes - since.finishes, clears - since.clears};
    }
};
GlCalls glCalls();

// Every glFlush and glFinish since the program started.
int glFlushesAndFinishes();

}  // namespace rig
