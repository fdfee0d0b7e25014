// What the desktop host itself shows in the window, over whichever scene is running.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/base/Math.h"

// A short message that takes no touches. Earlier ones move up to make room. The stack lies clear of what the screens
// state that the player reads or touches, and moves when the screen beneath changes and it comes to hide some of it.
void showToast(const std::string& text);

// Where a stack of toasts of that size goes on the screen: the lowest place, and of those the nearest to the middle,
// that hides none of the boxes in use and keeps a little room about them; else the lowest that hides none; where
// there is none, the first that hides the fewest.
engine::Rect placeToasts(engine::Vec2 stackSize, const engine::Rect& screen, std::span<const engine::Rect> inUse);

void showExitDialog(std::function<void()> onExit);
// False if it was not open.
bool closeExitDialog();
