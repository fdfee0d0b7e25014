// The panel of a layout that shows what a claim has paid. While it shows, it covers everything beneath it.
#pragma once

#include <array>
#include <string_view>

#include "engine/ui/Widget.h"

class RewardPanel {
public:
    static constexpr char kGoldIcon[] = "update_icon_gold.png";
    static constexpr char kShieldIcon[] = "update_protect.png";
    static constexpr char kStrikeIcon[] = "update_kill.png";

    struct Good {
        std::string_view icon;
        int count;
    };

    // Takes over the hidden "pop_info_root" of a layout.
    void attach(engine::Widget* layoutRoot, engine::Widget::TouchCallback onOk);

    void showGold(int amount);
    void showGood(Good good);
    void showGoods(Good left, Good right);
    void showPlane(std::string_view name);
    void hide() { panel->setVisible(false); }
    bool isShown() const { return panel->isVisible(); }

private:
    void open(bool pair);

    engine::Widget* panel = nullptr;
    std::array<engine::Widget*, 3> rewardItems{};  // the single cell, then the left and the right of a pair
};
