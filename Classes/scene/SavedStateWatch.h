// For a screen that shows saved figures: gold and other goods, stamina, levels, missions. Whatever changes them, a
// popup over the screen or anything else, the screen looks again in the next step, so that nothing has to tell it.
#pragma once

#include <cstdint>

#include "engine/save/SaveFile.h"

class SavedStateWatch {
public:
    // Something saved has changed since the screen last showed it.
    bool hasChanged() const { return engine::saveFile().revision() != _shown; }
    // Once the screen shows what is saved, its own writes included.
    void markShown() { _shown = engine::saveFile().revision(); }

private:
    std::uint64_t _shown = 0;
};
