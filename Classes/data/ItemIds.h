// The id of every good whose balance the store holds.
#pragma once

#include <array>

namespace item {

// Gold, and the packs for which the store itself credits gold.
inline constexpr char kGold[] = "itemid_currency_goldcoin";
inline constexpr char kSmallGoldPack[] = "itemid_currency_gold_notenough_pack_1";
inline constexpr char kBigGoldPack[] = "itemid_currency_gold_notenough_pack_2";
inline constexpr char kSuperGoldPack[] = "itemid_good_supergold_pack";

// Skill levels, 0 to 5.
inline constexpr char kBulletLevel[] = "itemid_good_bullet_lv";
inline constexpr char kWingPlaneLevel[] = "itemid_good_wing_plane_lv";
inline constexpr char kBurstLevel[] = "itemid_good_burst_lv";
inline constexpr char kProtectLevel[] = "itemid_good_protect_lv";
inline constexpr char kKillSkillLevel[] = "itemid_good_killskill_lv";
inline constexpr char kAttackRangeLevel[] = "itemid_good_attack_range_lv";

// Each raises one skill to its top level.
inline constexpr char kBulletTopLevel[] = "itemid_good_bullet_lv_rmb";
inline constexpr char kWingPlaneTopLevel[] = "itemid_good_wing_plane_lv_rmb";
inline constexpr char kBurstTopLevel[] = "itemid_good_burst_lv_rmb";
inline constexpr char kProtectTopLevel[] = "itemid_good_protect_lv_rmb";
inline constexpr char kKillSkillTopLevel[] = "itemid_good_killskill_lv_rmb";
inline constexpr char kAttackRangeTopLevel[] = "itemid_good_attack_range_lv_rmb";

// Planes and their levels, 0 to 19. These ids count the planes from 1.
inline constexpr char kPlane2[] = "itemid_good_plane_2";
inline constexpr char kPlane3[] = "itemid_good_plane_3";
inline constexpr char kPlane4[] = "itemid_good_plane_4";
inline constexpr char kPlane1Level[] = "itemid_good_plane_1_lv";
inline constexpr char kPlane2Level[] = "itemid_good_plane_2_lv";
inline constexpr char kPlane3Level[] = "itemid_good_plane_3_lv";
inline constexpr char kPlane4Level[] = "itemid_good_plane_4_lv";

// Used up one at a time.
inline constexpr char kShieldCharge[] = "itemid_good_protect";
inline constexpr char kStrikeCharge[] = "itemid_good_nirvana";
inline constexpr char kReviveCount[] = "itemid_good_revive_count";
inline constexpr char kSuperReviveCount[] = "itemid_good_revive_super_count";
inline constexpr char kFullFireBoost[] = "itemid_good_bullet_max";
inline constexpr char kDoubleScoreBoost[] = "itemid_good_double_score_hp";
inline constexpr char kSprintBoost[] = "itemid_good_sprint";

// Owned from a balance of 1.
inline constexpr char kExpeditionMode[] = "itemid_good_unlock_expedition_mode";
inline constexpr char kUnlimitedStamina[] = "itemid_good_tili_rmb";
inline constexpr char kOpenAll[] = "itemid_good_open_all";

// Obtained for what they grant.
inline constexpr char kRevive[] = "itemid_good_revive";
inline constexpr char kSuperRevive[] = "itemid_good_revive_super";
inline constexpr char kStaminaRefill[] = "itemid_good_tili";
inline constexpr char kAllLevelsPack[] = "itemid_good_alllvup_pack";
inline constexpr char kAllPlanesPack[] = "itemid_good_planeall_pack";
inline constexpr char kAllStaminaPack[] = "itemid_good_alltili_pack";
inline constexpr char kRevivePack[] = "itemid_good_revive_pack";
inline constexpr char kUnlockPack[] = "itemid_good_unlock_pack";
inline constexpr char kSupremePack[] = "itemid_good_zhizhun_pack";
inline constexpr char kTycoonPack[] = "itemid_good_tuhao_pack";
inline constexpr char kGiftPack1[] = "itemid_good_gift_pack_1";
inline constexpr char kGiftPack2[] = "itemid_good_gift_pack_2";
inline constexpr char kGiftPack3[] = "itemid_good_gift_pack_3";
inline constexpr char kShieldPack[] = "itemid_good_protect_pack";
inline constexpr char kStrikePack[] = "itemid_good_nirvana_pack";
inline constexpr char kOpenAllPack[] = "itemid_good_openall_pack";
inline constexpr char kTenDrawPack[] = "itemid_good_tendraw_pack";

// Never sent to the store: it stands for a tycoon pack that was obtained during a battle.
inline constexpr char kTycoonPackInBattle[] = "itemid_good_tuhao_pack_ex";

// In the order of _PlaneSkillLv.
inline constexpr std::array kSkillLevels{kBulletLevel,  kWingPlaneLevel, kBurstLevel,
                                         kProtectLevel, kKillSkillLevel, kAttackRangeLevel};
inline constexpr std::array kSkillTopLevels{kBulletTopLevel,  kWingPlaneTopLevel, kBurstTopLevel,
                                            kProtectTopLevel, kKillSkillTopLevel, kAttackRangeTopLevel};
// By plane id.
inline constexpr std::array kPlaneLevels{kPlane1Level, kPlane2Level, kPlane3Level, kPlane4Level};

}  // namespace item
