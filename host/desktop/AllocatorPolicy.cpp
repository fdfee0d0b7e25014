#include "host/desktop/AllocatorPolicy.h"

#include <cstdlib>  // which names the C library
#ifdef __GLIBC__
#include <malloc.h>
#endif

void setAllocatorPolicy() {
#ifdef __GLIBC__
    // Pixels on their way to the driver, and the driver's copies of them, are large blocks that come and go with
    // screens. By default the allocator raises this bound to the largest block freed so far, after which such
    // blocks come from the heap and leave holes there that it keeps; held fixed, each goes back when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Fixing that bound also fixes the one for giving back the free top of the heap, which the allocator would raise
    // along with it. The driver takes a few megabytes of small blocks for each frame's drawing and frees them as the
    // frame is filled; at the default bound of 128 KB every frame gave them back and then took them again, a page
    // fault at a time, on the one thread that feeds the GL.
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
}
