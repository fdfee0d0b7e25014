// The player's saved progress. Setters change it in memory only; saveUserData writes what has changed.
#pragma once

#include <array>
#include <string_view>

class UserDataManager {
public:
    static constexpr int kMissionCount = 3;
    static constexpr int kRewardDays = 7;

    static UserDataManager* sharedUserDataManager();

    bool loadUserData();
    bool saveUserData();
    void resetUserData() {}

    // The date of the hub's last daily check.
    void setLastLoginYear(int year) { record.lastYear = year; }
    int getLastLoginYear() const { return record.lastYear; }
    void setLastLoginDay(int dayInYear) { record.lastDay = dayInYear; }
    int getLastLoginDay() const { return record.lastDay; }
    // The second of the day at which the hub was last left.
    void setLastExitMin(int second) { record.lastExitSecond = second; }
    int getLastExitMin() const { return record.lastExitSecond; }
    // Year x 100000 + day in the year x 100 + hour.
    void setBackRewardLeaveMinInDay(int stamp) { record.backRewardTime = stamp; }
    int getBackRewardLeaveMinInDay() const { return record.backRewardTime; }
    // 0 before the first login reward, then 1 to kRewardDays.
    void setRewardDay(int day) { record.rewardDay = day; }
    int getRewardDay() const { return record.rewardDay; }

    // Stamina, and the seconds to its next point: -1 when it is full, -2 when it is unlimited.
    void setPhysical(int points) { record.physical = points; }
    int getPhysical() const { return record.physical; }
    void setPhysicalTime(int seconds) { record.physicalTime = seconds; }
    int getPhysicalTime() const { return record.physicalTime; }

    void setSelectPlaneId(int planeId) { record.selectPlaneId = planeId; }
    int getSelectPlaneId() const { return record.selectPlaneId; }
    void setIsVip(bool vip) { record.vip = vip; }
    bool getIsVip() const { return record.vip; }
    void setIsFirst(bool first) { record.isFirst = first; }
    bool getIsFirst() const { return record.isFirst; }
    void setIsPopUnlock(bool popped) { record.popUnlock = popped; }
    bool isPopUnlock() const { return record.popUnlock; }

    // The number of stages passed and the best expedition distance only grow.
    void setPassId(int passId);
    int getPassId() const { return record.passId; }
    void setDistance(int distance);
    int getDistance() const { return record.bestDistance; }

    // Boosts chosen for the next battle.
    void chooseBoost(std::string_view itemId);
    void setDoubleHpScore(bool chosen) { record.doubleScoreHp = chosen; }
    bool getDoubleHpScore() const { return record.doubleScoreHp; }
    void setBulletMaxLv(bool chosen) { record.bulletMaxLv = chosen; }
    bool getBulletMaxLv() const { return record.bulletMaxLv; }
    void setSprint(bool chosen) { record.sprint = chosen; }
    bool isSprint() const { return record.sprint; }

    // Today's progress, which resetMissions starts afresh. An unknown mission is ignored and reads false.
    void setFinishedCount(int stages) { record.finishedCount = stages; }
    int getFinishedCount() const { return record.finishedCount; }
    void setFinishedBossCount(int stages) { record.finishedBossCount = stages; }
    int getFinishedBossCount() const { return record.finishedBossCount; }
    void setCanFreedraw(bool available) { record.freeDraw = available; }
    bool getCanFreedraw() const { return record.freeDraw; }
    void setMissionComplished(int mission);
    bool getMissionComplished(int mission) const;
    void setMissionRewardGet(int mission);
    bool getMissionRewardGet(int mission) const;
    void resetMissions();

    // The last tutorial step that ended (-1 before any), and the parts that the tutorial has reached.
    void setGuideIdx(int step) { record.lastGuideId = step; }
    int getGuideIdx() const { return record.lastGuideId; }
    void setStartGuide(bool done) { record.startGuide = done; }
    bool isStartGuideDone() const { return record.startGuide; }
    void setItemGuide(bool done) { record.itemGuide = done; }
    bool isItemGuideDone() const { return record.itemGuide; }
    void setUpdateGuide(bool done) { record.updateGuide = done; }
    bool isUpdateGuideDone() const { return record.updateGuide; }
    void setBuyPlaneGuide(bool done) { record.buyPlaneGuide = done; }
    bool isBuyPlaneGuideDone() const { return record.buyPlaneGuide; }
    void setRebornGuide(bool done) { record.rebornGuide = done; }
    bool isRebornGuideDone() const { return record.rebornGuide; }
    void setModeGuide(bool done) { record.modeGuide = done; }
    bool isModeGuideDone() const { return record.modeGuide; }
    void setTipGuide(bool done) { record.tipGuide = done; }
    bool isTipGuideDone() const { return record.tipGuide; }
    // The tutorial's gifts that are the player's, so that a part played again after a break gives none twice. Saved
    // as bits of one number; a save from before them has none.
    enum class GuideGift { BoostKit = 1, PlaneLevel = 2, StrikeLevel = 4 };
    void setGuideGiftGiven(GuideGift gift) { record.guideGifts |= static_cast<int>(gift); }
    bool isGuideGiftGiven(GuideGift gift) const { return (record.guideGifts & static_cast<int>(gift)) != 0; }

    // These are no part of the record and need no saveUserData.
    int getGoldCount() const;
    void addGoldCount(int gold);
    void removeGoldCount(int gold);
    int getUnlock() const;
    void setIsFreeItemGet(bool taken, int stageNumber);
    bool getIsFreeItemGet(int stageNumber) const;

private:
    // The initial values are those of a new player.
    struct Record {
        int lastYear = 0;
        int lastDay = 0;
        int lastExitSecond = 0;
        int rewardDay = 0;
        int selectPlaneId = 0;
        bool isFirst = true;
        bool isGuided = false;
        int physical = 10;
        int physicalTime = 600;
        int backRewardTime = 0;
        int finishedCount = 0;
        int finishedBossCount = 0;
        bool bulletMaxLv = false;
        bool doubleScoreHp = false;
        int passId = 0;
        std::array<bool, kMissionCount> missionComplete{};
        std::array<bool, kMissionCount> missionRewardTaken{};
        int lastGuideId = -1;
        bool startGuide = false;
        bool itemGuide = false;
        bool updateGuide = false;
        bool buyPlaneGuide = false;
        bool rebornGuide = false;
        bool modeGuide = false;
        bool tipGuide = false;
        int guideGifts = 0;
        int bestDistance = 0;
        bool sprint = false;
        bool popUnlock = false;
        bool vip = false;
        bool freeDraw = true;
    };

    // Calls visit(key, current value, saved value) for every field.
    template <typename Visit>
    void forEachField(Visit visit);

    Record record;
    Record savedRecord;  // as last loaded or saved
};
