// The hub, which stays at the root of the scene stack once the title has been left: the plane carousel, the
// stamina clock and daily cycle, the offers, and the way to every other screen. Each subject has a source file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/DailyCycle.h"
#include "data/PlaneManager.h"
#include "data/UserDataManager.h"
#include "engine/Ui.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "scene/GiftIcon.h"
#include "scene/Popup.h"
#include "scene/SavedStateWatch.h"

class ShowLauncher;

class MainLayer : public engine::Layer {
public:
    using Missions = std::array<_MyMission, UserDataManager::kMissionCount>;
    enum class Shop { Stamina = 0, Gold = 1 };

    // The live hub, whether its scene is running or covered.
    static inline MainLayer* _curMainLayer = nullptr;

    static engine::Scene* scene();
    static MainLayer* create() { return engine::make<MainLayer>(); }
    // Null unless the hub is the running scene.
    static MainLayer* running();
    bool init();
    ~MainLayer() override;

    bool getStartGame() const { return m_startGame; }
    void setStartGame(bool started) { m_startGame = started; }
    int getBackHours() const { return m_backHours; }

    // Brings the hub up to date, on entry and on a return to the foreground.
    void enterLayer();
    // These read everything afresh. The hub calls them itself in the step after anything saved has changed.
    void updataInfo();
    void updataTiliIcon();
    void updataMissionInfo();
    void updataVipBtn();

    // Opens the first tutorial half a second from now.
    void startGuide();
    // Opens the popup that pays for the hours away.
    void initBackReward();

    // The tutorial presses these for the player.
    void touchBuyButton(engine::Ref* sender, engine::TouchEventType type);
    void touchSkillButton(engine::Ref* sender, engine::TouchEventType type);
    void touchStageButton(engine::Ref* sender, engine::TouchEventType type);
    void touchExpeditionModeButton(engine::Ref* sender, engine::TouchEventType type);

    // A decorative bullet in flight, which the caller adds to a page. It is recycled once it is far from `model`.
    engine::Sprite* spawnPlayerBullet(engine::Node* model, engine::Vec2 position, engine::Vec2 direction, float speed,
                                      int type);

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum ZOrder {
        kZBackground = -1,
        kZEdgeLights = 0,
        kZCarousel = 1,
        kZControls = 2,
        kZOrnaments = 3,
        kZVipButton = 4,
        kZLuckyDrawButton = 5,
        kZLuckyDraw = 6,
        kZVipPopup = 8,
        kZLowPopup = 10,
        kZPopup = 100,
        kZTutorial = 200,
    };
    static constexpr int kBulletTypes = 36;
    // Passing this many stages opens expedition mode.
    static constexpr int kStagesForExpedition = 12;

    struct ActiveBullet {
        engine::RefPtr<engine::Sprite> picture;
        engine::Node* model;
    };

    // MainLayer.cpp: the build and the slide-in
    void initBackground();
    void initBtns();
    void initAttributePanel();
    void initModeButtons();
    void initTitleBar();
    void initVipBtn();
    void initHalo();
    void onLuckyDrawButton(engine::Ref* sender, engine::TouchEventType type);
    void showUiOpenAni();
    void markUiOpened() { m_isUiOpened = true; }
    // Every figure and badge, as saved now.
    void refreshFigures();

    // MainLayerNavigation.cpp
    void onHubEntered();
    void openGuide(int step);
    void openGuideNow();
    void touchSettingButton(engine::Ref* sender, engine::TouchEventType type);
    void touchMissionButton(engine::Ref* sender, engine::TouchEventType type);
    bool checkPlaneOwnedOrOffer();

    // MainLayerDaily.cpp: stamina, the login reward, the hours away and the missions
    void initPhysical();
    void updataPhysical();
    void popReward();
    void initBackDurTime();
    void onBackRewardCollect(engine::Node* backReward);
    void saveTimeInfo();
    void initMissionInfo();
    bool checkCanGetReward() const;

    // MainLayerCarousel.cpp: the planes and their panel
    void initCarousel();
    engine::Node* createPlanePage(int planeId);
    void pageChangeEvent(engine::Ref* sender, engine::PageEventType type);
    void refreshInfoCallback() { updataInfo(); }
    void touchLeftButton(engine::Ref* sender, engine::TouchEventType type);
    void touchRightButton(engine::Ref* sender, engine::TouchEventType type);
    void showAttributes();
    void showBuyButton();
    void showExpeditionLock();
    void showPlaneBar();
    bool checkCanUpdateSkill(int gold) const;

    // MainLayerShowcase.cpp: the planes' decorative fire
    void shootBullet(const engine::Node* model);
    engine::RefPtr<engine::Sprite> createOrGet(int type);
    void recycleBullet(std::size_t index);
    void updateBullet();

    // MainLayerOffers.cpp
    void initGiftIcons();
    void showGiftIcon();
    bool onTouchBegan(const engine::Touch& touch);
    void onAnimationEvent();
    void onAnimationEvent2();
    void showVip(engine::Ref* sender, engine::TouchEventType type);
    void onVipClose();
    void onVipGet();
    void touchExpMoreButton(engine::Ref* sender, engine::TouchEventType type);
    void touchGoldMoreButton(engine::Ref* sender, engine::TouchEventType type);
    void touchTiliBuyBigButton(engine::Ref* sender, engine::TouchEventType type);
    void showShop(Shop kind);
    void popShopLayer(const std::string& itemId, const std::string& fromTag, float delaySeconds);
    void openShopNow(const std::string& itemId, const std::string& fromTag = "", int z = kZPopup);

    bool m_startGame = false;  // a scene has been pushed; no second one until the next entry
    SavedStateWatch m_shownState;
    bool m_isUiOpened = false;

    engine::Widget* m_btnsRoot = nullptr;
    engine::Widget* m_attributePanel = nullptr;
    engine::Widget* m_modePanel = nullptr;
    engine::LoadingBar* m_barPower = nullptr;
    engine::LoadingBar* m_barHp = nullptr;
    engine::LoadingBar* m_barScore = nullptr;
    engine::LoadingBar* m_barGold = nullptr;
    engine::Text* m_lblPower = nullptr;
    engine::Text* m_lblHp = nullptr;
    engine::Text* m_lblScore = nullptr;
    engine::Text* m_lblGold = nullptr;
    engine::Widget* m_btnBuy = nullptr;
    engine::ImageView* m_imgCollectText = nullptr;
    engine::ImageView* m_imgCostType = nullptr;
    engine::BitmapText* m_lblCost = nullptr;
    engine::Widget* m_btnLeft = nullptr;
    engine::Widget* m_btnRight = nullptr;
    engine::Node* m_iconMissionNotice = nullptr;
    engine::Node* m_iconSkillNotice = nullptr;
    engine::Sprite* m_lockIcon = nullptr;

    engine::Widget* m_goldBar = nullptr;
    engine::BitmapText* m_lblGoldCount = nullptr;
    engine::Widget* m_planeBar = nullptr;
    engine::Text* m_lblLevel = nullptr;
    engine::Text* m_lblAttack = nullptr;
    engine::Text* m_lblProperty = nullptr;
    engine::ImageView* m_imgName = nullptr;

    engine::Widget* m_staminaBar = nullptr;
    engine::LoadingBar* m_barStamina = nullptr;
    engine::BitmapText* m_lblStamina = nullptr;
    engine::Label* m_lblStaminaClock = nullptr;
    engine::Label* m_lblStaminaClockShadow = nullptr;
    int m_physicalTime = 0;  // the live countdown, as stamina::State holds it

    Missions m_missions;
    int m_lastLoginDay = 0;
    int m_backHours = 0;
    // How the hub's creation found the day.
    bool m_isRewardPopped = false;
    bool m_noNewRewardDay = false;

    engine::PageView* m_pageView = nullptr;
    _PlaneInfo m_planeInfo{};
    int m_lastPanelPage = -1;  // the plane that the panels show, or are sliding to show
    std::array<engine::Node*, kPlaneCount> m_planeModels{};
    std::array<ShowLauncher*, kPlaneCount> m_planeLaunchers{};
    std::array<ShowLauncher*, kPlaneCount> m_burstLaunchers{};
    std::array<std::vector<engine::RefPtr<engine::Sprite>>, kBulletTypes> m_bulletPools;
    std::vector<ActiveBullet> m_activeBullets;

    GiftIcon* m_supremeGiftIcon = nullptr;
    GiftIcon* m_tycoonGiftIcon = nullptr;
    engine::Button* m_btnVip = nullptr;
    engine::Button* m_btnLuckyDraw = nullptr;
    engine::Node* m_vipPopup = nullptr;
};
