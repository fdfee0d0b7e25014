// The desktop's frame loop. The mouse is a finger, Escape is the back key, and a window that is minimised or has
// lost the focus is in the background.
#pragma once

// Runs the started application until the window is closed.
void runEventLoop();
