// The platform's services, which the application's Java part carries out.
#pragma once

#include <string>

#include "services/PlatJniHelpers.h"

class PlatBridge {
public:
    static void vibrate(int milliseconds);
    static void showToast(std::string text);
    static void showExitDialog();
    static void gamePause();

    static JavaText getVersionName();
    static JavaText getonlineTime();
    static JavaText getChannelId();

    // No platform offers these.
    static void gameExit() {}
    static void openMoreGameWeb() {}
    static std::string getIsSoundOn() { return "true"; }
};
