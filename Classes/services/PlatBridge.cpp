/*
 * Forwards the game's platform requests as static calls on one Java class. The C++ type of an
 * argument picks the overload of jniCommonVoidCall, and with it the signature under which Java is
 * searched.
 */
#include "services/PlatBridge.h"

void PlatBridge::vibrate(int milliseconds) {
    PlatJniHelpers::jniCommonVoidCall("Vibrate", kJniHelpClass, milliseconds);
}

void PlatBridge::showToast(std::string text) {
    PlatJniHelpers::jniCommonVoidCall("showToast", kJniHelpClass, text.c_str());
}

void PlatBridge::showExitDialog() {
    PlatJniHelpers::jniCommonVoidCall("showExitDialog", kJniHelpClass);
}

void PlatBridge::gamePause() {
    PlatJniHelpers::jniCommonVoidCall("pauseGame", kJniHelpClass);
}

JavaText PlatBridge::getVersionName() {
    // With no host installed the call yields an empty string, so the caller gets an empty buffer,
    // not null.
    return toJavaText(PlatJniHelpers::jniCommonStringCall("getVersionName", kJniHelpClass));
}

JavaText PlatBridge::getonlineTime() {
    return toJavaText(PlatJniHelpers::jniCommonStringCall("getOnlineTime", kJniHelpClass));
}

JavaText PlatBridge::getChannelId() {
    return toJavaText(PlatJniHelpers::jniCommonStringCall("getChannelId", kJniHelpClass));
}
