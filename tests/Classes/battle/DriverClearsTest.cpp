// The clears and finishes that make a software driver let go of the pictures set aside: how many a step runs.
#include <map>

#include "../scene/OverlayTest.h"
#include "engine/base/Tunables.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "scene/SelectLayer.h"
#include "support/rig/GlCalls.h"

using namespace engine;

namespace {

struct Gl {
    const char* name;
    bool software;
};

void PrintTo(const Gl& gl, std::ostream* out) {
    *out << gl.name;
}

// Each step of the moments that set many pictures aside is counted, and drawn as the window draws it.
class DriverClears : public OverlayTest, public testing::WithParamInterface<Gl> {
protected:
    struct Seen {
        rig::GlCalls mostInAStep, inAll;
    };

    void step() override {
        const rig::GlCalls before = rig::glCalls();
        OverlayTest::step();
        if (moment.empty()) return;
        const rig::GlCalls made = rig::glCalls() - before;
        Seen& seen = seenIn[moment];
        seen.mostInAStep = {std::max(seen.mostInAStep.flushes, made.flushes),
                            std::max(seen.mostInAStep.finishes, made.finishes),
                            std::max(seen.mostInAStep.clears, made.clears)};
        seen.inAll = {seen.inAll.flushes + made.flushes, seen.inAll.finishes + made.finishes,
                      seen.inAll.clears + made.clears};
        screenshot();
    }

    void fling(float way) {
        const Vec2 from{60, 480 + 250 * way};
        down(from);
        for (int move = 1; move <= 3; ++move) this->move(from - Vec2(0, 150 * move * way));
        up(from - Vec2(0, 450 * way));
        wait(0.7);
    }

    std::string moment;  // none while the game is brought to the next one
    std::map<std::string, Seen> seenIn;
};

// Sets of pictures make way by the tens at once, one picture at a time, or in a run of steps: the driver is made to
// let go once in a step however many went, and only by a software GL, where a GPU would only stall.
TEST_P(DriverClears, RunAtMostOnceAStepAndOnlyOnASoftwareRenderer) {
    const auto [name, software] = GetParam();
    give(item::kReviveCount, 1);
    set(saved::kPopUnlock, true);
    launchToHub();
    renderer().setRendererName(name);

    moment = "the stage map opening and flung from end to end";
    tap("btn_mode_2");
    ASSERT_TRUE(until([] { return find<SelectLayer>() != nullptr; }, 2));
    wait(1);
    for (const float way : {1.f, -1.f}) {
        for (int i = 0; i < 5; ++i) fling(way);
    }

    moment = "a battle's loading over the map";
    enterBattle();

    moment.clear();
    awaitPlay();
    const std::size_t held = textures().residentBytes();
    beShotDown();
    // Taken on the count's last number, as the result's pictures have been read in case it is declined.
    ASSERT_TRUE(until([&] { return textures().residentBytes() > held; }, 3));
    moment = "the revive";
    tap("btn_left");
    ASSERT_TRUE(until([] { return !find("RebornLayer"); }, 5));
    wait(1);

    moment = "the battle left by the pause for the map";
    tap("btn_pause");
    ASSERT_TRUE(until("PauseLayer", 1));
    wait(0.3);
    tap("pause_btn_exit");
    ASSERT_TRUE(until([] { return find<SelectLayer>() != nullptr; }, 3));
    wait(1);
    moment.clear();

    // One run is a finish, the clears each handed over, and a finish.
    constexpr int kClears = tunables::kDriverBatchesToRenew;
    ASSERT_EQ(seenIn.size(), 4u);
    for (const auto& [when, seen] : seenIn) {
        SCOPED_TRACE(when);
        if (software) {
            EXPECT_EQ(seen.mostInAStep.finishes, 2);
            EXPECT_EQ(seen.mostInAStep.flushes, kClears);
            EXPECT_EQ(seen.mostInAStep.clears, kClears);
        } else {
            EXPECT_EQ(seen.inAll.finishes, 0);
            EXPECT_EQ(seen.inAll.flushes, 0);
            EXPECT_EQ(seen.inAll.clears, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DriverClears,
                         testing::Values(Gl{"llvmpipe (LLVM 15.0.7, 256 bits)", true}, Gl{"Mali-G78", false}),
                         [](const auto& info) { return info.param.software ? "Software" : "Gpu"; });

}  // namespace
