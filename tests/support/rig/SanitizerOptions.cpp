// The GL driver keeps some memory for the life of the process, which is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:libGLX_mesa\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#ifdef __SANITIZE_ADDRESS__
// A suppression matches only a library that is still loaded at exit.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
