// The shape of the desktop window.
#pragma once

#include "engine/base/Math.h"

// The largest portrait window that leaves room for its frame on a display. Its design height lies within the 960 to
// 1386 that battles need: on a wider screen the upper flight paths would never enter it.
engine::Vec2 windowSizeFor(engine::Vec2 usableDisplay);
