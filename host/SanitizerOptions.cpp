// Under AddressSanitizer, every program of ours names the leaks that belong to the system's libraries: the GL
// driver and the message bus keep some memory for the life of the process. Other builds compile this to nothing.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKYREND_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SKYREND_ADDRESS_SANITIZER 1
#endif

#ifdef SKYREND_ADDRESS_SANITIZER
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:libGLX_mesa\nleak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A suppression matches only a library that is still loaded at exit.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
