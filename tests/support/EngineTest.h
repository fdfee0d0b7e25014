// The fixture of the engine's tests: a window of 640 x 960 that runs an empty scene.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Assets.h"
#include "support/Matchers.h"
#include "support/ScratchFolder.h"
#include "support/rig/Rig.h"

class EngineTest : public testing::Test, public Rig {
protected:
    explicit EngineTest(engine::Vec2 windowSize = {640, 960}) {
        engine::setAssetFolders({assets.path(), engine::builtAssetFolder()});
        openWindow(windowSize);
        engine::director().setDesignResolution({640, 960});
        scene = engine::Scene::create();
        engine::director().pushScene(scene);
        step();
    }

    // Writes a PNG among the test's assets, a pixel (x, y from the top left) at a time.
    void writePng(std::string_view name, int width, int height, const std::function<glm::ivec4(int, int)>& rgbaAt) {
        Screenshot image{{width, height}};
        for (int i = 0; i < width * height * 4; ++i) {
            image.pixels.push_back(static_cast<std::uint8_t>(rgbaAt(i / 4 % width, i / 4 / width)[i % 4]));
        }
        image.savePng(assets.path() / name);
    }
    void writePng(std::string_view name, int width, int height, glm::ivec4 rgba) {
        writePng(name, width, height, [rgba](int, int) { return rgba; });
    }

    ScratchFolder assets;  // searched before the real package
    engine::Scene* scene;
};
