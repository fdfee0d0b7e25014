// The timelines of one layout: keyed poses for the widgets within its root, played by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/Track.h"

namespace engine {

class Timelines {
public:
    // A track that is malformed, or whose widget is not within `root`, is reported and left out.
    Timelines(const Value& description, Node& root);

    // `root` runs it, and must own this object. False if there is no such timeline.
    bool play(std::string_view name, Node& root);

private:
    struct Timeline {
        float duration;
        bool loops;
        std::vector<std::pair<RefPtr<Node>, Track>> tracks;
    };

    void pose(const Timeline& timeline, float seconds);

    std::map<std::string, Timeline, std::less<>> _timelines;
    // Applied so far. Only the change is added, so the game may move a widget that a timeline is moving too.
    std::map<const Node*, Vec2> _offsets;
};

}  // namespace engine
