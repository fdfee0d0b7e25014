/*
 * Keeps a tree in which parents own their children and children point back with plain pointers,
 * and places, draws and times what hangs in it. Adding and reordering both go through
 * `insertInOrder`, so the child list stays sorted and drawing and visiting simply walk it.
 * Entering and leaving the running scene spread down the same list and switch the agenda that
 * holds a node's actions and timers. Setters of place only mark the transform stale; it is worked
 * out when next asked for, and world values climb the parents at each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/base/Assets.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

// Stand-ins hang from a node that is never in a scene: they are never drawn nor touched, and whatever a screen
// reaches through their parents is another stand-in rather than a null.
struct StandIns {
    RefPtr<Node> holder{Node::create()};
};

}  // namespace

// A child held elsewhere may outlive its parent, so its back pointer has to be cleared.
Node::~Node() {
    for (const RefPtr<Node>& child : _children) child->_parent = nullptr;
}

// A child that has a parent leaves it first, and its new arrival number puts it last among
// siblings of the same z. It enters after insertion, so its handlers find it in place.
void Node::attach(Node& child, int z) {
    static std::uint64_t arrivals = 0;
    child.removeFromParentWithoutCleanup();
    child._parent = this;
    child._zOrder = z;
    child._arrival = ++arrivals;
    insertInOrder(&child);
    if (_running) child.enter();
}

void Node::insertInOrder(RefPtr<Node> child) {
    const auto drawnBefore = [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return std::tie(a->_zOrder, a->_arrival) < std::tie(b->_zOrder, b->_arrival);
    };
    // The search needs a sorted list, so a listed child's z must not change without reinsertion.
    // Among z orders -1, 0, 0 and 5, a newcomer of 0 lands just before the 5.
    const auto place = std::upper_bound(_children.begin(), _children.end(), child, drawnBefore);
    _children.insert(place, std::move(child));
}

void Node::setZOrder(int z) {
    _zOrder = z;
    if (!_parent) return;
    // The parent's list may hold the last reference, so this one bridges the gap between erasing
    // and inserting. The arrival number is kept: a node set back to its earlier z regains its
    // place among its equals.
    RefPtr<Node> self = this;
    std::erase(_parent->_children, this);
    _parent->insertInOrder(std::move(self));
}

void Node::removeFromParent() {
    removeFromParentWithoutCleanup();
    cleanUp();
}

void Node::removeFromParentWithoutCleanup() {
    if (!_parent) return;
    // Has to precede the erase, which may drop the last reference while `exit` and the clean-up in
    // `removeFromParent` still need the node.
    autorelease(this);
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    exit();
}

// Removal edits the list and exit handlers may too, so each round looks at it afresh instead of
// iterating.
void Node::removeAllChildren() {
    while (!_children.empty()) _children.back()->removeFromParent();
}

void Node::cleanUp() {
    stopAllActions();
    stopAllTimers();
    _touchListening.reset();
    _keyListening.reset();
    for (const RefPtr<Node>& child : _children) child->cleanUp();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : found->get();
}

void Node::keepStandIn(Node* standIn, std::string_view name) {
    reportMissing(name, "no such widget");
    standIn->setName(name);
    service<StandIns>().holder->addChild(standIn);
}

Rect Node::getUseBox() const {
    return transformedBox(getWorldTransform(), _useBox.value_or(_content));
}

// Clearing drops just what was drawn earlier: of a text, a dimming and a button drawn in that
// order, only the button's box is left. A hidden or fully transparent node neither adds a box nor
// hides any.
std::vector<Rect> boxesInUse(Node& scene) {
    std::vector<Rect> boxes;
    scene.forEachInDrawingOrder([&boxes](Node& node) {
        if (node.getUse() == Node::Use::Unstated || !node.isVisibleInTree() || node.getDisplayedOpacity() == 0) return;
        if (node.getUse() == Node::Use::HidesBeneath) {
            boxes.clear();
        } else {
            boxes.push_back(node.getUseBox());
        }
    });
    return boxes;
}

// The visitor must not add or remove children, as the lists are walked in place.
void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visitor) {
    auto child = _children.begin();
    for (; child != _children.end() && (*child)->_zOrder < 0; ++child) (*child)->forEachInDrawingOrder(visitor);
    visitor(*this);
    for (; child != _children.end(); ++child) (*child)->forEachInDrawingOrder(visitor);
}

void Node::enter() {
    // Set before any handler runs, so a child added by one enters through `attach`; when the loop
    // below reaches a node that has already entered, it returns here.
    if (std::exchange(_running, true)) return;
    _agenda.setLive(true);
    resume();
    // A copy, here and in `exit`: the handlers may add and remove nodes.
    for (const RefPtr<Node>& child : std::vector(_children)) {
        // An earlier child's handler may have moved this child elsewhere or taken this whole node
        // out of the running scene.
        if (_running && child->_parent == this) child->enter();
    }
    if (_running) onEnter();
}

void Node::exit() {
    if (!std::exchange(_running, false)) return;
    _agenda.setLive(false);
    for (const RefPtr<Node>& child : std::vector(_children)) {
        if (child->_parent == this) child->exit();
    }
    onExit();
}

void Node::setPosition(Vec2 position) {
    _position = position;
    _transformIsStale = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchor = anchor;
    _transformIsStale = true;
}

void Node::setContentSize(Vec2 size) {
    setContentRect({_content.origin, size});
}

void Node::setContentRect(const Rect& content) {
    _content = content;
    _transformIsStale = true;
}

void Node::placeByOrigin() {
    _placedByOrigin = _transformIsStale = true;
}

void Node::setScale3D(Vec3 scale) {
    _scale = scale;
    _transformIsStale = true;
}

void Node::setRotation3D(Vec3 degrees) {
    _rotation = degrees;
    _transformIsStale = true;
}

// Read from right to left: the pivot moves to the origin, then come scale, rotation and position.
// With a 100 by 50 content at origin (0, 0), anchor (0.5, 0.5) and position (200, 100), the pivot
// is (50, 25) and an unscaled, unturned node's corner lands at (150, 75). Placed by origin, the
// pivot is added back and the corner lands at (200, 100).
const Mat4& Node::getTransform() const {
    if (!std::exchange(_transformIsStale, false)) return _transform;
    const Vec2 pivot = _content.origin + _anchor * _content.size;
    Mat4 m = glm::translate(Mat4(1), Vec3(_placedByOrigin ? _position + pivot : _position, 0));
    // Negated because glm turns counter-clockwise for a positive angle, while this rotation is
    // clockwise.
    if (_rotation.z != 0) m = glm::rotate(m, glm::radians(-_rotation.z), {0, 0, 1});
    if (_rotation.y != 0) m = glm::rotate(m, glm::radians(_rotation.y), {0, 1, 0});
    if (_rotation.x != 0) m = glm::rotate(m, glm::radians(_rotation.x), {1, 0, 0});
    return _transform = glm::translate(glm::scale(m, _scale), Vec3(-pivot, 0));
}

Mat4 Node::getWorldTransform() const {
    return _parent ? _parent->getWorldTransform() * getTransform() : getTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return getWorldTransform() * Vec4(point, 0, 1);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return glm::inverse(getWorldTransform()) * Vec4(worldPoint, 0, 1);
}

Vec2 Node::getWorldPosition() const {
    return convertToWorldSpace(_content.origin + _anchor * _content.size);
}

Rect Node::getBoundingBox() const {
    return transformedBox(getTransform(), _content);
}

bool Node::isVisibleInTree() const {
    return _visible && (!_parent || _parent->isVisibleInTree());
}

Color Node::getDisplayedColor() const {
    return _parent && _parent->_cascading ? _color * _parent->getDisplayedColor() : _color;
}

// Whole-number arithmetic rounds down at each level: 128 under a cascading parent of 128 gives 64.
// The climb ends at the first parent that does not cascade.
int Node::getDisplayedOpacity() const {
    return _parent && _parent->_cascading ? _opacity * _parent->getDisplayedOpacity() / 255 : _opacity;
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (_visible) drawTree(renderer, parentTransform * getTransform());
}

void Node::drawTree(Renderer& renderer, const Mat4& transform) {
    auto child = _children.begin();
    for (; child != _children.end() && (*child)->_zOrder < 0; ++child) (*child)->visit(renderer, transform);
    draw(renderer, transform);
    for (; child != _children.end(); ++child) (*child)->visit(renderer, transform);
}

void Node::every(float interval, std::function<void(float)> callback, const TimerOptions& options) {
    _agenda.addTimer(interval, std::move(callback), options);
}

void Node::after(float seconds, std::function<void()> callback, std::string_view name) {
    every(seconds, [callback = std::move(callback)](float) { callback(); }, {.name = name, .times = 1});
}

void Node::stopAllTimers() {
    _agenda.stop(Agenda::Kind::Timer);
    stopUpdates();
}

// Touches this node alone; children keep running unless they are paused themselves.
void Node::setPaused(bool paused) {
    _agenda.setPaused(paused);
    if (_touchListening) _touchListening->paused = paused;
    if (_keyListening) _keyListening->paused = paused;
}

void Node::listenToTouches(TouchListener listener) {
    // A new object rather than a changed one, so the listener does not inherit its predecessor's
    // pause.
    _touchListening = std::make_shared<Listening<TouchListener>>(Listening<TouchListener>{std::move(listener)});
}

void Node::listenToKeys(KeyListener listener) {
    _keyListening = std::make_shared<Listening<KeyListener>>(Listening<KeyListener>{std::move(listener)});
}

}  // namespace engine
