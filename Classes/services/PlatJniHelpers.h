// Calls a static method of a Java class through the installed JavaHost, one function for each signature.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

// The class of the application's Java part that both bridges call.
inline constexpr char kJniHelpClass[] = "com/tw/jni/JniHelp";

// A text from the Java side: a NUL-terminated buffer from malloc, never null, which frees itself.
using JavaText = std::unique_ptr<char, decltype(&std::free)>;
JavaText toJavaText(const std::string& text);

class PlatJniHelpers {
public:
    static void jniCommonVoidCall(const char* method, const char* className);
    static void jniCommonVoidCall(const char* method, const char* className, int a);
    static void jniCommonVoidCall(const char* method, const char* className, bool a);
    static void jniCommonVoidCall(const char* method, const char* className, const char* a);
    static void jniCommonVoidCall(const char* method, const char* className, const char* a, const char* b);
    static void jniCommonVoidCall(const char* method, const char* className, double a, int b);
    static void jniCommonVoidCall(const char* method, const char* className, const char* a, int b, double c);
    static void jniCommonVoidCall(const char* method, const char* className, const char* a, int b, double c, int d);
    static void jniCommonVoidCall(const char* method, const char* className, const char* a, int b, int c,
                                  const char* d);
    static std::string jniCommonStringCall(const char* method, const char* className);
    static std::string jniCommonStringCall(const char* method, const char* className, const char* a);
};
