/*
 * Plays the intro and waits for a touch. init() sets up the whole timeline at once: the planes,
 * the stars and the prompt are built straight away, while the sky, the logo and the sound hang on
 * timers that spread their loading over later frames. The steps meet at kArrival, 2 s in, when the
 * sky starts to fade in; the logo opens at 3 s and the prompt appears at 5.5 s. From then on a
 * touch hands over to MainLayer, and until then update() keeps the red plane bobbing.
 */
#include "scene/MainMenuScene.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/model/Model.h"
#include "engine/model/ModelCache.h"
#include "engine/particle/ParticleSystem.h"
#include "scene/MainLayer.h"
#include "scene/Plane.h"
#include "services/GameUtils.h"
#include "services/SoundsMgr.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

// The intro, in seconds: the purple plane passes, the red one arrives, and all else is timed from there.
constexpr float kPassSeconds = 0.8f;
constexpr float kApproachSeconds = 1.2f;
constexpr float kArrival = kPassSeconds + kApproachSeconds;
constexpr float kFadeSeconds = 0.4f;
// The first frame shows only the purple plane and the stars, so the sky and the logo are read after it, one at a
// time, each long before it shows.
constexpr float kSkyRead = 0.25f;
// Must stay below kArrival + 1: initTitleAni() runs at this time and sets titleArmature, which
// showTitleAni() uses without a check.
constexpr float kLogoRead = 0.5f;
// Nothing sounds in the first frame either: the sound device opens, the music starts and the effects are decoded
// a few frames after it.
constexpr float kSoundStart = 0.1f;

constexpr const char* kTouchToStart = "fonts/text_startlayer_touchstart.png";

// Where the stars and the purple plane come from.
Vec2 vanishingPoint() {
    // On a 640 by 1136 screen this is (550, 618): 90 in from the right edge and 50 above the
    // middle.
    return {visibleSize().x - 90, visibleSize().y / 2 + 50};
}

ParticleSystem* createExhaust(const char* file, float scale, float x) {
    ParticleSystem* exhaust = ParticleSystem::createFromFile(file);
    exhaust->setScale(scale);
    // The turns about y and z are the opposite of the 159 and 9 degrees that Plane gives itself.
    exhaust->setRotation3D({9, -159, -9});
    exhaust->setPosition({x, 0});
    exhaust->setMotion(ParticleSystem::Motion::Grouped);
    return exhaust;
}

}  // namespace

Scene* MainMenuScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

// Has to name the files that init(), flyPurplePlanePast(), Plane::init() and showTouchToStart()
// use; one changed there but not here is decoded only when it is needed.
void MainMenuScene::readAhead() {
    frames().readAhead("Particle.plist");
    models().readAhead(STR_PLANE_FILE[3]);
    models().readAhead(STR_PLANE_FILE[0]);
    textures().readAhead(kTouchToStart);
}

bool MainMenuScene::init() {
    ToolsUtil::initRandomNumber();
    SoundsMgr::getInstance()->setSoundFilePath("sounds");
    after(kSoundStart, [] {
        audio().preloadEffects("sounds");
        GameUtils::playBackgroundMusic("game_bg.ogg", true);
    });
    frames().addSheet("Particle.plist");
    listenToTouches({.ended = [this](const Touch&) { onTouchEnded(); }});
    showPlaneAni();
    after(kLogoRead, [this] { initTitleAni(); });
    return true;
}

void MainMenuScene::showPlaneAni() {
    flyPurplePlanePast();
    flyRedPlaneIn();
    showSky();
    showTouchToStart();
    after(kArrival + 1, [this] { showTitleAni(); });
}

// The flight covers twice kCourse in twice kPassSeconds, which carries the plane out past the left
// edge: from (550, 618) it ends at (-550, 138) after 1.6 s and is hidden.
void MainMenuScene::flyPurplePlanePast() {
    constexpr Vec2 kCourse{-550, -240};
    Node* plane = addChild(Node::create(), 10);
    plane->setPosition(vanishingPoint());
    plane->setScale(5);
    plane->setRotation3D({45, 0, rotationOf(kCourse)});
    plane->run(sequence(sineIn(together(moveBy(2 * kPassSeconds, kCourse * 2.f), scaleTo(kPassSeconds, 30))), hide()));
    // The roll runs on the model and the flight on the node around it, so the two do not disturb
    // each other. The roll waits 0.48 s and takes 0.32 s, ending at 0.8 s, just as the red plane
    // appears. Without a model the empty node flies alone.
    if (Model* model = plane->addChild(Model::create(STR_PLANE_FILE[3]))) {
        model->run(sequence(delay(0.6f * kPassSeconds), rotateBy(0.4f * kPassSeconds, Vec3(0, 360, 0))));
    }
}

void MainMenuScene::flyRedPlaneIn() {
    menuPlane = addChild(Plane::create(), 10);
    menuPlane->setScale(0.1f);
    menuPlane->setVisible(false);
    // Hidden for the first 0.8 s, then grows from a tenth to full size by kArrival.
    menuPlane->run(sequence(delay(kPassSeconds), show(), sineIn(scaleTo(kApproachSeconds, 1))));
    // Comes after menuPlane is set, because update() uses it on each call.
    startUpdates();

    ParticleSystem* flare = menuPlane->addChild(createExhaust("particle/missileFlare.plist", 5, -39), -1);
    flare->setCapacity(50);
    flare->setStartColor({0, 0.99f, 1, 1});
    menuPlane->addChild(createExhaust("particle/menuEmission.plist", 3, -40), -2)->setRotation(180);
}

void MainMenuScene::showSky() {
    ParticleSystem* stars = addChild(ParticleSystem::createFromFile("particle/vanishingPoint.plist"), 1);
    stars->setTag(1);
    stars->setPosition(vanishingPoint());

    after(kSkyRead, [this] {
        Sprite* sky = addChild(Sprite::create("ui/main_menu_bg.jpg"), 0);
        sky->setPosition(visibleSize() / 2.f);
        sky->setOpacity(0);
        // The timer has already used up 0.25 s, so the wait is 1.75 s and the fade still begins at
        // 2 s.
        sky->run(sequence(delay(kArrival - kSkyRead), fadeIn(kFadeSeconds)));
    });
}

void MainMenuScene::showTouchToStart() {
    touchStartSprite = addChild(Sprite::create(kTouchToStart), 1);
    touchStartSprite->setName("touch_start");
    touchStartSprite->setUse(Use::Read);
    touchStartSprite->setPosition(visibleSize() / 2.f - Vec2(0, 400));
    touchStartSprite->setOpacity(0);
    // Opacity alone would not do: onTouchEnded() asks whether the prompt is visible, so this is
    // what keeps early touches from skipping the intro.
    touchStartSprite->setVisible(false);
    touchStartSprite->run(forever(sequence(scaleTo(0.8f, 1.1f), scaleTo(0.8f, 0.9f))));
    // Runs beside the endless pulse above. The prompt counts as visible from 5.5 s, when its fade
    // begins, so a touch works before it is fully opaque at 5.9 s.
    touchStartSprite->run(sequence(delay(kArrival + 3.5f), show(), fadeIn(kFadeSeconds)));
}

void MainMenuScene::initTitleAni() {
    // The file comes first, as the skeleton is then created by name from what it holds.
    skeletons().addFile("animations/OpenTitleAnimation.ExportJson");
    titleArmature = addChild(Skeleton::create("OpenTitleAnimation"), 100);
    titleArmature->setName("logo");
    titleArmature->setUse(Use::Read);
    titleArmature->setPosition({320, visibleSize().y - 250});
    titleArmature->setVisible(false);
    GameUtils::preloadEffect("word_crush.ogg");
    GameUtils::preloadEffect("3D_crush.ogg");
}

void MainMenuScene::showTitleAni() {
    constexpr int kDisplay = 2;
    titleArmature->setVisible(true);
    titleArmature->play("title_open");
    for (const auto& [bone, picture] :
         {std::pair{"title_3d", "ani_3d.png"}, std::pair{"title_right", "ui/ani_title_name.png"},
          std::pair{"title_left", "ui/ani_title_left.png"}}) {
        // Each of the three bones gets its picture in slot kDisplay and is switched to that slot
        // at once, so the logo opens with these pictures.
        titleArmature->addDisplay(bone, picture, kDisplay);
        titleArmature->switchDisplay(bone, kDisplay);
    }
    GameUtils::playEffect("word_crush.ogg");
    // Timed to the opening movement, so this sounds about 4.33 s into the scene.
    after(1.33f, [this] { playTitleCrushSound(); });
    titleArmature->setMovementCallback(std::bind_front(&MainMenuScene::onAnimationEvent, this));
}

void MainMenuScene::playTitleCrushSound() {
    GameUtils::playEffect("3D_crush.ogg");
}

void MainMenuScene::onAnimationEvent(Skeleton* skeleton, MovementEvent event, const std::string& movement) {
    // The opening is followed by the light movement. The name is checked so that the end of
    // title_light does not start it again.
    if (event == MovementEvent::Complete && movement == "title_open") skeleton->play("title_light");
}

void MainMenuScene::update(float) {
    // A fixed step for each call, whatever the frame time: a full bob takes 2 pi / (1.05 * 0.01),
    // about 598 updates, or ten seconds at 60 a second.
    bobPhase += 0.01f;
    // Sets the place outright, 50 right of the centre and within 20 above or below it, so an
    // action that moved menuPlane would be overwritten here.
    menuPlane->setPosition(visibleSize() / 2.f + Vec2(50, -20 * std::sin(1.05f * bobPhase)));
}

void MainMenuScene::onTouchEnded() {
    if (!touchStartSprite->isVisible()) return;
    stopListeningToTouches();  // a second finger in the same step must not build a second hub
    GameUtils::playEffect("button.ogg");
    startgame_callback();
}

void MainMenuScene::startgame_callback() {
    // What the title showed makes way for the hub's pictures as the hub enters.
    director().replaceScene(MainLayer::scene);
}
