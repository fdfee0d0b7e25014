/*
 * Forwards each call to a static Java method of the same name in the class kJniHelpClass. Methods
 * are named by strings, so the C++ compiler cannot notice a name that Java lacks. Nothing is kept
 * or queued here, and getOnlineValue alone brings an answer back.
 */
#include "services/AnalyzeBridge.h"

void AnalyzeBridge::setLogEnabled(bool enabled) {
    PlatJniHelpers::jniCommonVoidCall("setLogEnabled", kJniHelpClass, enabled);
}

void AnalyzeBridge::addCustomEvent(std::string eventId, std::string value) {
    PlatJniHelpers::jniCommonVoidCall("addCustomEvent", kJniHelpClass, eventId.c_str(), value.c_str());
}

void AnalyzeBridge::beginLogPageView(const char* page) {
    PlatJniHelpers::jniCommonVoidCall("beginLogPageView", kJniHelpClass, page);
}

void AnalyzeBridge::endLogPageView(const char* page) {
    PlatJniHelpers::jniCommonVoidCall("endLogPageView", kJniHelpClass, page);
}

// Yields nothing itself; values are read one at a time, by key, through getOnlineValue.
void AnalyzeBridge::updateOnlineConfig() {
    PlatJniHelpers::jniCommonVoidCall("updateOnlineConfig", kJniHelpClass);
}

JavaText AnalyzeBridge::getOnlineValue(std::string key) {
    return toJavaText(PlatJniHelpers::jniCommonStringCall("getOnlineValue", kJniHelpClass, key.c_str()));
}

void AnalyzeBridge::setUserLevel(const char* level) {
    PlatJniHelpers::jniCommonVoidCall("setUserLevel", kJniHelpClass, level);
}

void AnalyzeBridge::setUserInfo(const char* userId, int age, int gender, const char* source) {
    PlatJniHelpers::jniCommonVoidCall("setUserInfo", kJniHelpClass, userId, age, gender, source);
}

void AnalyzeBridge::startLevel(const char* levelName) {
    PlatJniHelpers::jniCommonVoidCall("startLevel", kJniHelpClass, levelName);
}

void AnalyzeBridge::finishLevel(const char* levelName) {
    PlatJniHelpers::jniCommonVoidCall("finishLevel", kJniHelpClass, levelName);
}

void AnalyzeBridge::failLevel(const char* levelName) {
    PlatJniHelpers::jniCommonVoidCall("failLevel", kJniHelpClass, levelName);
}

// JNI finds a method by its exact signature, so a change to the type or order of these parameters
// needs the same change in Java.
void AnalyzeBridge::buy(const char* item, int count, double price) {
    PlatJniHelpers::jniCommonVoidCall("buy", kJniHelpClass, item, count, price);
}

void AnalyzeBridge::use(const char* item, int count, double price) {
    PlatJniHelpers::jniCommonVoidCall("use", kJniHelpClass, item, count, price);
}

void AnalyzeBridge::bonus(double gold, int source) {
    PlatJniHelpers::jniCommonVoidCall("bonus", kJniHelpClass, gold, source);
}

// Shares its Java name with the overload above, so only the argument list tells Java which of the
// two is meant.
void AnalyzeBridge::bonus(const char* item, int count, double price, int source) {
    PlatJniHelpers::jniCommonVoidCall("bonus", kJniHelpClass, item, count, price, source);
}
