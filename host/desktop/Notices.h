// What the desktop host itself shows in the window, over whichever scene is running.
#pragma once

#include <functional>
#include <string>

// A short message that takes no touches. Earlier ones move up to make room.
void showToast(const std::string& text);

void showExitDialog(std::function<void()> onExit);
// False if it was not open.
bool closeExitDialog();
