/*
 * Simulates an emitter's particles and draws each visible one as a textured quad. `init` reads the
 * description and calls `restart`; from then on `update` moves the living, drops the dead and only
 * then has `emit` add newborns, so that these are not moved twice. Positions stay relative to the
 * emitter until `draw` takes them into the world. An `_elapsed` of zero marks the first step, when
 * the burst goes out, so it must grow only after emission.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Gives every system a stream of its own, and the same one in every run of the game.
struct Seeds {
    std::mt19937 next;
};

Vec2 heading(float degrees) {
    const float angle = glm::radians(degrees);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 directionOf(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec2(0);
}

// Much cheaper than the whole world transform.
Vec3 originInWorld(const Node& node) {
    Vec4 point(0, 0, 0, 1);
    for (const Node* space = &node; space; space = space->getParent()) point = space->getTransform() * point;
    return point;
}

Paint paintOf(Vec4 color, bool additive) {
    // A spread can push a channel outside 0 to 1, hence the clamp. The added half rounds to
    // nearest: 0.5 becomes 127.5 + 0.5 = 128, not 127.
    const glm::u8vec4 bytes = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
    return {{bytes.r, bytes.g, bytes.b}, bytes.a, additive};
}

}  // namespace

bool ParticleSystem::init(const Value& description, std::string_view picture) {
    _random.seed(service<Seeds>().next());
    if (auto parsed = ParticleDescription::parse(description)) {
        _description = std::move(*parsed);
        _picture = findPicture(picture.empty() ? _description.texture : picture);
    } else {
        reportMissing("particle description", "unusable");
    }
    _particles.reserve(_description.capacity);
    restart();
    return true;
}

void ParticleSystem::setCapacity(int capacity) {
    _description.capacity = std::clamp(capacity, 0, ParticleDescription::kLargestCapacity);
    // With the oldest in front, shrinking drops the youngest.
    _particles.resize(std::min(getParticleCount(), _description.capacity));
}

void ParticleSystem::restart() {
    _particles.clear();
    _elapsed = 0;
    _owed = 0;
    // Needed because `update` stops the updates once the system has finished. The random stream
    // runs on, not seeded again.
    startUpdates();
}

bool ParticleSystem::isEmitting() const {
    if (_description.life.middle <= 0) return false;
    // The first step counts even with a duration of 0, so a pure burst still goes out; a negative
    // duration never ends.
    return _elapsed == 0 || _description.duration < 0 || _elapsed < toTicks(_description.duration);
}

template <class T>
T ParticleSystem::pick(const Varying<T>& range) {
    if constexpr (std::is_same_v<T, float>) {
        if (range.spread == 0) return range.middle;
        const float share = static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max());
        // The share lies between 0 and 1, so a middle of 10 with a spread of 2 gives 8 to 12.
        return range.middle + range.spread * (2 * share - 1);
    } else {
        T value;
        for (int i = 0; i < T::length(); ++i) value[i] = pick<float>({range.middle[i], range.spread[i]});
        return value;
    }
}

// Offset and velocity share one direction, so a positive radius and speed send particles straight
// outward. Life has a floor because a spread may take it to zero or below, and `draw` divides by
// it.
ParticleSystem::Particle ParticleSystem::newParticle(Vec3 birthplace) {
    const ParticleDescription& d = _description;
    const Vec2 direction = heading(pick(d.angle));
    const Vec2 offset = direction * pick(d.radius);
    const float size = pick(d.startSize);
    return {.position = pick(d.position) + offset,
            .velocity = direction * pick(d.speed),
            .age = 0,
            .life = std::max(pick(d.life), kStepSeconds),
            .radialAcceleration = pick(d.radialAcceleration),
            .startSize = size,
            .endSize = d.endSize ? pick(*d.endSize) : size,
            .rotation = pick(d.rotation),
            .spin = pick(d.spin),
            .startColor = pick(d.startColor),
            .endColor = pick(d.endColor),
            .birthplace = birthplace};
}

void ParticleSystem::advance(Particle& particle, float dt, float speedKept) const {
    Vec2 acceleration = _description.gravity;
    if (particle.radialAcceleration != 0) acceleration += directionOf(particle.position) * particle.radialAcceleration;
    particle.velocity = (particle.velocity + acceleration * dt) * speedKept;
    particle.position += particle.velocity * dt;
    particle.age += dt;
}

void ParticleSystem::emit(float dt) {
    const ParticleDescription& d = _description;
    const Vec3 place = _motion == Motion::Free ? originInWorld(*this) : Vec3(0);
    const auto room = [this] { return _description.capacity - getParticleCount(); };
    if (_elapsed == 0) {
        _lastPlace = place;
        for (int left = std::min(d.burst, room()); left > 0; --left) _particles.push_back(newParticle(place));
    }
    const auto capacity = static_cast<float>(d.capacity);
    // Without a rate, births balance deaths: a capacity of 100 and a middle life of 2 seconds give
    // 50 a second. `isEmitting` has already ruled out a life of 0.
    const float perStep = std::min(d.rate.value_or(capacity / d.life.middle) * dt, capacity);
    // Each is born at its own moment within the step, so a fast emitter leaves an even trail and no clumps.
    for (_owed += d.duration == 0 ? 0 : perStep; _owed >= 1 && room() > 0; --_owed) {
        // With 2.5 owed and 2.5 per step, the first was born 1.5 / 2.5 = 0.6 of a step ago and the
        // second 0.2, leaving 0.5 owed. Each starts that far back towards the last place.
        const float lateness = std::min((_owed - 1) / perStep, 1.f);
        advance(_particles.emplace_back(newParticle(glm::mix(place, _lastPlace, lateness))), lateness * dt, 1);
    }
    // While the system is full the debt would pile up, then burst out as soon as there was room.
    _owed = std::min(_owed, 1.f);
    _lastPlace = place;
}

void ParticleSystem::update(float dt) {
    // Drag is the share of speed lost per second, whatever the step: 0.5 leaves half after one
    // second.
    const float speedKept = _description.drag > 0 ? std::pow(1 - _description.drag, dt) : 1;
    for (Particle& particle : _particles) advance(particle, dt, speedKept);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (isEmitting()) emit(dt);
    _elapsed += toTicks(dt);

    if (!isFinished()) return;
    stopUpdates();
    if (_removesItself) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform) {
    if (!_picture) return;
    const ParticleDescription& d = _description;
    const Color tint = getDisplayedColor();
    const Vec4 shade = Vec4(tint.r, tint.g, tint.b, getDisplayedOpacity()) / 255.f;
    const Vec2 uvFrom = _picture.rect.origin / _picture.texture->size();
    const Vec2 uvTo = _picture.rect.end() / _picture.texture->size();
    const auto inWorld = [&](Vec2 vector) { return Vec3(transform[0] * vector.x + transform[1] * vector.y); };

    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.life;
        Vec4 color = glm::mix(particle.startColor, particle.endColor, progress) * shade;
        // `Paint` multiplies the colour by its alpha, so this fades additive particles too.
        // Progress 0.05 with a fade-in of 0.2 shows a quarter.
        if (progress < d.fadeIn) color.a *= progress / d.fadeIn;
        const Paint paint = paintOf(color, d.additive);
        const float half = glm::mix(particle.startSize, particle.endSize, progress) / 2;
        if (paint.isInvisible() || half <= 0) continue;

        const bool stretched = d.stretch > 0 && particle.velocity != Vec2(0);
        // Rotation turns clockwise from upright: 90 gives a heading of 0, the top pointing right.
        const Vec2 top =
            stretched ? directionOf(particle.velocity) : heading(90 - particle.rotation - particle.spin * particle.age);
        const Vec3 up = inWorld(top * half * (stretched ? d.stretch : 1)), right = inWorld(Vec2(top.y, -top.x) * half);
        // Only the birthplace of a free particle is fixed; its offset still follows the emitter's
        // present rotation and scale.
        const Vec3 centre =
            (_motion == Motion::Free ? particle.birthplace : Vec3(transform[3])) + inWorld(particle.position);
        renderer.drawQuad({{{centre - right - up, paint, {uvFrom.x, uvTo.y}},
                            {centre + right - up, paint, uvTo},
                            {centre - right + up, paint, uvFrom},
                            {centre + right + up, paint, {uvTo.x, uvFrom.y}}}},
                          _picture.texture);
        // One particle shown is all that the visibility query asks of the system: they share the texture.
        if (renderer.isQuerying()) return;
    }
}

}  // namespace engine
