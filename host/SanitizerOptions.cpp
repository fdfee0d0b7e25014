// Under AddressSanitizer, every program of ours names the leaks that belong to the system's libraries: the GL
// driver and the message bus keep some memory for the life of the process. Other builds compile this to nothing.
#include "SanitizerOptions.h"

#ifdef SKYREND_ADDRESS_SANITIZER
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:libGLX_mesa\nleak:libdbus-1.so\n";
}
// intercept_tls_get_addr=0: this toolchain's runtime guesses the bounds of a thread-local block that the loader made
// with malloc (one of a library opened after start, such as the GL driver's shader compiler) from a header that only
// older C libraries put before it. For a block that lies 16 bytes past a page boundary, a run in some hundreds, the
// guess is read from the allocator's own chunk header, and the leak check faults scanning it ("Tracer caught signal
// 11") instead of reporting. The blocks still count as roots, since the check takes whatever the loader allocated
// as reachable. Leaving the guess out can only take roots away, never hide a leak.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

// A suppression matches only a library that is still loaded at exit.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
