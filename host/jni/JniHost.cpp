/*
 * Carries a call to a static Java method over JNI and brings back its string. callStatic finds the
 * class and method, converts the arguments and gives an empty string at the first failure, while
 * CallFrame tidies up on every way out. The calling thread must already be attached to the virtual
 * machine, as it is not attached here.
 */
#include "host/jni/JniHost.h"

#include <vector>

namespace {

// Releases every local reference that is made during its life, and leaves no exception pending.
class CallFrame {
public:
    CallFrame(JNIEnv* env, int capacity) : env(env), pushed(env->PushLocalFrame(capacity) == JNI_OK) {}
    ~CallFrame() {
        env->ExceptionClear();
        // Without a frame of its own, popping would release the caller's references.
        if (pushed) env->PopLocalFrame(nullptr);
    }
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

    // No further call may be made while an exception is pending.
    bool failed() const { return env->ExceptionCheck() || !pushed; }

private:
    JNIEnv* env;
    bool pushed;
};

// Fills the union member that fits the argument's type. It must agree with the call's signature,
// by which Java reads the member.
struct ToJava {
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& value) const { return {.l = env->NewStringUTF(value.c_str())}; }

    JNIEnv* env;
};

std::string toNative(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return "";
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace

std::string JniHost::callStatic(const JavaCall& call) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return "";

    // The class and the result need a reference each, beside the arguments.
    const CallFrame frame(env, static_cast<int>(call.arguments.size()) + 2);
    if (frame.failed()) return "";
    const jclass type = env->FindClass(call.className.c_str());
    if (frame.failed()) return "";
    const jmethodID method = env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (frame.failed()) return "";

    std::vector<jvalue> arguments;
    for (const JavaArgument& argument : call.arguments) {
        // Making a Java string can throw, so each argument is checked before the next.
        arguments.push_back(std::visit(ToJava{env}, argument));
        if (frame.failed()) return "";
    }

    // "(I)V" returns nothing; any other signature must return a String, as the result is cast to
    // one.
    if (call.signature.ends_with(")V")) {
        env->CallStaticVoidMethodA(type, method, arguments.data());
        return "";
    }
    const auto result = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, arguments.data()));
    // The text is copied before the frame's end releases the result.
    return frame.failed() ? "" : toNative(env, result);
}
