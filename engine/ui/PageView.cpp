#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"

namespace engine {
namespace {

constexpr int kTurningTag = -100;
constexpr float kTurnSeconds = 0.25f;
// A drag turns the page if it, carried on at its last speed for a moment, covers this share of the width.
constexpr float kTurningShare = 0.2f, kCarrySeconds = 0.15f;
// How much of the finger's way the view follows beyond its first and last pages.
constexpr float kOverdragShare = 0.3f;

}  // namespace

void PageView::scrollToPage(int page) {
    if (page < 0 || page >= getPageCount()) return;
    _page = page;
    const Vec2 from = getInnerPosition(), to{-page * getContentSize().x, 0};
    const auto slide = [this, from, to](Node&) {
        return [this, from, to](float t) { setInnerPosition(glm::mix(from, to, t)); };
    };
    const auto arrive = [this] {
        if (_callback) _callback(this, PageEventType::Turning);
    };
    stopActionByTag(kTurningTag);
    run(sequence(sineOut(tween(from == to ? 0 : kTurnSeconds, slide)), call(arrive)).tagged(kTurningTag));
}

void PageView::onDrag(float distance) {
    stopActionByTag(kTurningTag);
    const float x = getInnerPosition().x, lastPageX = (1 - getPageCount()) * getContentSize().x;
    const bool beyond = x + distance > 0 || x + distance < lastPageX;
    setInnerPosition({x + (beyond ? distance * kOverdragShare : distance), 0});
}

void PageView::onDragEnd(float speed) {
    if (getPageCount() == 0) return;
    const float width = getContentSize().x;
    const float pulled = -(getInnerPosition().x + speed * kCarrySeconds) - _page * width;
    const int turn = std::abs(pulled) < kTurningShare * width ? 0 : pulled > 0 ? 1 : -1;
    scrollToPage(std::clamp(_page + turn, 0, getPageCount() - 1));
}

}  // namespace engine
