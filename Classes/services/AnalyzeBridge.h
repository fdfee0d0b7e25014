// Analytics events and online configuration values, which the application's Java part handles.
#pragma once

#include <string>

#include "services/PlatJniHelpers.h"

// Needs no instance and holds no state: each call goes straight to Java through PlatJniHelpers,
// and since all but getOnlineValue return void, a caller cannot tell whether an event arrived.
class AnalyzeBridge {
public:
    static void setLogEnabled(bool enabled);
    static void addCustomEvent(std::string eventId, std::string value);
    static void beginLogPageView(const char* page);
    static void endLogPageView(const char* page);

    static void updateOnlineConfig();
    static JavaText getOnlineValue(std::string key);

    static void setUserLevel(const char* level);
    static void setUserInfo(const char* userId, int age, int gender, const char* source);

    static void startLevel(const char* levelName);
    static void finishLevel(const char* levelName);
    static void failLevel(const char* levelName);

    static void buy(const char* item, int count, double price);
    static void use(const char* item, int count, double price);
    static void bonus(double gold, int source);
    // A leading item name selects this overload; bonus(500, 1) takes the one above and reports
    // gold.
    static void bonus(const char* item, int count, double price, int source);
};
