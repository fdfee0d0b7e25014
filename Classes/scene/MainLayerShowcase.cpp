// The hub's decorative fire: plain pictures that fly straight and are pooled by type.
#include <fmt/format.h>

#include "battle/GameEntity.h"
#include "engine/Engine.h"
#include "scene/MainLayer.h"
#include "scene/ShowLauncher.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

constexpr float kBulletReach = 300;

}  // namespace

void MainLayer::shootBullet(const Node* model) {
    // The tag is the plane id set in createPlanePage; any other node would index the arrays
    // wrongly.
    m_planeLaunchers[model->getTag()]->launch();
    m_burstLaunchers[model->getTag()]->launch();
}

Sprite* MainLayer::spawnPlayerBullet(Node* model, Vec2 position, Vec2 direction, float speed, int type) {
    const RefPtr<Sprite> bullet = createOrGet(type);
    bullet->setRotation(rotationOf(direction));
    bullet->setPosition(position);
    // Repeats a one-second move by the velocity, so the bullet flies straight on until
    // recycleBullet stops it.
    bullet->run(forever(moveBy(1, ToolsUtil::getVelocity(direction, speed))));
    m_activeBullets.push_back({bullet, model});
    // The plain pointer stays valid after the local reference ends because m_activeBullets holds
    // another.
    return bullet;
}

RefPtr<Sprite> MainLayer::createOrGet(int type) {
    auto& pool = m_bulletPools[type];
    if (pool.empty()) {
        Sprite* bullet = Sprite::create(fmt::format("player_bullet_{}.png", type));
        // The tag tells recycleBullet which pool to return the picture to.
        bullet->setTag(type);
        return bullet;
    }
    RefPtr<Sprite> bullet = std::move(pool.back());
    pool.pop_back();
    return bullet;
}

void MainLayer::recycleBullet(std::size_t index) {
    Sprite* bullet = m_activeBullets[index].picture;
    // The pool takes its reference before the active list drops its own, which could otherwise be
    // the last.
    m_bulletPools[bullet->getTag()].emplace_back(bullet);
    m_activeBullets.erase(m_activeBullets.begin() + static_cast<std::ptrdiff_t>(index));
    bullet->stopAllActions();
    bullet->removeFromParentWithoutCleanup();
}

void MainLayer::updateBullet() {
    // Runs backwards, so an erase shifts only entries already checked.
    for (std::size_t index = m_activeBullets.size(); index-- > 0;) {
        const auto& [picture, model] = m_activeBullets[index];
        // Positions are relative to the parent, so bullet and model need the same one.
        if (glm::distance(picture->getPosition(), model->getPosition()) > kBulletReach) recycleBullet(index);
    }
}
