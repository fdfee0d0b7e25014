/*
 * Puts story layers on the running scene and checks their texts and how they end. A stage's story
 * moves on by taps and finishes by loading that stage's battle, while a talk of an obstacle wave
 * ends by itself and lets touches through to the hub. Both tests count and measure the visible
 * texts with linesShown.
 */
#include "scene/Storylayer.h"

#include "battle/LoadingScene.h"
#include "data/ParamManager.h"
#include "engine/Ui.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class Story : public GameTest {
protected:
    void SetUp() override {
        beVeteran();
        launchToHub();
    }

    // The lines on show, each of which has to fit its box.
    static int linesShown() {
        int lines = 0;
        find<Storylayer>()->forEachInDrawingOrder([&](Node& node) {
            auto* rich = dynamic_cast<RichText*>(&node);
            // A rich text counts whatever its name, a plain one only if its name ends in y_text,
            // so other plain texts are neither counted nor measured.
            auto* plain = node.getName().ends_with("y_text") ? dynamic_cast<Text*>(&node) : nullptr;
            if (!node.isVisibleInTree() || !(rich || plain)) return;
            const std::string words = rich ? rich->getText() : plain->getText();
            const Vec2 size = rich ? rich->getTextSize() : plain->getTextSize();
            EXPECT_TRUE(size.x > 0 && size.x <= 300 && size.y <= 86) << words;
            ++lines;
        });
        return lines;
    }
};

TEST_F(Story, EveryStageHasTwoLinesThatFitAndThenLoadsItsBattle) {
    for (int stage = 0; stage < kStageCount; ++stage) {
        // Stage 3, for example, passes 6 here and must still end by loading battle 3.
        director().getRunningScene()->addChild(Storylayer::create(nullptr, stage * 2, 2), 100);
        EXPECT_EQ(linesShown(), 1);
        tap({320, 65});  // over the skill button, which must hear nothing
        EXPECT_EQ(linesShown(), 2);
        tap({320, 65});
        ASSERT_NE(find("LoadingScene"), nullptr);
        EXPECT_EQ(LoadingScene::m_curSceneId, stage);
        director().popScene();
        step();
        ASSERT_FALSE(find("Storylayer") || find("PlaneUpdateLayer"));
    }
}

TEST_F(Story, EveryTalkOfTheObstacleWavesFitsTakesNoTouchAndGoes) {
    for (int stage = 0; stage < kStageCount; ++stage) {
        for (const _ObstacleWaveInfo& wave : ParamManager::getObstacleSceneInfo(stage)->waves) {
            if (wave.talkBefore == -1 && wave.talkAfter == -1) continue;
            director().getRunningScene()->addChild(
                Storylayer::create(nullptr, stage, wave.phaseSlot, wave.talkAfter != -1, 3), 100);
            // The talk is made with 3 as its last argument: it still shows at 3.2 seconds and has
            // to be gone by 3.3.
            wait(3.2);
            EXPECT_EQ(linesShown(), 1);
            wait(0.1);
            EXPECT_EQ(find("Storylayer"), nullptr);
        }
    }
    director().getRunningScene()->addChild(Storylayer::create(nullptr, 1, 0, 0, 3), 100);
    // No time passes before this tap, so it lands while the talk is still up.
    tap("btn_skill");
    EXPECT_NE(find("PlaneUpdateLayer"), nullptr);
}

}  // namespace
