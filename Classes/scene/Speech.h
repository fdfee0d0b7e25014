// The speech boxes of the story and of the tutorial.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

// Shows a rich text of the text table in a box, in place of the box's plain text widget and of any earlier one.
// `offset` leads from that widget's position to the middle of the text.
void showRichSpeech(engine::Node* plainText, std::string_view key, int fontSize, engine::Vec2 offset);
