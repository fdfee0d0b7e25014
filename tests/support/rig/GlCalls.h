// Counts what the process asks of the GL on the way to the driver: this program's own glFlush and glFinish stand in
// front of the driver's and pass each call on.
#pragma once

namespace rig {

// Every glFlush and glFinish since the program started.
int glFlushesAndFinishes();

}  // namespace rig
