// The one way in which a screen obtains a good. The layer blocks every touch, asks the store a moment later, applies
// what the good means to the screen that asked (the opener), and removes itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveFile.h"
#include "engine/scene/Layer.h"

// Where a request came from, for the after-effects that depend on it.
namespace from {
inline constexpr char kHudTycoonOffer[] = "tuhao_fromHudlayer";
inline constexpr char kHudVipOffer[] = "zhizhun_fromHudlayer";
inline constexpr char kEmptyStrike[] = "itemid_good_nirvana_pack_ex";
inline constexpr char kEmptyShield[] = "itemid_good_protect_pack_ex";
inline constexpr char kResultScreen[] = "scorelayer";
inline constexpr char kTutorialGift[] = "from_guide_1";
}  // namespace from

class PurchaseLayer : public engine::Layer {
public:
    // A screen that sells for gold takes the gold first. It comes back if the good does not arrive.
    static PurchaseLayer* create(engine::Ref* opener, std::string_view itemId, std::string_view fromTag = "") {
        return engine::make<PurchaseLayer>(opener, itemId, fromTag);
    }
    // Creates one and adds it to its opener.
    static void open(engine::Node* opener, std::string_view itemId, std::string_view fromTag = "", int z = 100) {
        opener->addChild(create(opener, itemId, fromTag), z);
    }
    static PurchaseLayer* getCurPurchaseLayer() { return s_pPurchaseLayer; }

    PurchaseLayer() { s_pPurchaseLayer = this; }
    ~PurchaseLayer() override;
    bool init(engine::Ref* opener, std::string_view itemId, std::string_view fromTag);

    const std::string& getGoodItemId() const { return goodItemId; }

    // Completes the purchase, once the store's handler has granted what it reported.
    void onPurchaseOk(const std::string& eventItemId);
    // Ends it without the good.
    void menuCancelCallback(engine::Ref* sender);

protected:
    void onExit() override;

private:
    void buyDirectly();
    void showPurchaseDialog();
    void settle();

    // PurchaseEffects.cpp
    void moveOpenerOn();
    // Returns the key of the toast to show.
    const char* applyAfterEffects(std::string_view eventItemId);
    void useBoost(std::string_view boostId);
    void continueWithoutGood();
    bool isFromSkillOffer() const;
    void resumeBattleIf(bool condition);
    template <class Screen>
    Screen* openerAs() const {
        return dynamic_cast<Screen*>(opener.get());
    }

    static inline PurchaseLayer* s_pPurchaseLayer = nullptr;

    std::string goodItemId;
    engine::RefPtr<engine::Ref> opener;
    std::string fromTag;
    engine::ColorLayer* dimLayer = nullptr;
    int goldOwed = 0;  // what the opener took, until the good has come
    // Until the purchase is settled, so that gold is never saved as gone without its good.
    std::optional<engine::SaveFile::Hold> saveHold;
};
