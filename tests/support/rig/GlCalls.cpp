#include "support/rig/GlCalls.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

std::atomic<int> handOvers = 0;

using Call = void (*)();

// The driver's own function of that name: the next after this program's in the order symbols are looked up.
Call driver(const char* name) {
    auto* call = reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
    if (!call) throw std::runtime_error(std::string("the GL has no ") + name);
    return call;
}

}  // namespace

extern "C" {

GL_APICALL void GL_APIENTRY glFlush() {
    static const Call flush = driver("glFlush");
    ++handOvers;
    flush();
}

GL_APICALL void GL_APIENTRY glFinish() {
    static const Call finish = driver("glFinish");
    ++handOvers;
    finish();
}

}  // extern "C"

int rig::glFlushesAndFinishes() {
    return handOvers;
}
