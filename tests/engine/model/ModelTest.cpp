#include "engine/model/Model.h"

#include <fmt/core.h>

#include "engine/base/Tunables.h"
#include "engine/model/ModelCache.h"

#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/rig/GlCalls.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddle{320, 480};

// A square 100 wide that faces the camera.
constexpr std::string_view kSquare = R"(v -50 -50 0
v 50 -50 0
v 50 50 0
v -50 50 0
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 0 1
f 1/1/1 2/2/1 3/3/1
f 1/1/1 3/3/1 4/4/1
)";

// A carrier that slides 100 to the right in its first 2 s and turns a quarter left in the next 2, with a
// triangle 100 above it. The buffer's floats come first, then the indices, then the picture.
constexpr std::string_view kArm = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [1]}],
"nodes": [{"mesh": 0, "translation": [0, 100, 0]}, {"children": [0]}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 3}]}],
"animations": [{"samplers": [{"input": 4, "output": 5}, {"input": 6, "output": 7}], "channels": [
  {"sampler": 0, "target": {"node": 1, "path": "translation"}},
  {"sampler": 1, "target": {"node": 1, "path": "rotation"}}]}],
"accessors": [
  {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"},
  {"bufferView": 0, "byteOffset": 140, "componentType": 5123, "count": 3, "type": "SCALAR"},
  {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": 2, "type": "SCALAR"},
  {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "count": 2, "type": "VEC3"},
  {"bufferView": 0, "byteOffset": 76, "componentType": 5126, "count": 2, "type": "SCALAR"},
  {"bufferView": 0, "byteOffset": 108, "componentType": 5126, "count": 2, "type": "VEC4"}],
"images": [{"bufferView": 1, "mimeType": "image/png"}],
"bufferViews": [{"buffer": 0, "byteLength": 148}, {"buffer": 0, "byteOffset": 148, "byteLength": 252}],
"buffers": [{"byteLength": 400}]})";

// clang-format off
constexpr float kArmFloats[] = {
    -20, -20, 0,  20, -20, 0,  0, 20, 0,   // positions
    0, 0, 1,  0, 0, 1,  0, 0, 1,           // normals
    0, 2, 4,                               // times
    0, 0, 0,  100, 0, 0,                   // translations
    0, 0, 0, 1,  0, 0, 0.70711f, 0.70711f, // rotations
};
// clang-format on
constexpr std::uint16_t kArmIndices[] = {0, 1, 2, 3};

template <class T>
std::string bytesOf(const T& object) {
    return {reinterpret_cast<const char*>(&object), sizeof object};
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    return std::string(text).replace(text.find(from), from.size(), to);
}

class Models : public EngineTest {
protected:
    Models() {
        assets.write("square.obj", kSquare);
        writePng("green.png", 1, 1, {0, 255, 0, 0});
    }

    Model* addSquare(glm::ivec4 paint) {
        const std::string texture = fmt::format("{}-{}-{}-{}.png", paint.r, paint.g, paint.b, paint.a);
        writePng(texture, 1, 1, paint);
        return addInMiddle(Model::create("square.obj", texture));
    }
    Model* addInMiddle(Model* model) {
        scene->addChild(model)->setPosition(kMiddle);
        return model;
    }
    static std::string binaryGltf(std::string_view document) {
        std::string json(document), buffer = bytesOf(kArmFloats) + bytesOf(kArmIndices) + *readAsset("green.png");
        json.resize((json.size() + 3) / 4 * 4, ' ');
        buffer.resize(400);
        const auto word = [](std::size_t number) { return bytesOf(static_cast<std::uint32_t>(number)); };
        const std::string chunks = word(json.size()) + "JSON" + json + word(buffer.size()) + "BIN" + '\0' + buffer;
        return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
    }
};

TEST_F(Models, AreLitFromTheTopLeftUnlessTheyShineByThemselves) {
    Model* painted = addSquare({200, 200, 200, 255});
    EXPECT_THAT(screenshot().at(kMiddle), IsRgb(179, 180, 192));  // fill + 0.68 key + a trace of highlight
    painted->setRotation3D({0, 60, 0});
    EXPECT_THAT(screenshot().at(kMiddle), IsRgb(40, 67, 94));  // fill + rim
    painted->removeFromParent();

    addSquare({200, 100, 50, 0})->setRotation3D({0, 60, 0});
    EXPECT_THAT(screenshot().at(kMiddle), IsRgb(200, 100, 50));
}

TEST_F(Models, ShowTheirTextureUpright) {
    writePng("quarters.png", 8, 8, [](int x, int y) { return glm::ivec4(x < 4 ? 255 : 0, y < 4 ? 255 : 0, 0, 0); });
    addInMiddle(Model::create("square.obj", "quarters.png"));
    const Screenshot shot = screenshot();
    EXPECT_THAT(shot.at(kMiddle + Vec2(25, 25)), IsRgb(0, 255, 0));
    EXPECT_THAT(shot.at(kMiddle - Vec2(25, 25)), IsRgb(255, 0, 0));
}

TEST_F(Models, HideEachOtherByDepthAndTheirBackFacesButNeverAFlatPicture) {
    Model* red = addSquare({255, 0, 0, 0});
    addSquare({0, 0, 255, 0})->setRotation3D({0, 40, 0});  // its left half comes forward
    Screenshot shot = screenshot();
    EXPECT_THAT(shot.at(kMiddle - Vec2(20, 0)), IsRgb(0, 0, 255));
    EXPECT_THAT(shot.at(kMiddle + Vec2(20, 0)), IsRgb(255, 0, 0));

    red->setRotation3D({0, 180, 0});
    EXPECT_THAT(screenshot().at(kMiddle + Vec2(20, 0)), IsRgb(0, 0, 255));

    scene->addChild(ColorLayer::create(kWhite, 255));
    EXPECT_THAT(screenshot().at(kMiddle - Vec2(20, 0)), IsRgb(255, 255, 255));
}

// A GPU that renders in tiles splits its render pass at each flush or finish inside a frame. A software GL is handed
// the backdrop once, at the first model, and only it keeps the pictures of what it drew until it is flushed again, so
// only it is finished and flushed to let go of them: at the end of the step that set them aside, or before the next
// frame if they were set aside since.
TEST_F(Models, OnlyASoftwareGlIsFlushedOnceInsideAFrameAndToLetGoOfPictures) {
    for (int i = 0; i < 30; ++i) addSquare({200, 100, 0, 255});
    writePng("red.png", 8, 8, {255, 0, 0, 255});
    const auto setAsideRed = [] {
        textures().load("red.png");
        textures().startOver();
        textures().setAsideOthers();
    };
    const auto handOversIn = [](const std::function<void()>& work) {
        const int before = rig::glFlushesAndFinishes();
        work();
        return rig::glFlushesAndFinishes() - before;
    };
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {{"llvmpipe (LLVM 15.0.7, 256 bits)", true},
                 {"SwiftShader Device (Subzero)", true},
                 {"Mali-G78", false},
                 {"Adreno (TM) 650", false},
                 {"Apple M1", false}};
    for (const auto& [name, software] : cases) {
        renderer().setRendererName(name);
        const int inFrame = handOversIn([] { director().draw(); });
        setAsideRed();
        const int inFrameAfterASetAside = handOversIn([] { director().draw(); });
        setAsideRed();
        const int inStep = handOversIn([this] { step(); });
        const int toFree = software ? 2 + tunables::kDriverBatchesToRenew : 0;  // a finish, the clears, a finish
        EXPECT_EQ(inFrame, software ? 1 : 0) << name;
        EXPECT_EQ(inFrameAfterASetAside - inFrame, toFree) << name;
        EXPECT_EQ(inStep, toFree) << name;
    }
}

// A model draws with GL calls of its own, and names its texture for the step's visibility query, which reads it back
// before a frame binds it.
TEST_F(Models, NameTheirTextureToTheStepThatReadsItBackBeforeAFrame) {
    Model* model = addSquare({0, 255, 0, 0});
    textures().startOver();
    textures().setAsideOthers();
    ASSERT_THAT(textures().resident(), testing::IsEmpty());
    const int late = textures().stats().lateReadBacks;
    step();
    EXPECT_EQ(textures().resident().size(), 1u);
    EXPECT_THAT(screenshot().at(kMiddle), IsRgb(0, 255, 0));
    EXPECT_EQ(textures().stats().lateReadBacks, late);

    model->setOpacity(0);  // which draws nothing
    step();
    textures().startOver();
    textures().setAsideHidden();
    EXPECT_THAT(textures().resident(), testing::IsEmpty());
}

// Pixels of the box of half-side `reach` around `centre` that differ between two shots.
int differingPixels(const Screenshot& a, const Screenshot& b, Vec2 centre, float reach) {
    int differing = 0;
    for (float x = centre.x - reach; x <= centre.x + reach; ++x) {
        for (float y = centre.y - reach; y <= centre.y + reach; ++y) differing += !(a.at({x, y}) == b.at({x, y}));
    }
    return differing;
}

// Crystals of both kinds, turned every way, tinted and faded, go out in a call for each run of one look, and each shows
// as it does when it is drawn alone. A picture drawn between two of one look parts them, and a run longer than a
// call's corners can count goes out in two.
TEST_F(Models, CopiesOfASmallModelDrawnTogetherLookAsEachDoesAlone) {
    constexpr const char* kPurple[] = {"item/zishuijing.obj", "item/zishuijing.png"};
    constexpr const char* kGreen[] = {"item/lvshuijing.obj", "item/lvshuijing.png"};
    const struct {
        const char* const* files;
        Vec3 turn;
        Color tint;
        int opacity;
    } looks[] = {
        {kPurple, {0, 0, 0}, kWhite, 255},        {kPurple, {30, 45, 10}, kWhite, 255},
        {kPurple, {-70, 120, 0}, kWhite, 255},    {kGreen, {0, 0, 0}, kWhite, 255},
        {kGreen, {15, 200, -40}, kWhite, 255},    {kGreen, {90, 0, 60}, kWhite, 255},
        {kPurple, {10, 80, 0}, {255, 0, 0}, 255}, {kPurple, {-20, 250, 5}, {255, 0, 0}, 255},
        {kGreen, {40, 30, 0}, kWhite, 128},       {kGreen, {0, 300, 20}, kWhite, 128},
    };
    constexpr Color kBackdrop{20, 30, 90};
    scene->addChild(ColorLayer::create(kBackdrop, 255));
    std::vector<std::pair<Model*, Vec2>> crystals;
    for (int i = 0; const auto& look : looks) {
        Model* crystal = scene->addChild(Model::create(look.files[0], look.files[1]));
        const Vec2 place(120 + i % 3 * 200, 160 + i / 3 * 200);
        crystal->setPosition(place);
        crystal->setScale(15);
        crystal->setRotation3D(look.turn);
        crystal->setColor(look.tint);
        crystal->setOpacity(look.opacity);
        crystals.emplace_back(crystal, place);
        ++i;
    }
    const Screenshot together = screenshot();
    EXPECT_EQ(renderer().getDrawCalls(), 1 + 4);  // the backdrop, and a call for each run of one look
    for (const auto& [crystal, place] : crystals) {
        for (const auto& [other, _] : crystals) other->setVisible(other == crystal);
        const Screenshot alone = screenshot();
        EXPECT_NE(alone.at(place), kBackdrop) << "nothing drawn at " << place.x << ", " << place.y;
        EXPECT_EQ(differingPixels(together, alone, place, 90), 0) << "at " << place.x << ", " << place.y;
    }

    scene->removeAllChildren();
    for (const Vec2 place : {kMiddle - Vec2(100, 0), kMiddle + Vec2(100, 0)}) {
        if (place.x > kMiddle.x) scene->addChild(ColorLayer::create(kWhite, 255));
        scene->addChild(Model::create(kPurple[0], kPurple[1]))->setPosition(place);
        scene->getChildren().back()->setScale(15);
    }
    const Screenshot parted = screenshot();
    EXPECT_THAT(parted.at(kMiddle - Vec2(100, 0)), IsRgb(255, 255, 255));
    EXPECT_NE(parted.at(kMiddle + Vec2(100, 0)), kWhite);

    // 3000 copies of 24 corners are more than 16-bit indices reach: the last lies past the first call.
    scene->removeAllChildren();
    for (int i = 0; i < 3000; ++i) {
        scene->addChild(Model::create(kPurple[0], kPurple[1]))->setPosition(i < 2999 ? Vec2(100, 100) : kMiddle);
        scene->getChildren().back()->setScale(15);
    }
    const Screenshot many = screenshot();
    EXPECT_EQ(renderer().getDrawCalls(), 2);
    for (const RefPtr<Node>& copy : scene->getChildren()) copy->setVisible(copy == scene->getChildren().back());
    EXPECT_EQ(differingPixels(many, screenshot(), kMiddle, 90), 0);
}

TEST_F(Models, FadeAndDarken) {
    scene->addChild(ColorLayer::create({0, 0, 200}, 255));
    Model* model = addSquare({200, 100, 0, 0});
    model->setColor({128, 128, 128});
    model->setOpacity(128);
    EXPECT_THAT(screenshot().at(kMiddle), IsRgb(50, 25, 100));
}

TEST_F(Models, TurnClearlyRedUnderARedTintWhateverTheirPaint) {
    for (const glm::ivec3 paint :
         {glm::ivec3(220, 40, 40), {0, 80, 255}, {30, 200, 60}, {30, 30, 40}, {255, 255, 255}}) {
        scene->removeAllChildren();
        Model* model = addSquare({paint, 255});
        const Color before = screenshot().at(kMiddle);
        model->setColor({255, 0, 0});
        const Color hit = screenshot().at(kMiddle);
        EXPECT_GT(hit.r - std::max(hit.g, hit.b), 100);
        EXPECT_GT(glm::distance(Vec3(hit.r, hit.g, hit.b), Vec3(before.r, before.g, before.b)), 50);
    }
}

TEST_F(Models, PlayARangeOfTheirClipEachOnItsOwnButShareTheirMeshes) {
    assets.write("arm.c3b", binaryGltf(kArm));
    Model* arm = addInMiddle(Model::create("arm.c3b"));
    Model* idle = addInMiddle(Model::create("arm.c3b"));
    EXPECT_EQ(arm->getParts()[1].mesh, idle->getParts()[1].mesh);
    const auto tipOf = [](Model* model) { return Vec2(model->getParts()[1].transform[3]); };

    arm->run(sequence(playClip(0, 1), delay(1), playClip(2, 4)));
    wait(1.5);
    EXPECT_THAT(tipOf(arm), IsAt(50, 100));
    wait(1.5);
    EXPECT_THAT(tipOf(arm), IsAt(29.29f, 70.71f));
    wait(5);  // the range outlasts the clip
    EXPECT_THAT(tipOf(arm), IsAt(0, 0));
    EXPECT_THAT(tipOf(idle), IsAt(0, 100));
    EXPECT_THAT(screenshot().at(kMiddle), IsRgb(0, 255, 0));
}

// A model's parts go out in one call once its pose holds, drawn as they were part by part, and in the pose that it
// holds now. Where the parts' corners are moved on the CPU instead of in the GL, a pixel on an edge may round the
// other way.
TEST_F(Models, DrawAPoseThatHoldsInOneCallAsItsPartsShowIt) {
    const struct {
        const char* file;
        int parts;
    } ships[] = {{"plane/diji_lv_BOSS.c3b", 10}, {"plane/User_Plane_purple.c3b", 6}};
    for (const auto& [file, parts] : ships) {
        scene->removeAllChildren();
        Model* ship = addInMiddle(Model::create(file));
        ship->setScale(12);
        ship->setRotation3D({-50, 20, 0});  // lit aslant
        for (const float seconds : {1.f, 3.f, 4.5f}) {
            ship->setClipTime(seconds);
            const Screenshot partByPart = screenshot();
            EXPECT_EQ(renderer().getDrawCalls(), parts) << file << " in motion at " << seconds;
            const Screenshot joined = screenshot();
            EXPECT_EQ(renderer().getDrawCalls(), 1) << file << " held at " << seconds;
            int differ = 0, shown = 0;
            for (std::size_t i = 0; i < joined.pixels.size(); i += 4) {
                const auto channel = [&](std::size_t c) {
                    return std::abs(joined.pixels[i + c] - partByPart.pixels[i + c]);
                };
                differ += std::max({channel(0), channel(1), channel(2)}) > 1;
                shown += partByPart.pixels[i] + partByPart.pixels[i + 1] + partByPart.pixels[i + 2] > 0;
            }
            EXPECT_GT(shown, 20000) << file;
            EXPECT_LE(differ, shown / 1000) << file << " at " << seconds << ": of " << shown;
        }
    }
}

TEST_F(Models, AreNullAndReportedForAFileThatIsAbsentOrHostile) {
    const auto arm = [](std::string_view from, std::string_view to) { return binaryGltf(replaced(kArm, from, to)); };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::pair<std::string, std::string> files[] = {
        {"empty.obj", ""},
        {"far-index.obj", replaced(kSquare, "4/4/1", "9/4/1")},
        {"backward-index.obj", replaced(kSquare, "4/4/1", "-9/4/1")},
        {"no-normal.obj", replaced(kSquare, "4/4/1", "4/4")},
        {"cut.c3b", binaryGltf(kArm).substr(0, 1500)},
        {"cycle.c3b", arm(R"("mesh": 0)", R"("children": [1])")},
        {"far-mesh.c3b", arm(R"("mesh": 0)", R"("mesh": 7)")},
        {"far-vertex.c3b", arm("140", "142")},
        {"huge-count.c3b", arm(R"("count": 3)", R"("count": 4611686018427387905)")},
        {"far-picture.c3b", arm("252", "999999")},
        {"few-values.c3b", arm(R"("count": 2, "type": "VEC4")", R"("count": 1, "type": "VEC4")")},
        {"other-file.c3b", arm(R"("byteLength": 400)", R"("byteLength": 400, "uri": "/dev/zero")")},
        {"deep.c3b", arm(R"("mesh": 0)", R"("mesh": 0, "extras": )" + deep)},
    };
    for (const auto& [name, bytes] : files) {
        assets.write(name, bytes);
        EXPECT_EQ(Model::create(name, "green.png"), nullptr) << name;
        EXPECT_TRUE(missingAssets().contains(name)) << name;
    }
    EXPECT_EQ(Model::create("absent.c3b"), nullptr);
    EXPECT_EQ(Model::create("square.obj", "absent.png"), nullptr);
}

TEST_F(Models, ReadAheadAreTakenUpByTheirFirstUseAndReportedAsIfReadThen) {
    assets.write("arm.c3b", binaryGltf(kArm));
    assets.write("cut.c3b", binaryGltf(kArm).substr(0, 1500));
    for (const char* name : {"arm.c3b", "cut.c3b"}) models().readAhead(name);
    assets.write("arm.c3b", "");  // what was read ahead is what shows

    addInMiddle(Model::create("arm.c3b"))->setPosition(kMiddle - Vec2(0, 100));
    EXPECT_THAT(screenshot().at(kMiddle), IsRgb(0, 255, 0));
    EXPECT_FALSE(missingAssets().contains("arm.c3b"));
    EXPECT_EQ(Model::create("cut.c3b"), nullptr);
    EXPECT_TRUE(missingAssets().contains("cut.c3b"));
}

}  // namespace
