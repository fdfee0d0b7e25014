// Every key of the settings store. Players' save files hold these spellings, so none may change.
#pragma once

namespace saved {

// UserDataManager's record.
inline constexpr char kLastYear[] = "lastYear";
inline constexpr char kLastDay[] = "lastDay";
// Holds a second of the day, 0 to 86399, although the stored spelling speaks of minutes.
inline constexpr char kLastExitSecond[] = "lastMin";
inline constexpr char kRewardDay[] = "rewardDay";
inline constexpr char kSelectPlaneId[] = "selectPlaneId";
// A store without this key reads as true, which marks a new player.
inline constexpr char kIsFirst[] = "isFirst";
inline constexpr char kIsGuided[] = "isGuided";
inline constexpr char kPhysical[] = "physical";
// Besides seconds, it can hold -1 for full or -2 for unlimited stamina.
inline constexpr char kPhysicalTime[] = "physicalTime";
// Hour 13 of day 45 in 2024 is stored as 202404513.
inline constexpr char kBackRewardTime[] = "backRewardTime";
inline constexpr char kFinishedCount[] = "finished_count";
inline constexpr char kFinishedBossCount[] = "finished_boss_count";
inline constexpr char kBulletMaxLv[] = "bullet_max_lv";
inline constexpr char kDoubleScoreHp[] = "double_score_hp";
inline constexpr char kPassId[] = "passid";
// Missions count from 0 in the code, so this key belongs to mission 0 and the 3rd to mission 2.
inline constexpr char kMission1Complete[] = "mission_1st_complete";
inline constexpr char kMission2Complete[] = "mission_2nd_complete";
inline constexpr char kMission3Complete[] = "mission_3rd_complete";
inline constexpr char kMission1Reward[] = "mission_1st_reward";
inline constexpr char kMission2Reward[] = "mission_2nd_reward";
inline constexpr char kMission3Reward[] = "mission_3rd_reward";
// Reads as -1 when absent, because 0 is already a valid step.
inline constexpr char kLastGuideId[] = "last_guide_id";
inline constexpr char kStartGuide[] = "start_guide";
inline constexpr char kItemGuide[] = "item_guide";
inline constexpr char kUpdateGuide[] = "update_guide";
inline constexpr char kBuyPlaneGuide[] = "buy_plane_guide";
inline constexpr char kRebornGuide[] = "reborn_guide";
inline constexpr char kModeGuide[] = "new_mode_guide";
inline constexpr char kTipGuide[] = "tip_guide";
// A sum of bits: 5 means that gifts 1 and 4 were given and gift 2 was not.
inline constexpr char kGuideGifts[] = "guide_gifts";
// Under any other spelling, the best distance of an existing player would read as 0.
inline constexpr char kBestDistance[] = "height_ditance";
inline constexpr char kSprint[] = "is_sprint";
inline constexpr char kPopUnlock[] = "is_pop_unlock";
inline constexpr char kVip[] = "is_vip";
inline constexpr char kFreeDraw[] = "free_draw";

// Followed by a stage's number.
inline constexpr char kFreeItemPrefix[] = "userdata_key_freeitem_";

// GameConfig's switches.
inline constexpr char kSound[] = "sound";
inline constexpr char kMusic[] = "music";
// A separate flag from isFirst, which is part of UserDataManager's record.
inline constexpr char kFirstPlay[] = "firstplay";

}  // namespace saved
