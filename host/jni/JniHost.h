// Carries the game's Java calls into a real Java VM.
#pragma once

#include <jni.h>

#include "services/JavaHost.h"

class JniHost : public JavaHost {
public:
    explicit JniHost(JavaVM* vm) : vm(vm) {}

    // The calling thread must be attached to the VM. An exception that the method throws is dropped.
    std::string callStatic(const JavaCall& call) override;

private:
    JavaVM* vm;
};
