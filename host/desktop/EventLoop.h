// The desktop's frame loop. The mouse is a finger, Escape is the back key, and a window that is minimised or has
// lost the focus is in the background.
#pragma once

union SDL_Event;

// Runs the started application until the window is closed.
void runEventLoop();

// Gives the game what the mouse, a finger or a key did in the window.
void onInputEvent(const SDL_Event& event);
