/*
 * Turns typed C++ calls into static Java calls. The public overloads pair their parameter list
 * with the JNI signature that matches it, and hand both to call(), which is the one place that
 * reaches the JavaHost. JNI finds a method by name and signature together, so a new overload needs
 * a signature whose letters follow its parameters in order.
 */
#include "services/PlatJniHelpers.h"

#include <cstring>
#include <new>

#include "services/JavaHost.h"

namespace {

// Without an installed host nothing is called and the result is empty. The void overloads drop the
// result.
std::string call(const char* method, const char* className, const char* signature,
                 std::vector<JavaArgument> arguments = {}) {
    JavaHost* host = JavaHost::installed();
    return host ? host->callStatic({className, method, signature, std::move(arguments)}) : "";
}

// Null becomes an empty text, because a std::string must not be built from a null pointer.
std::string text(const char* characters) {
    return characters ? characters : "";
}

}  // namespace

// strdup allocates with malloc, which is why std::free is the matching deleter. The copy ends at
// the first NUL inside the text.
JavaText toJavaText(const std::string& text) {
    JavaText buffer(strdup(text.c_str()), std::free);
    // strdup returns null when memory runs out; throwing here keeps the promise that a JavaText is
    // never null.
    if (!buffer) throw std::bad_alloc();
    return buffer;
}

void PlatJniHelpers::jniCommonVoidCall(const char* method, const char* className) {
    call(method, className, "()V");
}

void PlatJniHelpers::jniCommonVoidCall(const char* method, const char* className, int a) {
    call(method, className, "(I)V", {a});
}

// Without this overload a bool would be promoted to int and go out under (I)V, which does not
// match a Java method that takes a boolean.
void PlatJniHelpers::jniCommonVoidCall(const char* method, const char* className, bool a) {
    call(method, className, "(Z)V", {a});
}

void PlatJniHelpers::jniCommonVoidCall(const char* method, const char* className, const char* a) {
    call(method, className, "(Ljava/lang/String;)V", {text(a)});
}

void PlatJniHelpers::jniCommonVoidCall(const char* method, const char* className, const char* a, const char* b) {
    call(method, className, "(Ljava/lang/String;Ljava/lang/String;)V", {text(a), text(b)});
}

void PlatJniHelpers::jniCommonVoidCall(const char* method, const char* className, double a, int b) {
    call(method, className, "(DI)V", {a, b});
}

void PlatJniHelpers::jniCommonVoidCall(const char* method, const char* className, const char* a, int b, double c) {
    call(method, className, "(Ljava/lang/String;ID)V", {text(a), b, c});
}

void PlatJniHelpers::jniCommonVoidCall(const char* method, const char* className, const char* a, int b, double c,
                                       int d) {
    call(method, className, "(Ljava/lang/String;IDI)V", {text(a), b, c, d});
}

void PlatJniHelpers::jniCommonVoidCall(const char* method, const char* className, const char* a, int b, int c,
                                       const char* d) {
    call(method, className, "(Ljava/lang/String;IILjava/lang/String;)V", {text(a), b, c, text(d)});
}

std::string PlatJniHelpers::jniCommonStringCall(const char* method, const char* className) {
    return call(method, className, "()Ljava/lang/String;");
}

std::string PlatJniHelpers::jniCommonStringCall(const char* method, const char* className, const char* a) {
    return call(method, className, "(Ljava/lang/String;)Ljava/lang/String;", {text(a)});
}
