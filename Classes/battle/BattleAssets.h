// Making the battle's animations and particles, and reading ahead what would otherwise hold up one of its frames.
#pragma once

#include <string>

#include "engine/particle/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"

inline constexpr char kExplosionSound[] = "explodeEffect.ogg";
inline constexpr char kStrikeChargePicture[] = "particle/killskill_xuli.png";
inline constexpr char kMilestoneFont[] = "fonts/num_big.fnt";
inline constexpr char kMilestoneUnitPicture[] = "ui/text_mi.png";

// An animation is a sheet and a skeleton file that share a path. The skeleton bears the path's last part as its name.
void loadAnimation(const std::string& path);
engine::Skeleton* createAnimation(const std::string& path);

// From a description that the loading scene has cached. A picture takes the place of its own.
engine::ParticleSystem* createParticles(std::string_view key, std::string_view picture = {});

// These fill the engine's caches for the battle that is set up, and take nothing from the random stream.
void preloadEnemies();
void preloadPlanes();
void preloadPickupsAndObstacles();
void preloadAnnouncements();
void preloadBackdrop();
