// The fixture of the tests of what lies over a battle. It brings the battle to the moment at which an overlay opens.
#pragma once

#include "../battle/BattleTest.h"
#include "engine/Ui.h"

class OverlayTest : public BattleTest {
protected:
    using BattleTest::BattleTest;

    // Ends when the count-down has run for a second and takes touches.
    void enterBattle(int sceneId = 0, GameType type = GameType::Stage) {
        if (!isLaunched()) launchToHub();
        LoadingScene::pushBattle(type, sceneId, 0);
        ASSERT_TRUE(until("StartCountDownLayer", 10));
        ASSERT_TRUE(until([] { return !engine::director().isInTransition(); }, 2));
    }

    void enterExpedition() { enterBattle(kExpeditionSceneId, GameType::Expedition); }
    void awaitPlay() {
        ASSERT_TRUE(until([] { return field().getIsStart(); }, 8));
    }

    void playBattle(int sceneId = 0) {
        enterBattle(sceneId);
        awaitPlay();
    }

    void beShotDown() {
        ASSERT_TRUE(until(
            [] {
                if (!GameLayer::isDie) plane().hurt(1e6f);
                return find("RebornLayer") != nullptr;
            },
            10));
    }

    // Two fingers come down one after the other and lift within one step.
    void tapTogether(std::string_view first, std::string_view second) {
        const engine::Vec2 a = centreOf(*find(first)), b = centreOf(*find(second));
        down(a, 0);
        down(b, 1);
        engine::director().input().touchUp(0, a);
        up(b, 1);
    }

    // Whether the battlefield moves within the next moment.
    bool battleRuns() {
        const auto places = [] {
            std::vector<engine::Vec2> all;
            field().forEachInDrawingOrder([&](engine::Node& node) { all.push_back(node.getPosition()); });
            return all;
        };
        const auto before = places();
        wait(0.2);
        return places() != before;
    }

    static std::string textOf(std::string_view name) {
        const auto* text = dynamic_cast<const engine::TextSource*>(find(name));
        return text ? text->getText() : "(not shown)";
    }
};
