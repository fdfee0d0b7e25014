// A node of the scene graph: a place in its parent's space, children, and things that it does over time.
// Its actions, timers and listeners run only while it is in the running scene, and end with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Agenda.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Renderer;
class ShaderProgram;

class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    // ---- The tree. Children are drawn by z order, then in the order added; those below 0 before their parent.

    // Returns the child, so that it can be made, added and kept in one line. A null child is ignored.
    template <class T>
    T* addChild(T* child, int z) {
        if (child) attach(*child, z);
        return child;
    }
    template <class T>
    T* addChild(T* child) {
        return addChild(child, child ? child->getZOrder() : 0);
    }
    // A removed node lives to the end of the step. Clean-up ends the actions, timers and listeners of its whole tree.
    void removeFromParent();
    // Without clean-up they go on when it next enters the running scene.
    void removeFromParentWithoutCleanup();
    void removeAllChildren();
    void cleanUp();

    Node* getParent() const { return _parent; }
    const std::vector<RefPtr<Node>>& getChildren() const { return _children; }
    // The first direct child with that tag (an int or an enum) or name, or null.
    template <class T = Node, class Tag>
    T* getChildByTag(Tag tag) const {
        return dynamic_cast<T*>(findChild(static_cast<int>(tag)));
    }
    Node* getChildByName(std::string_view name) const;
    // A direct child that has to be there, such as a widget of a layout. If it is not, that is reported and an
    // empty, unattached T stands in.
    template <class T = Node>
    T* child(std::string_view name) const {
        if (T* found = dynamic_cast<T*>(getChildByName(name))) return found;
        T* standIn = new T;
        keepStandIn(standIn, name);
        return standIn;
    }
    void forEachInDrawingOrder(const std::function<void(Node&)>& visitor);

    int getZOrder() const { return _zOrder; }
    void setZOrder(int z);
    int getTag() const { return _tag; }
    template <class Tag>
    void setTag(Tag tag) {
        _tag = static_cast<int>(tag);
    }
    const std::string& getName() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    bool isRunning() const { return _running; }

    // ---- Place. A node's own space starts at the bottom left corner of its content.

    Vec2 getPosition() const { return _position; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    // The point of the content, from (0, 0) to (1, 1), that lies at the position and that the node turns and scales
    // about.
    Vec2 getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getContentSize() const { return _content.size; }
    virtual void setContentSize(Vec2 size);
    // The content in the node's own space.
    const Rect& getContentRect() const { return _content; }

    float getScale() const { return _scale.x; }
    Vec3 getScale3D() const { return _scale; }
    void setScale3D(Vec3 scale);
    void setScale(float scale) { setScale3D(Vec3(scale)); }
    void setScale(float x, float y) { setScale3D({x, y, _scale.z}); }
    void setScaleY(float y) { setScale(_scale.x, y); }

    // Degrees about x, then y, then z. The last is the plain rotation, and is clockwise.
    Vec3 getRotation3D() const { return _rotation; }
    void setRotation3D(Vec3 degrees);
    float getRotation() const { return _rotation.z; }
    void setRotation(float degrees) { setRotation3D({_rotation.x, _rotation.y, degrees}); }

    const Mat4& getTransform() const;  // into the parent's space
    Mat4 getWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    // For a node scaled flat the result is not a number, and so lies in no rectangle.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 getWorldPosition() const;  // of the anchor
    Rect getBoundingBox() const;    // in the parent's space
    bool containsWorldPoint(Vec2 point) const { return _content.contains(convertToNodeSpace(point)); }

    // ---- Look

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    bool isVisibleInTree() const;
    Color getColor() const { return _color; }
    void setColor(Color color) { _color = color; }
    int getOpacity() const { return _opacity; }
    void setOpacity(int opacity) { _opacity = static_cast<std::uint8_t>(opacity); }
    // Whether the children take on this node's tint and opacity.
    void setCascading(bool cascading) { _cascading = cascading; }
    Color getDisplayedColor() const;
    int getDisplayedOpacity() const;
    // Draws the node's own picture with another program; null is the standard one. Nodes without a picture ignore it.
    virtual void setProgram(ShaderProgram*) {}

    // Draws the node and its visible descendants.
    void visit(Renderer& renderer, const Mat4& parentTransform);

    // ---- Use: what a screen states of what it shows, for what is laid over the running scene, such as the window's
    // messages, to keep clear of (`boxesInUse`).

    enum class Use : std::uint8_t {
        Unstated,
        Read,          // the player reads or touches it
        HidesBeneath,  // while it shows, all that is drawn before it is out of use, as beneath a popup's dimming
    };
    void setUse(Use use) { _use = use; }
    // Read over a box of the node's own space rather than over its content, as a model that has no size of its own.
    void setUse(Use use, const Rect& box) {
        _use = use;
        _useBox = box;
    }
    Use getUse() const { return _use; }
    // In the world, where the use was stated over it.
    Rect getUseBox() const;

    // ---- Time. What is started during a step first advances in the next.

    void run(const Action& action) { _agenda.addAction(action); }
    template <class Tag>
    void stopActionByTag(Tag tag) {
        _agenda.stopAction(static_cast<int>(tag));
    }
    template <class Tag>
    bool hasActionWithTag(Tag tag) const {
        return _agenda.hasAction(static_cast<int>(tag));
    }
    void stopAllActions() { _agenda.stop(Agenda::Kind::Action); }

    // Calls back every `interval` seconds (0: every step) with the time since the previous call.
    void every(float interval, std::function<void(float)> callback, const TimerOptions& options = {});
    void after(float seconds, std::function<void()> callback, std::string_view name = {});
    void stopTimer(std::string_view name) { _agenda.stopTimer(name); }
    // Stops the per-step update too.
    void stopAllTimers();

    void startUpdates() { _agenda.addUpdate(); }
    void stopUpdates() { _agenda.stop(Agenda::Kind::Update); }
    virtual void update(float /*dt*/) {}

    // Freezes the actions, timers and listeners that this node has now; later ones run. Entering the running scene
    // resumes.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

    // ---- Input. A node has at most one listener of each kind.

    void listenToTouches(TouchListener listener);
    // Keeps every touch from whatever is drawn beneath.
    void swallowTouches() { listenToTouches({}); }
    void stopListeningToTouches() { _touchListening.reset(); }
    void listenToKeys(KeyListener listener);
    const std::shared_ptr<Listening<TouchListener>>& getTouchListening() const { return _touchListening; }
    const std::shared_ptr<Listening<KeyListener>>& getKeyListening() const { return _keyListening; }

protected:
    // Called once the node and its children have entered or left the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}
    // Draws the node alone. `transform` leads from its own space to the world.
    virtual void draw(Renderer& /*renderer*/, const Mat4& /*transform*/) {}
    // Draws the node and its children in order; overridden to clip them.
    virtual void drawTree(Renderer& renderer, const Mat4& transform);

    // For content that does not start at the origin of the node's space.
    void setContentRect(const Rect& content);
    // Makes the position that of the node's origin whatever its anchor, as a layer's is.
    void placeByOrigin();

private:
    friend class Director;

    void attach(Node& child, int z);
    void insertInOrder(RefPtr<Node> child);
    Node* findChild(int tag) const;
    static void keepStandIn(Node* standIn, std::string_view name);
    void enter();
    void exit();
    void setPaused(bool paused);

    Node* _parent = nullptr;
    std::vector<RefPtr<Node>> _children;
    std::uint64_t _arrival = 0;
    int _zOrder = 0;
    int _tag = kNoTag;
    std::string _name;

    Vec2 _position{};
    Vec2 _anchor{};
    Rect _content;
    Vec3 _scale{1};
    Vec3 _rotation{};
    mutable Mat4 _transform{1};
    mutable bool _transformIsStale = false;
    bool _placedByOrigin = false;

    Color _color;
    std::uint8_t _opacity = 255;
    bool _cascading = false;
    bool _visible = true;
    bool _running = false;
    Use _use = Use::Unstated;
    std::optional<Rect> _useBox;

    Agenda _agenda{*this};
    std::shared_ptr<Listening<TouchListener>> _touchListening;
    std::shared_ptr<Listening<KeyListener>> _keyListening;
};

// Where what the scene's visible nodes state that the player reads or touches lies, in the world, less what a later
// node hides beneath it.
std::vector<Rect> boxesInUse(Node& scene);

}  // namespace engine
