// A library with a thread-local block of 24 bytes, as the GL driver's shader compiler has. Opened after start, it has
// no room in the blocks made with each thread: the loader makes its block with malloc when a thread first touches it.

extern "C" {

thread_local void* threadLocalSlots[3];

// Touches the calling thread's block, and gives where it lies.
void* const* touchThreadLocalBlock() {
    threadLocalSlots[0] = threadLocalSlots;
    return threadLocalSlots;
}
}
