// An emitter of small pictures. It starts by itself, and draws on no random numbers but its own.
#pragma once

#include <random>

#include "engine/particle/ParticleDescription.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    enum class Motion {
        Free,     // particles stay where they were emitted; the default
        Grouped,  // they move with the emitter
    };

    // Never null: an unusable description is reported and gives a system that emits nothing.
    // `picture`, a frame or a file, takes the place of the description's own.
    static ParticleSystem* create(const Value& description, std::string_view picture = {}) {
        return make<ParticleSystem>(description, picture);
    }
    static ParticleSystem* createFromFile(std::string_view file) { return create(readPropertyList(file)); }
    bool init(const Value& description, std::string_view picture);

    void setMotion(Motion motion) { _motion = motion; }
    // A description that gives no rate emits fast enough to fill the new capacity.
    void setCapacity(int capacity);
    // Red, green, blue and alpha from 0 to 1.
    void setStartColor(Vec4 color) { _description.startColor.middle = color; }
    // Removes the node once it has stopped emitting and its last particle has died.
    void removeWhenFinished() { _removesItself = true; }

    // Drops every particle and emits from the beginning, also after a clean-up: for a node that is pooled.
    void restart();
    bool isFinished() const { return !isEmitting() && _particles.empty(); }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Particle {
        Vec2 position, velocity;  // from the emitter
        float age, life, radialAcceleration;
        float startSize, endSize, rotation, spin;
        Vec4 startColor, endColor;
        Vec3 birthplace;  // the emitter's place in the world at the time; for free particles
    };

    bool isEmitting() const;
    void emit(float dt);
    Particle newParticle(Vec3 birthplace);
    void advance(Particle& particle, float dt, float speedKept) const;
    template <class T>
    T pick(const Varying<T>& range);

    ParticleDescription _description;
    Picture _picture;
    Motion _motion = Motion::Free;
    bool _removesItself = false;

    std::vector<Particle> _particles;  // oldest first
    std::minstd_rand _random;
    Ticks _elapsed = 0;
    float _owed = 0;  // the share of a particle that the rate has not yet given
    Vec3 _lastPlace{};
};

}  // namespace engine
