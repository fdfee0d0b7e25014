// The missions, the login reward and the settings, and what holds for every popup of the hub.
#include <algorithm>
#include <map>

#include "data/UserDataManager.h"
#include "engine/Ui.h"
#include "scene/PlaneMissionLayer.h"
#include "scene/PlaneRewardLayer.h"
#include "scene/PlaneUpdateLayer.h"
#include "support/FromHubTest.h"

using namespace engine;

namespace {

using HubPopupsTest = FromHubTest;
using Goods = std::map<std::string, int>;

// The goods that gainedBy watches. A reward paid in anything else would go unnoticed until its id
// is added here.
constexpr std::array kRewardGoods{item::kGold,          item::kShieldCharge, item::kStrikeCharge,    item::kPlane2,
                                  item::kFullFireBoost, item::kReviveCount,  item::kSuperReviveCount};

// Starts from the negated balances and adds the new ones after the act, which leaves the
// differences: 300 gold before and 500 after give -300 + 500 = 200. Unchanged goods are dropped,
// so an act that pays nothing equals an empty Goods, and spending would show as a negative entry.
Goods gainedBy(const std::function<void()>& act) {
    Goods gains;
    for (const char* id : kRewardGoods) gains[id] = -store::balance(id);
    act();
    for (const char* id : kRewardGoods) gains[id] += store::balance(id);
    std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
    return gains;
}

// Reads the background picture of the cells item_1 to item_7 under the popup's first child, and
// returns the highlighted days in rising order. The cells must exist, since they are used without
// a check.
std::vector<int> highlightedDays(const PlaneRewardLayer& popup) {
    std::vector<int> days;
    for (int day = 1; day <= 7; ++day) {
        const Node* cell = popup.getChildren().front()->child("item_" + std::to_string(day));
        if (showsFrame(cell->child<ImageView>("day_bg")->getPicture(), "reward_itembg_on.png")) {
            days.push_back(day);
        }
    }
    return days;
}

TEST_F(HubPopupsTest, NoPopupLetsATouchThrough) {
    launchToHub();
    const std::array<std::array<const char*, 3>, 4> popups{{
        {"btn_skill", "PlaneUpdateLayer", "pop_update_btn_back"},
        {"btn_mission", "PlaneMissionLayer", "btn_close"},
        {"btn_setting", "PlaneSettingLayer", "btn_close"},
        {"btn_luckydraw", "LuckyDrawLayer", "btn_back"},
    }};
    for (const auto& [opener, popup, closer] : popups) {
        SCOPED_TRACE(popup);
        tap(opener);
        // On the hub's stage button, while the popup is still opening and afterwards.
        for (int i = 0; i < 2; ++i) {
            // If the popup let this touch through, the stage map would open and the popup would be
            // gone. The first pass taps before the opening has had time to finish, the second a
            // second later.
            tap({610, 40});
            wait(1);
            ASSERT_TRUE(find(popup));
        }
        tapAndSettle(closer);
        EXPECT_FALSE(find(popup));
    }
}

TEST_F(HubPopupsTest, OnlyAMissionThatIsDonePaysAndOnlyOnce) {
    launchToHub();
    // The counts are written straight to the record. The trip to the background and back comes
    // before the popup opens, so that the hub has taken them up by then.
    const auto winToday = [this](int stages, int bosses) {
        UserDataManager::sharedUserDataManager()->setFinishedCount(stages);
        UserDataManager::sharedUserDataManager()->setFinishedBossCount(bosses);
        background();
        foreground();
        tapAndSettle("btn_mission");
    };
    const auto claim = [this](const char* button) { return gainedBy([&] { tapAndSettle(button); }); };

    winToday(1, 0);
    // One stage and no boss complete the first mission alone, so the other two buttons must pay
    // nothing.
    EXPECT_EQ(claim("btn_mission_2"), Goods());
    EXPECT_EQ(claim("btn_mission_3"), Goods());
    EXPECT_EQ(claim("btn_mission_1"), (Goods{{item::kGold, 200}}));
    EXPECT_EQ(shown("label_reward_count"), "+200");
    EXPECT_TRUE(flag(saved::kMission1Reward));
    // Calls the handler itself, past anything on screen that might stop a tap, so the refusal to
    // pay twice has to come from the handler.
    EXPECT_EQ(gainedBy([] { find<PlaneMissionLayer>()->touchMissionOneButton(nullptr, TouchEventType::Ended); }),
              Goods());
    tapAndSettle("btn_close");
    tapAndSettle("pop_btn_ok");
    // The one finished mission has been claimed, so nothing is left for the badge to announce.
    EXPECT_FALSE(find("icon_notice"));
    tapAndSettle("btn_close");

    // Five stages and a boss complete the two missions left. The first stays claimed, although its
    // condition still holds.
    winToday(5, 1);
    EXPECT_FALSE(find("btn_mission_1"));
    EXPECT_TRUE(find("mission_over_1"));
    EXPECT_EQ(claim("btn_mission_2"), (Goods{{item::kGold, 500}}));
    tapAndSettle("pop_btn_ok");
    EXPECT_EQ(claim("btn_mission_3"), (Goods{{item::kShieldCharge, 1}, {item::kStrikeCharge, 1}}));
    tapAndSettle("pop_btn_ok");
    EXPECT_TRUE(find("mission_over_3"));
}

TEST_F(HubPopupsTest, AMissionNotYetDoneLooksPlainlyUnlikeOneToClaim) {
    launchToHub();
    UserDataManager::sharedUserDataManager()->setFinishedCount(1);  // one stage won today, and no boss
    background();
    foreground();
    tapAndSettle("btn_mission");
    // The cast result is used without a check, so these names must belong to visible buttons.
    const auto face = [](const char* name) {
        return dynamic_cast<Button*>(find(name))->getPictureNode()->getPicture();
    };
    // The lettering stays readable on each face: dark on gold, light on the greyed slate.
    const auto lettering = [](const char* name) { return dynamic_cast<Button*>(find(name))->getShownTitleColor(); };
    // Light is judged by the weakest channel and dark by the strongest, so a strong single colour
    // or a middle grey is neither. (210, 205, 200) is light, (90, 60, 20) is dark, and (150, 150,
    // 150) fails both.
    const auto isLight = [](Color c) { return std::min({c.r, c.g, c.b}) >= 200; };
    const auto isDark = [](Color c) { return std::max({c.r, c.g, c.b}) <= 90; };
    EXPECT_TRUE(showsFrame(face("btn_mission_1"), "button_gold.png"));
    EXPECT_TRUE(isDark(lettering("btn_mission_1")));
    for (const char* notYet : {"btn_mission_2", "btn_mission_3"}) {
        SCOPED_TRACE(notYet);
        EXPECT_TRUE(showsFrame(face(notYet), "button_quiet.png"));
        EXPECT_FALSE(dynamic_cast<Button*>(find(notYet))->isEnabled());
        EXPECT_TRUE(isLight(lettering(notYet)));
    }
    // Greyed out, its word still reads: letters lighter than the face in its middle.
    const Screenshot shot = screenshot();
    const Node* greyed = find("btn_mission_2");
    // The two opposite corners of the button in world space. The loops sample its middle in steps
    // of one unit, from 30 to 70 percent of the width and 35 to 65 percent of the height, which
    // keeps the rim out of the count.
    const Vec2 from = greyed->convertToWorldSpace({}), to = greyed->convertToWorldSpace(greyed->getContentSize());
    int light = 0;
    for (float x = glm::mix(from.x, to.x, 0.3f); x < glm::mix(from.x, to.x, 0.7f); ++x) {
        for (float y = glm::mix(from.y, to.y, 0.35f); y < glm::mix(from.y, to.y, 0.65f); ++y) {
            const Color pixel = shot.at({x, y});
            // The comparison adds one for a pixel whose three channels sum to more than 200: (70,
            // 70, 70) counts with 210, (60, 60, 60) does not with 180.
            light += pixel.r + pixel.g + pixel.b > 200;
        }
    }
    EXPECT_GT(light, 100) << "the word on the greyed-out button";
}

TEST_F(HubPopupsTest, EightDaysOfLoginsPayTheSevenRewardsOnceEach) {
    const std::array<std::pair<Goods, const char*>, 7> days{{
        {{{item::kGold, 500}}, "+500"},
        {{{item::kShieldCharge, 2}, {item::kStrikeCharge, 2}}, "+2"},
        {{{item::kGold, 3000}}, "+3000"},
        {{{item::kPlane2, 1}}, "Tempest"},
        {{{item::kFullFireBoost, 2}}, "+2"},
        {{{item::kReviveCount, 3}}, "+3"},
        {{{item::kSuperReviveCount, 2}}, "+2"},
    }};
    set(saved::kRewardDay, 0);
    launchToHub();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        auto* popup = find<PlaneRewardLayer>();
        ASSERT_TRUE(popup);
        // One mark for each day already claimed: none on the first day, six on the seventh.
        EXPECT_EQ(std::ranges::count(visibleNodes(), "image_get", &Node::getName), day - 1);
        EXPECT_EQ(highlightedDays(*popup), day == 4 ? std::vector<int>() : std::vector{day})
            << "the plane keeps its look";
        // Aimed at the hub's stage button behind the popup. Had it gone through, the claim that
        // follows would not find its button.
        tap({610, 40});
        const Goods paid = gainedBy([&] {
            tapAndSettle("btn_get");
            // A second claim after the tap, made on the handler directly. It falls inside
            // gainedBy, so a double payment would show in the gains. The popup is still there at
            // this point, since it goes away only with the confirmation below.
            popup->touchGetButton(nullptr, TouchEventType::Ended);
        });
        EXPECT_EQ(paid, days[day - 1].first);
        EXPECT_EQ(shown("label_reward_count"), days[day - 1].second);

        tapAndSettle("pop_btn_ok");
        EXPECT_FALSE(find<PlaneRewardLayer>());
        // From the second day on, a whole day has passed since the last visit, so the hub also
        // pays for the hours away once the login reward is closed.
        EXPECT_EQ(find("num_hour") != nullptr, day > 1) << "the gold for the hours away follows";
        // The day is appended to a fixed zero, which works for one digit: day 7 leads to
        // 2027-03-08, the eighth login, on which no reward may appear.
        comeBackAt("2027-03-0" + std::to_string(day + 1) + "T10:00:00");
    }
    EXPECT_FALSE(find<PlaneRewardLayer>());
}

TEST_F(HubPopupsTest, TheLoginRewardLeadsANewPlayerToTheTutorialBeforeTheHoursAway) {
    set(saved::kStartGuide, false);
    set(saved::kRewardDay, 1);
    set(saved::kLastYear, 2027);
    set(saved::kLastDay, 59);
    set(saved::kLastExitSecond, 10 * 3600);
    // Day 59 is 28 February, so the player has been away for 27 hours. Gold for them would be due,
    // and its absence below shows that the tutorial comes first.
    setClock("2027-03-01T13:00:00");
    launchToHub();
    tapAndSettle("btn_get");
    tapAndSettle("pop_btn_ok");
    EXPECT_TRUE(find("GuideLayer"));
    EXPECT_FALSE(find("num_hour"));
}

TEST_F(HubPopupsTest, ALoginRewardLeftUnclaimedIsOfferedAgain) {
    set(saved::kRewardDay, 2);
    // Two days are claimed, so the third is due. Leaving without a claim and returning a day later
    // must neither skip it nor start over.
    launchToHub();
    ASSERT_TRUE(find<PlaneRewardLayer>());
    comeBackAt("2027-03-02T10:00:00");
    ASSERT_TRUE(find<PlaneRewardLayer>());
    EXPECT_EQ(std::ranges::count(visibleNodes(), "image_get", &Node::getName), 2) << "the third day is still due";
    EXPECT_EQ(gainedBy([this] { tapAndSettle("btn_get"); }), (Goods{{item::kGold, 3000}}));
    // The stored day moves from 2 to 3 with the claim, not with the date.
    EXPECT_EQ(setting(saved::kRewardDay), 3);
}

TEST_F(HubPopupsTest, TheSwitchesSurviveARestart) {
    const auto switches = [] {
        return std::pair(static_cast<CheckBox*>(find("music_check_box"))->isSelected(),
                         static_cast<CheckBox*>(find("effect_check_box"))->isSelected());
    };
    // Discards the sounds of the launch, so that the next takeSounds returns what opening the
    // settings made.
    const auto restart = [this] {
        comeBackAt("2027-03-01T10:05:00");
        takeSounds();
        tapAndSettle("btn_setting");
    };
    launchToHub();
    tapAndSettle("btn_setting");
    EXPECT_THAT(shown("text_version"), testing::ContainsRegex("version [0-9]"));
    tapAndSettle("music_check_box");
    restart();
    EXPECT_EQ(switches(), std::pair(false, true));
    // With the music off, the press that opened the settings is the one sound left.
    EXPECT_THAT(takeSounds(), testing::SizeIs(1));

    tapAndSettle("music_check_box");
    tapAndSettle("effect_check_box");
    restart();
    EXPECT_EQ(switches(), std::pair(true, false));
    // With the effects off, that same press is silent.
    EXPECT_THAT(takeSounds(), testing::IsEmpty());
}

TEST_F(HubPopupsTest, MusicSwitchedOnWaitsForTheNextScreenThatPlaysIt) {
    set(saved::kMusic, false);
    launchToHub();
    tapAndSettle("btn_setting");
    // Empties the record first, so the check after closing covers just the time since the music
    // was switched on.
    takeSounds();
    tapAndSettle("music_check_box");
    tapAndSettle("btn_close");
    EXPECT_THAT(takeSounds(), testing::Not(testing::Contains(testing::EndsWith("game_bg.ogg"))));
    // The stage map is the next screen that starts this music.
    tapAndSettle("btn_mode_2");
    EXPECT_THAT(takeSounds(), testing::Contains(testing::EndsWith("game_bg.ogg")));
}

}  // namespace

// The hub's figures and badges, as shown and as the store and the record have them.
struct HubFigures {
    // The same figures are filled in by shownFigures from the screen and by savedFigures from the
    // stored state, then compared as a whole. The stream operator makes a mismatch print by name
    // instead of as raw bytes.
    std::string gold, stamina, level;
    bool skillBadge, missionBadge, preview;
    bool operator==(const HubFigures&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const HubFigures& f) {
        return out << "gold " << f.gold << ", stamina " << f.stamina << ", level " << f.level << ", skill badge "
                   << f.skillBadge << ", mission badge " << f.missionBadge << ", preview " << f.preview;
    }
};

// A label that is not found gives a text which savedFigures cannot produce, so a missing figure
// fails the comparison instead of crashing the test.
HubFigures shownFigures() {
    const auto shows = [](std::string_view name) {
        const Node* node = FromHubTest::find(name);
        const auto* text = dynamic_cast<const TextSource*>(node);
        return text ? text->getText() : "(hidden)";
    };
    return {shows("label_goldcount"), shows("label_experience"), shows("Label_Lv"),
            FromHubTest::find("icon_notice_updata") != nullptr, FromHubTest::find("icon_notice") != nullptr,
            FromHubTest::find("preview") != nullptr};
}

// Works the figures out from the store and the record, without asking the hub, so that a stale
// label cannot agree with itself.
HubFigures savedFigures() {
    const auto& record = *UserDataManager::sharedUserDataManager();
    const auto& planes = *PlaneManager::getInstance();
    const int gold = store::balance(item::kGold), plane = record.getSelectPlaneId();
    const bool owned = planes.checkHaveBuyPlane(plane);
    const _PlaneSkillLv skills = planes.getPlaneSkillLVById();
    bool skillAffordable = false, missionToClaim = false;
    for (int skill = 0; skill < kSkillCount; ++skill) {
        // The level is tested first, so the price is not asked for a skill that is already at its
        // top.
        skillAffordable |= skills[skill] < kMaxSkillLevel && gold >= PlaneUpdateLayer::getCostInfo(skill, skills[skill]);
    }
    for (int mission = 0; mission < UserDataManager::kMissionCount; ++mission) {
        missionToClaim |= record.getMissionComplished(mission) && !record.getMissionRewardGet(mission);
    }
    // Levels are stored from zero and shown from one: a stored 0 reads 1/20, and the top, 19,
    // reads 20/20. A plane that is not owned shows the top level whatever is stored for it.
    const int level = owned ? std::min(planes.getPlaneLVById(plane), kMaxPlaneLevel) + 1 : kMaxPlaneLevel + 1;
    return {std::to_string(gold), std::to_string(record.getPhysical()) + "/10",
            std::to_string(level) + "/20", skillAffordable, missionToClaim, !owned};
}

// Whatever a popup over the hub changes, the hub shows as it is the moment the popup closes, without a refresh of
// its own from that popup.
TEST_F(HubPopupsTest, EveryFigureAndBadgeIsUpToDateAsAPopupCloses) {
    // Both buttons share one name, so they are told apart by place: the right one is for gold, the
    // left one for stamina. The first match is kept, and a later one replaces it when it lies
    // further to the wanted side. At least one must be visible, since the result is used
    // unchecked.
    const auto moreButton = [](bool ofGold) {
        Node* found = nullptr;
        for (Node* node : visibleNodes()) {
            if (node->getName() == "btn_more" && (!found || (centreOf(*node).x > centreOf(*found).x) == ofGold)) {
                found = node;
            }
        }
        return centreOf(*found);
    };
    const auto drawAndClose = [this](const char* button) {
        tapAndSettle("btn_luckydraw");
        tap(button);
        ASSERT_TRUE(until("LuckyDrawPopLayer", 20));
        wait(1.5);
        tap("LuckyDrawPopLayer");
        // Compared while the draw popup is still open as well, since the hub beneath must already
        // be right when the result closes. The row's own check follows after leaving the draw.
        EXPECT_EQ(shownFigures(), savedFigures()) << "over the lucky draw";
        tapAndSettle("btn_back");
    };
    const auto skills = [this](const char* button) {
        tapAndSettle("btn_skill");
        // Looked up inside the first item of the list, so the press goes to a definite skill and
        // not to whichever button of that name is found first.
        tapAndSettle(find("scroll_view")->child("item_1")->child(button));
        tapAndSettle("pop_update_btn_back");
    };
    // The rows run in order on one launch and build on each other. The login reward makes the
    // second plane the player's own before its level is bought, and the plane pack has to come
    // before the gift icon can offer the next one. Moving a row can therefore break those after
    // it.
    const std::vector<std::pair<const char*, std::function<void()>>> rows{
        {"the login reward of a plane",
         [this] {
             tapAndSettle("btn_get");
             tapAndSettle("pop_btn_ok");
         }},
        {"the gold for hours away",
         [this] {
             comeBackAt("2027-03-01T13:30:00");
             tapAndSettle("btn");
         }},
        {"one draw", [&] { drawAndClose("btn_draw_one"); }},
        {"ten draws", [&] { drawAndClose("btn_draw_ten"); }},
        {"a skill level", [&] { skills("btn_buy_gold"); }},
        {"every skill at its top", [&] { skills("btn_buy_rmb"); }},
        {"a plane level", [this] { tapAndSettle("btn_buy"); }},
        {"the plane pack from the last plane's button",
         [this] {
             // Two steps to the right lead from the second plane to the fourth.
             tapAndSettle("btn_right");
             tapAndSettle("btn_right");
             tapAndSettle("btn_buy");
         }},
        {"the pack of the gift icon", [this] { tapAndSettle("tuhaojinlibao"); }},
        {"the VIP pack",
         [this] {
             tapAndSettle("btn_vip");
             tapAndSettle("offer_claim");
             tapAndSettle("offer_close");
         }},
        {"the gold pack",
         [&] {
             tap(moreButton(true));
             wait(1.2);
         }},
        {"the stamina pack",
         [&] {
             tap(moreButton(false));
             wait(1.2);
         }},
        {"a mission",
         [this] {
             UserDataManager::sharedUserDataManager()->setFinishedCount(1);
             background();
             foreground();
             tapAndSettle("btn_mission");
             tapAndSettle("btn_mission_1");
             tapAndSettle("pop_btn_ok");
             tapAndSettle("btn_close");
         }},
    };

    set(saved::kRewardDay, 3);  // the fourth day's reward is the second plane
    set(saved::kSelectPlaneId, 1);
    // Gold for the rows that spend it, given before the launch so that the first comparison
    // includes it.
    give(item::kGold, 30000);
    launchToHub();
    for (const auto& [popup, act] : rows) {
        SCOPED_TRACE(popup);
        act();
        // A purchase left open would cover the hub and swallow the taps of the next row.
        EXPECT_FALSE(find("PurchaseLayer"));
        EXPECT_EQ(shownFigures(), savedFigures());
    }
}
