/*
 * Builds particle systems from short JSON descriptions, lets engine time pass and checks the
 * outcome mainly by the pixels that are lit. The fixture supplies a white picture, puts each
 * system it adds at one known place and finds the box around all that is not black. A test
 * therefore compares positions, sizes and colours with values worked out by hand for a given
 * moment. The last test measures a motion streak in the same way.
 */
#include "engine/particle/MotionStreak.h"
#include "engine/particle/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Vec2 kStart{200, 400};

class Particles : public EngineTest {
protected:
    Particles() { writePng("white.png", 4, 4, {255, 255, 255, 255}); }

    // The fields are pasted between a comma and the closing brace, so they must hold at least one
    // "name": value pair and no comma at the end.
    ParticleSystem* add(const std::string& fields) {
        auto* system = ParticleSystem::create(parseJson(R"({"texture": "white.png", )" + fields + "}"));
        scene->addChild(system)->setPosition(kStart);
        return system;
    }
    // A single particle 10 wide, which has just been born.
    ParticleSystem* addOne(const std::string& fields) {
        // With a life of 2, one second is exactly half of it, which the expected sizes and colours
        // of the tests rely on.
        ParticleSystem* system =
            add(R"("capacity": 1, "burst": 1, "duration": 0, "life": 2, "startSize": 10, )" + fields);
        step();
        return system;
    }
    // The box around everything that is drawn.
    static Rect litArea() {
        const Screenshot shot = screenshot();
        // The corners start the wrong way round, so a black screen gives a negative size. The
        // upper corner takes point + 1, so one lit pixel measures 1 by 1.
        Vec2 low(1e6), high(-1e6);
        for (int i = 0; i < shot.width * shot.height; ++i) {
            const Vec2 point(i % shot.width, i / shot.width);
            if (shot.at(point) != kBlack) low = glm::min(low, point), high = glm::max(high, point + 1.f);
        }
        return {low, high - low};
    }
};

TEST_F(Particles, MoveAndGrowAsDescribed) {
    // Half way through life a size going from 10 to 50 is 30. A pull of 200 moves by 200 / 2 = 100
    // in the second. Drag 0.5 halves the speed each second, so 100 covers 50 / ln 2, about 72.
    // Rotation 15 plus a second's spin of 30 is 45 degrees, where a square of 100 is 141 across.
    const struct {
        std::string fields;
        Vec2 offset, size;  // after a second
    } cases[] = {
        {R"("speed": 100, "endSize": 50)", {0, 100}, {30, 30}},
        {R"("angle": 0, "radius": 150, "speed": -100, "position": [0, 30])", {50, 30}, {10, 10}},
        {R"("gravity": [0, -200])", {0, -100}, {10, 10}},
        {R"("angle": 180, "radius": 10, "radialAcceleration": 200)", {-110, 0}, {10, 10}},
        {R"("speed": 100, "drag": 0.5)", {0, 72}, {10, 10}},
        {R"("angle": 0, "speed": 100, "stretch": 4)", {100, 0}, {40, 10}},
        {R"("endSize": 190, "rotation": 15, "spin": 30)", {0, 0}, {141, 141}},
    };
    for (const auto& [fields, offset, size] : cases) {
        scene->removeAllChildren();
        addOne(fields);
        wait(1);
        const Rect area = litArea();
        EXPECT_THAT(area.centre() - kStart, IsWithin(2.5f, offset.x, offset.y)) << fields;
        EXPECT_THAT(area.size, IsWithin(2.5f, size.x, size.y)) << fields;
    }
}

TEST_F(Particles, ChangeColourAndEitherCoverOrAddToWhatIsBeneath) {
    // At half life the colour is (100, 50, 0). Covering hides the blue of 100 and adding keeps it.
    // With fadeIn 1 the particle is half opaque by then, so half of its colour mixes with half of
    // the blue: (50, 25, 50).
    const std::pair<std::string, Color> cases[] = {
        {R"("additive": false)", {100, 50, 0}},
        {R"("additive": true)", {100, 50, 100}},
        {R"("fadeIn": 1)", {50, 25, 50}},
    };
    for (const auto& [fields, color] : cases) {
        scene->removeAllChildren();
        scene->addChild(ColorLayer::create({0, 0, 100}, 255));
        addOne(R"("startColor": [200, 0, 0, 255], "endColor": [0, 100, 0, 255], )" + fields);
        wait(1);
        EXPECT_THAT(screenshot().at(kStart), IsRgb(color.r, color.g, color.b)) << fields;
    }
}

TEST_F(Particles, StayBehindWhenFreeAndFollowWhenGrouped) {
    ParticleSystem* system = addOne(R"("speed": 0)");
    scene->setPosition({100, 0});
    step();
    EXPECT_THAT(litArea().centre(), IsAt(200, 400));
    // No step follows, so the change of motion has to show in the very next picture.
    system->setMotion(ParticleSystem::Motion::Grouped);
    EXPECT_THAT(litArea().centre(), IsAt(300, 400));
}

TEST_F(Particles, FillTheirSpreadAndNoMore) {
    // Centres lie up to 100 and 40 either side of (200, 400), and a particle of 2 reaches 1
    // further: from 99 to 301 across, 202 wide. So many are born that some come near every edge.
    add(R"("capacity": 2000, "burst": 2000, "life": 1, "startSize": 2, "positionSpread": [100, 40])");
    step();
    EXPECT_THAT(litArea().origin, IsWithin(2.f, 99, 359));
    EXPECT_THAT(litArea().size, IsWithin(3.f, 202, 82));
}

TEST_F(Particles, TakeTheGamesPictureCapacityAndStartColour) {
    writePng("yellow.png", 4, 4, {255, 255, 0, 255});
    const Value description = parseJson(R"({"texture": "white.png", "capacity": 5, "life": 1, "startSize": 10})");
    ParticleSystem* system = scene->addChild(ParticleSystem::create(description, "yellow.png"));
    system->setPosition(kStart);
    system->setCapacity(120);
    // Cyan times the yellow picture gives green; the description's white picture would have left
    // it cyan.
    system->setStartColor({0, 1, 1, 1});
    wait(0.5);
    // No rate is given, so the capacity is spread over the life: 120 a second, 60 after half a
    // second.
    EXPECT_NEAR(system->getParticleCount(), 60, 1);
    EXPECT_THAT(screenshot().at(kStart), IsRgb(0, 255, 0));
    wait(3);
    EXPECT_NEAR(system->getParticleCount(), 119, 1);
}

TEST_F(Particles, EndAfterTheirDurationAndCanBeRestartedAfterACleanUp) {
    // The reference keeps the system alive once it has taken itself out of the scene. At 100 a
    // second all 8 are born within the first tenth, so they still live at 0.9 and are gone by 1.2.
    const RefPtr<ParticleSystem> system = add(R"("capacity": 8, "rate": 100, "duration": 0.5, "life": 1)");
    system->removeWhenFinished();
    for (int round = 0; round < 2; ++round) {
        wait(0.9);
        EXPECT_EQ(system->getParticleCount(), 8);
        wait(0.3);
        EXPECT_EQ(system->getParent(), nullptr);
        system->restart();
        scene->addChild(system.get());
    }
}

TEST_F(Particles, OfAnUnusableDescriptionAreReportedAndEmitNothing) {
    for (const char* text : {"{}", "[", R"({"capacity": 1e9, "life": 1})", R"({"capacity": 5, "life": 0})"}) {
        ParticleSystem* system = scene->addChild(ParticleSystem::create(parseJson(text)));
        // A capacity set afterwards must not bring such a system to life.
        system->setCapacity(50);
        steps(30);
        EXPECT_TRUE(system->isFinished()) << text;
    }
    EXPECT_THAT(missingAssets(), testing::SizeIs(1));
}

TEST_F(Particles, AStreakFollowsItsNodeFromTheFirstPlaceAndFadesBehindIt) {
    auto* streak = scene->addChild(MotionStreak::create(0.5f, 1, 20, {0, 255, 0}, "white.png"));
    // These steps pass at the node's initial place, and the jump to kStart must not be drawn as a
    // trail.
    steps(5);
    streak->setPosition(kStart);
    streak->run(moveBy(1, {300, 0}));
    wait(0.25);
    EXPECT_NEAR(litArea().origin.x, kStart.x, 6);

    wait(0.75);
    // At 300 a second, half a second of trail is 150 long, from 350 to 500. The point at 425 is a
    // quarter of a second old, half faded, so green is 128.
    EXPECT_THAT(litArea().origin, IsWithin(6.f, 350, 390));
    EXPECT_THAT(litArea().end(), IsWithin(1.f, 500, 410));
    EXPECT_THAT(screenshot().at({425, 400}), IsRgb(0, 128, 0));
    wait(0.6);
    EXPECT_LT(litArea().size.x, 0);
}

}  // namespace
