/*
 * Keeps the player's progress in a record in memory, next to a copy of what was last loaded or
 * saved. Loading fills the record from the save file over a new player's values and limits the
 * risky fields; saving writes only the fields that differ from the copy. Both go through one list
 * that pairs keys with fields. Loading has to come first, because until then the copy holds
 * defaults and not what the file holds. Gold, the expedition unlock and the free items bypass the
 * record and go straight to the store or the save file.
 */
#include "data/UserDataManager.h"

#include <algorithm>
#include <string>

#include "data/ItemIds.h"
#include "data/Params.h"
#include "data/SavedKeys.h"
#include "data/Stamina.h"
#include "engine/save/SaveFile.h"
#include "store/Store.h"

using namespace engine;

namespace {

// The type of the fallback chooses between the two overloads, so an int field is read as an int
// and a bool field as a bool.
int storedOr(const char* key, int fallback) {
    return saveFile().getInt(key, fallback);
}

bool storedOr(const char* key, bool fallback) {
    return saveFile().getBool(key, fallback);
}

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kMostWinsInADay = 1'000'000;  // far more than a day can hold, and far from overflowing

bool isMission(int mission) {
    return mission >= 0 && mission < UserDataManager::kMissionCount;
}

// Stage 12 gives "userdata_key_freeitem_12".
std::string freeItemKey(int stageNumber) {
    return saved::kFreeItemPrefix + std::to_string(stageNumber);
}

}  // namespace

// Built on the first call and kept until the program ends. Callers must not delete it.
UserDataManager* UserDataManager::sharedUserDataManager() {
    static UserDataManager s_userDataManager;
    return &s_userDataManager;
}

// The only link between keys and fields. A new field that gets no line here is neither loaded nor
// saved. The record's value comes as a reference so that loading can assign to it.
template <typename Visit>
void UserDataManager::forEachField(Visit visit) {
    visit(saved::kLastYear, record.lastYear, savedRecord.lastYear);
    visit(saved::kLastDay, record.lastDay, savedRecord.lastDay);
    visit(saved::kLastExitSecond, record.lastExitSecond, savedRecord.lastExitSecond);
    visit(saved::kRewardDay, record.rewardDay, savedRecord.rewardDay);
    visit(saved::kSelectPlaneId, record.selectPlaneId, savedRecord.selectPlaneId);
    visit(saved::kIsFirst, record.isFirst, savedRecord.isFirst);
    visit(saved::kIsGuided, record.isGuided, savedRecord.isGuided);
    visit(saved::kPhysical, record.physical, savedRecord.physical);
    visit(saved::kPhysicalTime, record.physicalTime, savedRecord.physicalTime);
    visit(saved::kBackRewardTime, record.backRewardTime, savedRecord.backRewardTime);
    visit(saved::kFinishedCount, record.finishedCount, savedRecord.finishedCount);
    visit(saved::kFinishedBossCount, record.finishedBossCount, savedRecord.finishedBossCount);
    visit(saved::kBulletMaxLv, record.bulletMaxLv, savedRecord.bulletMaxLv);
    visit(saved::kDoubleScoreHp, record.doubleScoreHp, savedRecord.doubleScoreHp);
    visit(saved::kPassId, record.passId, savedRecord.passId);
    // Each mission flag has a key of its own, so a larger kMissionCount also needs new keys and
    // new lines here.
    visit(saved::kMission1Complete, record.missionComplete[0], savedRecord.missionComplete[0]);
    visit(saved::kMission2Complete, record.missionComplete[1], savedRecord.missionComplete[1]);
    visit(saved::kMission3Complete, record.missionComplete[2], savedRecord.missionComplete[2]);
    visit(saved::kMission1Reward, record.missionRewardTaken[0], savedRecord.missionRewardTaken[0]);
    visit(saved::kMission2Reward, record.missionRewardTaken[1], savedRecord.missionRewardTaken[1]);
    visit(saved::kMission3Reward, record.missionRewardTaken[2], savedRecord.missionRewardTaken[2]);
    visit(saved::kLastGuideId, record.lastGuideId, savedRecord.lastGuideId);
    visit(saved::kStartGuide, record.startGuide, savedRecord.startGuide);
    visit(saved::kItemGuide, record.itemGuide, savedRecord.itemGuide);
    visit(saved::kUpdateGuide, record.updateGuide, savedRecord.updateGuide);
    visit(saved::kBuyPlaneGuide, record.buyPlaneGuide, savedRecord.buyPlaneGuide);
    visit(saved::kRebornGuide, record.rebornGuide, savedRecord.rebornGuide);
    visit(saved::kModeGuide, record.modeGuide, savedRecord.modeGuide);
    visit(saved::kTipGuide, record.tipGuide, savedRecord.tipGuide);
    visit(saved::kGuideGifts, record.guideGifts, savedRecord.guideGifts);
    visit(saved::kBestDistance, record.bestDistance, savedRecord.bestDistance);
    visit(saved::kSprint, record.sprint, savedRecord.sprint);
    visit(saved::kPopUnlock, record.popUnlock, savedRecord.popUnlock);
    visit(saved::kVip, record.vip, savedRecord.vip);
    visit(saved::kFreeDraw, record.freeDraw, savedRecord.freeDraw);
}

bool UserDataManager::loadUserData() {
    // Drops unsaved changes and sets the defaults, which then serve as the fallback for each key
    // that the file lacks.
    record = {};
    forEachField([](const char* key, auto& value, auto) { value = storedOr(key, value); });
    // These index tables.
    record.selectPlaneId = std::clamp(record.selectPlaneId, 0, kPlaneCount - 1);
    // 0 stays valid, since it means that no login reward has been taken yet.
    record.rewardDay = std::clamp(record.rewardDay, 0, kRewardDays);
    // A count of passed stages and not an index, so kStageCount itself is allowed.
    record.passId = std::clamp(record.passId, 0, kStageCount);
    // These go into arithmetic, which a file edited by hand must not overflow. Each range holds every value that
    // play leaves: stamina above the most is capped at the hub anyway.
    record.lastExitSecond = std::clamp(record.lastExitSecond, 0, kSecondsPerDay - 1);
    record.physical = std::clamp(record.physical, 0, stamina::kMostPoints);
    // The lower end keeps the markers -1 and -2, and the upper end is 600, the value a new player
    // starts with.
    record.physicalTime = std::clamp(record.physicalTime, stamina::kUnlimited, 2 * stamina::kSecondsPerPoint);
    record.finishedCount = std::clamp(record.finishedCount, 0, kMostWinsInADay);
    record.finishedBossCount = std::clamp(record.finishedBossCount, 0, kMostWinsInADay);
    // Copied after the limits are applied, so a corrected value does not count as a change. If the
    // file says 99 stamina, the record holds 10 and the file keeps 99 until the field changes and
    // is saved.
    savedRecord = record;
    return true;
}

bool UserDataManager::saveUserData() {
    forEachField([](const char* key, auto value, auto savedValue) {
        if (value != savedValue) saveFile().set(key, value);
    });
    // Without this, the next save would write the same fields again, and a field set back to its
    // older value would be skipped.
    savedRecord = record;
    return true;
}

void UserDataManager::setPassId(int passId) {
    // Replaying stage 3 with 8 stages passed leaves the count at 8.
    record.passId = std::max(record.passId, passId);
}

void UserDataManager::setDistance(int distance) {
    record.bestDistance = std::max(record.bestDistance, distance);
}

void UserDataManager::setMissionComplished(int mission) {
    if (isMission(mission)) record.missionComplete[mission] = true;
}

bool UserDataManager::getMissionComplished(int mission) const {
    // The range test must come first, as it keeps a bad number from reaching the array.
    return isMission(mission) && record.missionComplete[mission];
}

void UserDataManager::setMissionRewardGet(int mission) {
    if (isMission(mission)) record.missionRewardTaken[mission] = true;
}

bool UserDataManager::getMissionRewardGet(int mission) const {
    return isMission(mission) && record.missionRewardTaken[mission];
}

// Counts, completion and taken rewards are cleared together, so that a mission can be both
// finished and rewarded again. The change stays in memory until saveUserData.
void UserDataManager::resetMissions() {
    record.finishedCount = 0;
    record.finishedBossCount = 0;
    record.missionComplete = {};
    record.missionRewardTaken = {};
    record.freeDraw = true;
}

int UserDataManager::getGoldCount() const {
    return store::balance(item::kGold);
}

void UserDataManager::addGoldCount(int gold) {
    store::give(item::kGold, gold);
}

void UserDataManager::removeGoldCount(int gold) {
    store::take(item::kGold, gold);
}

int UserDataManager::getUnlock() const {
    return store::balance(item::kExpeditionMode);
}

void UserDataManager::setIsFreeItemGet(bool taken, int stageNumber) {
    // Written at once under the stage's own key, so the number of stages does not affect the
    // record.
    saveFile().set(freeItemKey(stageNumber), taken);
}

bool UserDataManager::getIsFreeItemGet(int stageNumber) const {
    // A stage without a key reads as not taken.
    return saveFile().getBool(freeItemKey(stageNumber), false);
}

// Only switches boosts on: an earlier choice stays set, and an id that matches none of the three
// changes nothing.
void UserDataManager::chooseBoost(std::string_view itemId) {
    if (itemId == item::kFullFireBoost) setBulletMaxLv(true);
    if (itemId == item::kDoubleScoreBoost) setDoubleHpScore(true);
    if (itemId == item::kSprintBoost) setSprint(true);
}
