// The game's goods, as the store is told of them.
#pragma once

#include <string_view>

// Initialises the store with the build's secret and the catalogue, which loads the open save file.
// Calling it again changes nothing.
void initGoodsStore();

// Skill levels, plane levels and the second plane. The screen that sells one takes the gold itself.
bool isGoldBoughtGood(std::string_view itemId);
