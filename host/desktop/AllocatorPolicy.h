// How the C library's allocator is to treat the large blocks of pixels that come and go with screens.
#pragma once

// Called before anything else by the desktop game, and by the test harness so that its memory figures are the
// game's. Does nothing with an allocator other than the GNU C library's.
void setAllocatorPolicy();
