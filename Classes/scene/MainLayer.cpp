// Building the hub, and its slide-in.
#include "scene/MainLayer.h"

#include "data/Codes.h"
#include "engine/Engine.h"
#include "scene/LuckyDrawLayer.h"
#include "scene/VipPopup.h"
#include "services/GameButton.h"
#include "services/GameGUIReader.h"
#include "services/GameUtils.h"
#include "services/PlatBridge.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4f;

// clang-format off
constexpr struct { const char* picture; float y; int opacity; float degreesPerSecond; } kHaloRings[]{
    {"ui/halo_1.png",  10, 255,  60},
    {"ui/halo_2.png", -10, 255, -40},
    {"ui/halo_3.png",   0, 255,  60},
    {"ui/halo_4.png",  20, 150, -40},
};
// clang-format on

void loadSheets() {
    // init calls this before it builds anything, so the sheets are in place when pictures are
    // asked for by name.
    for (const char* sheet : {"bullet/bullets.plist", "PopUI3.plist", "PopUI2.plist", "PopUI1.plist", "PopUI0.plist",
                              "PopUI4.plist", "PopUI5.plist", "ui/free_item.plist", "luckydraw.plist"}) {
        frames().addSheet(sheet);
    }
}

Action noticeBob() {
    // The move is relative and its reverse undoes it, so the node ends each 1.4 s cycle where it
    // began: 0.2 s up, 0.2 s down and a second's rest.
    const Action rise = moveBy(0.2f, {0, 10});
    return forever(sequence(sineOut(rise), sineIn(rise).reversed(), delay(1)));
}

Skeleton* createBuyShine() {
    // The file is added first because the skeleton below is created by a name.
    skeletons().addFile("animations/anniu.xml");
    Skeleton* shine = Skeleton::create("anniu");
    shine->setName("shine");
    shine->setAnchorPoint({0, 0});
    shine->setPosition({-26, -2});
    shine->setSpeedScale(0.5f);
    shine->play(1);
    return shine;
}

void twinkle(const Button* luckyDraw) {
    Sprite* picture = luckyDraw->getPictureNode();
    // Without this, each further call would put another endless animation on the same picture.
    picture->stopAllActions();
    picture->run(forever(animate({findPicture("luckydraw_in_1.png"), findPicture("luckydraw_in_2.png")}, 0.2f)));
}

// Sets a node back by `travel`, and returns the move that brings it home.
Action setBack(Node* node, Vec2 travel, float seconds) {
    // Home is wherever the node stands at the call, so it must already be in its final place. A
    // call in the middle of a slide would measure from the halfway point.
    node->setPosition(node->getPosition() - travel);
    return moveBy(seconds, travel);
}

void slideIn(Node* node, Vec2 travel) {
    // The travel is the way the node moves, not where it starts: {0, -100} puts it 100 above its
    // place and brings it down.
    node->run(sineOut(setBack(node, travel, kSlideSeconds)));
}

}  // namespace

Scene* MainLayer::scene() {
    Scene* scene = Scene::create();
    // running() tells the hub's scene from others by this tag.
    scene->setTag(NodeTag::HubScene);
    scene->addChild(create());
    return scene;
}

MainLayer* MainLayer::running() {
    const Scene* scene = director().getRunningScene();
    // Gives null both when no scene runs and when another one does, so callers have to check the
    // result.
    if (!scene || scene->getTag() != static_cast<int>(NodeTag::HubScene)) return nullptr;
    return scene->getChildByTag<MainLayer>(NodeTag::Hub);
}

bool MainLayer::init() {
    setTag(NodeTag::Hub);
    _curMainLayer = this;
    loadSheets();

    initBackground();
    initCarousel();
    initMissionInfo();
    initBtns();
    initTitleBar();
    initVipBtn();
    initGiftIcons();
    initHalo();

    // The stamina and the hours away go by the login date, which popReward moves on.
    daily::followClockBack();
    initPhysical();
    initBackDurTime();
    popReward();
    // Needs the widgets that the init calls above have stored, among them m_btnVip, and follows
    // popReward so that the first figures are drawn after it has run.
    refreshFigures();
    // Checks with no interval but redraws only on a change. refreshFigures marks the state as
    // shown, which keeps this quiet until the next one.
    every(0, [this](float) {
        if (m_shownState.hasChanged()) refreshFigures();
    });

    listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
    listenToKeys([](Key key) {
        if (key == Key::Back) PlatBridge::showExitDialog();
    });
    return true;
}

MainLayer::~MainLayer() {
    _curMainLayer = nullptr;
}

void MainLayer::initBackground() {
    Sprite* sky = addChild(Sprite::create("mainLayerBg.jpg"), kZBackground);
    // Fits the width exactly. The scale is uniform, so the height follows the picture's own
    // proportions.
    sky->setScale(visibleSize().x / sky->getContentSize().x);
    sky->setPosition(popup::screenCentre());
}

void MainLayer::initBtns() {
    // The two panel functions below look their widgets up in this root, so it has to be loaded
    // before they run.
    m_btnsRoot = addChild(GameGUIReader::load("main_ui_btns.ExportJson"), kZControls);
    for (const char* name : {"main_llight", "main_rlight"}) {
        // The lights are cloned into the layer itself because they need a depth of their own,
        // apart from the rest of the layout. The clone is made visible whatever state the layout's
        // own light is in.
        Widget* light = addChild(m_btnsRoot->child<Widget>(name)->clone(), kZEdgeLights);
        light->setVisible(true);
        light->setPositionY(light->getPosition().y - 50);
    }
    initAttributePanel();
    initModeButtons();

    popup::bind(m_btnsRoot, "btn_setting", this, &MainLayer::touchSettingButton);
    // bind returns the button, and the notice icon is looked up inside it.
    m_iconMissionNotice =
        popup::bind(m_btnsRoot, "btn_mission", this, &MainLayer::touchMissionButton)->child("icon_notice");
    m_iconMissionNotice->run(noticeBob());
    ToolsUtil::setShader(m_iconMissionNotice, true);

    m_btnLeft = popup::bind(m_btnsRoot, "btn_left", this, &MainLayer::touchLeftButton);
    m_btnRight = popup::bind(m_btnsRoot, "btn_right", this, &MainLayer::touchRightButton);
    m_btnsRoot->playTimeline("btn_actions");
}

void MainLayer::initAttributePanel() {
    // Widgets are looked up once here and kept as pointers, so a name changed in the layout has to
    // be changed here too. Bars and labels come in matching pairs for power, hp, score and gold.
    m_attributePanel = m_btnsRoot->child<Widget>("main_top_root");
    m_attributePanel->child<ImageView>("mian_bg")->enableNineSlice();
    m_barPower = m_attributePanel->child<LoadingBar>("bar_power");
    m_barHp = m_attributePanel->child<LoadingBar>("bar_hp");
    m_barScore = m_attributePanel->child<LoadingBar>("bar_score");
    m_barGold = m_attributePanel->child<LoadingBar>("bar_gold");
    m_lblPower = m_attributePanel->child<Text>("lable_power");
    m_lblHp = m_attributePanel->child<Text>("lable_hp");
    m_lblScore = m_attributePanel->child<Text>("lable_score");
    m_lblGold = m_attributePanel->child<Text>("lable_gold");

    m_btnBuy = popup::bind(m_attributePanel, "btn_buy", this, &MainLayer::touchBuyButton);
    m_lblCost = m_btnBuy->child<BitmapText>("lable_cost");
    m_imgCostType = m_btnBuy->child<ImageView>("cost_type");
    m_imgCollectText = m_btnBuy->addChild(ImageView::create("ui/text_ljlq.png"), 5);
    m_imgCollectText->setName("text_collect");
    m_imgCollectText->setPosition({145, 40});
    m_btnBuy->addChild(createBuyShine(), 5);
}

void MainLayer::initModeButtons() {
    m_modePanel = m_btnsRoot->child<Widget>("main_button_root");
    m_iconSkillNotice = m_modePanel->child("icon_notice_updata");
    m_iconSkillNotice->run(noticeBob());

    popup::bind(m_modePanel, "btn_skill", this, &MainLayer::touchSkillButton);
    popup::bind(m_modePanel, "btn_mode_2", this, &MainLayer::touchStageButton);
    Widget* expedition = popup::bind(m_modePanel, "btn_mode_1", this, &MainLayer::touchExpeditionModeButton);
    // A child of the expedition button, so it moves with it. With its anchor at {0, 0} and no
    // position set, the lock starts from the button's origin.
    m_lockIcon = expedition->addChild(Sprite::create("ui/lock.png"), 5);
    m_lockIcon->setName("lock");
    m_lockIcon->setAnchorPoint({0, 0});
}

void MainLayer::initTitleBar() {
    // The anchor names the corner of the bar that lands on the position. {1, 1} at the screen's
    // size puts the gold bar flush in the top right corner on a screen of any size.
    const auto addBar = [this](const char* file, Vec2 anchor, Vec2 position) {
        Widget* bar = addChild(GameGUIReader::load(file), kZControls);
        bar->setAnchorPoint(anchor);
        bar->setPosition(position);
        return bar;
    };
    const Vec2 screen = visibleSize();

    m_goldBar = addBar("main_ui_gold.ExportJson", {1, 1}, screen);
    m_lblGoldCount = m_goldBar->child<BitmapText>("label_goldcount");
    // The stamina bar has a btn_more as well. Searching from each bar's own root keeps the two
    // apart.
    popup::bind(m_goldBar, "btn_more", this, &MainLayer::touchGoldMoreButton);

    m_staminaBar = addBar("main_ui_exp.ExportJson", {0, 1}, {0, screen.y});
    m_barStamina = m_staminaBar->child<LoadingBar>("bar_experience");
    m_lblStamina = m_staminaBar->child<BitmapText>("label_experience");
    popup::bind(m_staminaBar, "btn_more", this, &MainLayer::touchExpMoreButton);

    // Same left edge as the stamina bar, with its top 60 lower.
    m_planeBar = addBar("main_ui_plane.ExportJson", {0, 1}, {0, screen.y - 60});
    m_lblLevel = m_planeBar->child<Text>("Label_Lv");
    m_lblAttack = m_planeBar->child<Text>("Label_Attack");
    m_lblProperty = m_planeBar->child<Text>("Label_Property");
    m_imgName = m_planeBar->child<ImageView>("img_name");
}

void MainLayer::initVipBtn() {
    m_btnVip = addChild(GameButton::create("vip_btn.png"), kZVipButton);
    m_btnVip->setName("btn_vip");
    m_btnVip->setUse(Use::Read);
    m_btnVip->onTouch(this, &MainLayer::showVip);
    // Started before updataVipBtn, which stops it again for a VIP. In the other order the pulse
    // would start after that stop. The button gets its position later, in showUiOpenAni.
    m_btnVip->run(VipPopup::buttonPulse());
    updataVipBtn();

    m_btnLuckyDraw = addChild(Button::create("luckydraw_in_1.png"), kZLuckyDrawButton);
    m_btnLuckyDraw->setName("btn_luckydraw");
    m_btnLuckyDraw->setScale(1.3f);
    // Measured from the top edge, so the button keeps its distance from the bars on a taller
    // screen: at a height of 1136 it stands at 1136 - 270 = 866.
    m_btnLuckyDraw->setPosition({549, visibleSize().y - 270});
    m_btnLuckyDraw->onTouch(this, &MainLayer::onLuckyDrawButton);
    twinkle(m_btnLuckyDraw);
}

void MainLayer::refreshFigures() {
    updataTiliIcon();
    updataMissionInfo();  // and the panel with it
    updataVipBtn();
    // Comes last, once the figures are drawn. Without it the check set up in init would go on
    // finding a change and redraw each time.
    m_shownState.markShown();
}

void MainLayer::updataVipBtn() {
    // Works one way only: a player who is not a VIP leaves the button as it is, and nothing here
    // brings the first picture back. It can be called repeatedly.
    if (!UserDataManager::sharedUserDataManager()->getIsVip()) return;
    m_btnVip->stopActionByTag(VipPopup::kPulseTag);
    // The pulse may have been stopped at some size in between.
    m_btnVip->setScale(1);
    m_btnVip->setNormalPicture("vip_icon.png");
}

void MainLayer::onLuckyDrawButton(Ref*, TouchEventType type) {
    // The hub becomes the draw layer's parent, which is how that layer finds it to refresh its
    // figures.
    if (type == TouchEventType::Ended) addChild(LuckyDrawLayer::create(), kZLuckyDraw);
    // Starts the two-picture animation afresh once the touch is over, whether it ended on the
    // button or was cancelled.
    if (type == TouchEventType::Ended || type == TouchEventType::Cancelled) twinkle(m_btnLuckyDraw);
}

// Like the plane above it and the landing pad in the backdrop, it keeps to the middle of a tall screen.
void MainLayer::initHalo() {
    Node* halo = addChild(Node::create(), kZOrnaments);
    // Tilts the whole group so that the rings lie almost flat. Their own heights and turns are
    // then measured within the tilted plane.
    halo->setRotation3D({-75, 0, 0});
    halo->setPosition(popup::screenCentre() - Vec2(0, 60));
    halo->setScale(1.2f);
    for (const auto& look : kHaloRings) {
        Sprite* ring = halo->addChild(Sprite::create(look.picture));
        ring->setPositionY(look.y);
        ring->setOpacity(look.opacity);
        // A one-second turn repeated without end, so the table's figure is the speed: 60 degrees
        // makes a full circle in 6 s, and -40 one in 9 s the other way.
        ring->run(forever(rotateBy(1, look.degreesPerSecond)));
    }
    for (const bool right : {false, true}) {
        Sprite* light = addChild(Sprite::create("ui/halo_light.png"), kZOrnaments);
        light->setFlippedX(right);
        // The two lights meet at the middle: the left one is anchored by its right edge, and the
        // mirrored one by its left edge.
        light->setAnchorPoint({right ? 0 : 1, 0});
        light->setPosition(popup::screenCentre() - Vec2(0, 30));
        // The easing spans the whole 4 s of fading out and in, not each half.
        light->run(forever(sineInOut(sequence(fadeOut(2), fadeIn(2)))));
    }
}

void MainLayer::showUiOpenAni() {
    // The slides take the present positions as home, so the bars and panels must be built and
    // placed before this runs.
    slideIn(m_staminaBar, {0, -100});
    slideIn(m_goldBar, {0, -100});

    // The two panels rise at one speed.
    const float panelHeight = m_attributePanel->getContentSize().y, dockHeight = m_modePanel->getContentSize().y;
    // Time grows with distance. With a panel 300 high and a dock 200 high, the panel takes 0.4 *
    // 300 / 200 = 0.6 s and the dock 0.4 s, both averaging 500 a second. The dock's height is the
    // divisor, so it must not be zero.
    const Action rise = setBack(m_attributePanel, {0, panelHeight}, kSlideSeconds * panelHeight / dockHeight);
    // Fires when this panel has arrived, without waiting for the other slides.
    m_attributePanel->run(sineOut(sequence(rise, call([this] { markUiOpened(); }))));
    slideIn(m_modePanel, {0, dockHeight});

    const auto slideFromSide = [this](const char* button, const char* rail, float way) {
        // Both the button and its rail travel the button's width, so they stay together. With a
        // width of 80, a way of 1 starts them 80 to the left and moves them right, and -1 mirrors
        // that.
        const Vec2 travel{way * m_btnsRoot->child(button)->getContentSize().x, 0};
        slideIn(m_btnsRoot->child(button), travel);
        slideIn(m_btnsRoot->child(rail), travel);
    };
    slideFromSide("btn_setting", "main_btn_bg_3", 1);
    slideFromSide("btn_mission", "main_btn_bg_4", -1);

    // Uses fixed points instead of slideIn, as initVipBtn gives the button no position to return
    // to. It comes in 100 from the right.
    m_btnVip->setPosition({680, 400});
    m_btnVip->run(sineOut(moveTo(0.6f, {580, 400})));
    GameUtils::playEffect("equip.ogg");
}
