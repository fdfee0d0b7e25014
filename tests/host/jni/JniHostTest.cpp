/*
 * Sends calls through the bridges to a real Java VM and checks what arrives there and what comes
 * back. The tests share one VM, and each installs its own JniHost over it before calling a bridge.
 * The Java class keeps a record of the calls it receives, which takeCalls fetches as one string to
 * compare.
 */
#include "host/jni/JniHost.h"

#include <gtest/gtest.h>

#include "services/AnalyzeBridge.h"
#include "services/GameUtils.h"
#include "services/PlatBridge.h"

namespace {

// A process gets one VM. Its -Xcheck:jni warnings go to the output, where the test's registration looks for them.
JavaVM* javaVm() {
    static JavaVM* const vm = [] {
        char classPath[] = "-Djava.class.path=" SKYREND_TEST_JAR;
        char checks[] = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath}, {checks}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        JNI_CreateJavaVM(&created, &env, &arguments);
        return created;
    }();
    return vm;
}

class JniHostTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(javaVm(), nullptr);
        JavaHost::install(&host);
        // Drops what an earlier test left in the record: the first one asks for lives after it has
        // read the record.
        ask("takeCalls");
    }

    static std::string ask(const char* method) { return PlatJniHelpers::jniCommonStringCall(method, kJniHelpClass); }

    JniHost host{javaVm()};
};

TEST_F(JniHostTest, CarriesEverySignature) {
    PlatBridge::showExitDialog();
    PlatBridge::vibrate(-500);
    AnalyzeBridge::setLogEnabled(true);
    PlatBridge::showToast("café");
    AnalyzeBridge::addCustomEvent("id", "value");
    AnalyzeBridge::bonus(2.5, 3);
    AnalyzeBridge::use("shield", 1, 600.25);
    AnalyzeBridge::bonus("strike", 4, 0.5, 6);
    AnalyzeBridge::setUserInfo("rook", 7, 8, "post");
    EXPECT_EQ(ask("takeCalls"),
              "[showExitDialog][Vibrate, -500][setLogEnabled, true][showToast, café, 4][addCustomEvent, id, value]"
              "[bonus, 2.5, 3][use, shield, 1, 600.25][bonus, strike, 4, 0.5, 6][setUserInfo, rook, 7, 8, post]");
    EXPECT_STREQ(PlatBridge::getVersionName().get(), "1.2 β");
    EXPECT_STREQ(AnalyzeBridge::getOnlineValue("lives").get(), "7");
}

TEST_F(JniHostTest, FailedCallsGiveNothingAndLeaveTheVmUsable) {
    EXPECT_STREQ(PlatBridge::getonlineTime().get(), "");  // returns null
    AnalyzeBridge::startLevel("1-1");                     // missing
    PlatBridge::gamePause();                              // throws
    EXPECT_EQ(PlatJniHelpers::jniCommonStringCall("getVersionName", "no/such/Class"), "");

    // One call makes two lookups, lives_ and then lives, and the answer 7 wins over the 3 passed
    // in. The failed calls above leave no entry in the record.
    EXPECT_EQ(GameUtils::getOnlineValue("lives", 3), 7);
    EXPECT_EQ(ask("takeCalls"), "[getOnlineValue, lives_][getOnlineValue, lives]");
}

TEST_F(JniHostTest, ReleasesItsReferences) {
    PlatBridge::showToast("short-lived");
    // A local reference left by the call would keep the string alive, as no return to Java comes
    // to free it.
    EXPECT_EQ(ask("lastToastIsAlive"), "false");
}

}  // namespace
