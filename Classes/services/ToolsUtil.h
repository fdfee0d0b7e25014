// The game's one random stream, and small tools for texts, nodes and geometry.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Node;
}

class ToolsUtil {
public:
    // Seeds the stream from TWTime's clock.
    static void initRandomNumber();
    // The stream's next value, from 0 to 2^31 - 1.
    static int getRandom();
    // Both bounds are inclusive.
    static float getRandomFloat(float a, float b);
    static int getRandomInt(int a, int b);

    // Milliseconds, wrapping at 32 bits.
    static float getCurTime();

    static void stringFindReplace(std::string& text, const std::string& from, const std::string& to);
    // One string for each character.
    static std::vector<std::string> parseUTF8(const std::string& text);
    // The characters from `from` up to but not including `to`; the whole text if it has fewer than `to`.
    static std::string subUTF8(const std::string& text, int from, int to);

    static void pauseNodeAndChildren(engine::Node* node);
    static void resumeNodeAndChildren(engine::Node* node);
    // Draws the pictures, images and buttons of a tree in grey, or normally again.
    static void setShader(engine::Node* node, bool grey);

    // Places the node so that its point at the normalised anchor lies on the position.
    static void setAniPosByAp(engine::Node* node, engine::Vec2 position, engine::Vec2 anchor);
    static engine::Vec2 getNodeOffset(const engine::Node* node, engine::Vec2 point);
    static engine::Vec2 getVelocity(engine::Vec2 direction, float speed);
    // The largest scale at which the first box fits into the second.
    static float getMinScale(float w1, float h1, float w2, float h2);

    // Debugging aids, for use inside a node's draw. The rectangle is in world space, the colour runs from 0 to 1.
    static void drawRect(const engine::Rect& rect, float r, float g, float b, float a);
    static void drawSolidRect(const engine::Rect& rect, float r, float g, float b, float a);
};
