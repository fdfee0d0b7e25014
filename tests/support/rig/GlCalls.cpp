#include "support/rig/GlCalls.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

std::atomic<int> flushes = 0, finishes = 0, clears = 0;

// The driver's own function of that name: the next after this program's in the order symbols are looked up.
template <class Call>
Call driver(const char* name) {
    auto* call = reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
    if (!call) throw std::runtime_error(std::string("the GL has no ") + name);
    return call;
}

}  // namespace

extern "C" {

GL_APICALL void GL_APIENTRY glFlush() {
    static const auto flush = driver<void (*)()>("glFlush");
    ++flushes;
    flush();
}

GL_APICALL void GL_APIENTRY glFinish() {
    static const auto finish = driver<void (*)()>("glFinish");
    ++finishes;
    finish();
}

GL_APICALL void GL_APIENTRY glClear(GLbitfield mask) {
    static const auto clear = driver<void (*)(GLbitfield)>("glClear");
    ++clears;
    clear(mask);
}

}  // extern "C"

rig::GlCalls rig::glCalls() {
    return {flushes, finishes, clears};
}

int rig::glFlushesAndFinishes() {
    return flushes + finishes;
}
