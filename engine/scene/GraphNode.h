#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/base/Color.h"
#include "engine/events/EventBus.h"
#include "engine/events/TouchListener.h"
#include "engine/render/Transform.h"

#include <memory>
#include <vector>

class Canvas;
struct Brush;

/// Shares a node. A parent holds its children this way; all others keep plain pointers.
template <class Node>
using Ref = std::shared_ptr<Node>;

/// Makes a node in two phases: constructs it, then runs its `init`, where virtual calls work and failure is
/// possible. Null when `init` returns false.
template <class Node, class... Arguments>
[[nodiscard]] Ref<Node> createNode(Arguments&&... arguments) {
    auto node = std::make_shared<Node>();
    return node->init(std::forward<Arguments>(arguments)...) ? node : nullptr;
}

/// The same for a node that its screen cannot do without: one whose `init` fails stays, as far as it got.
template <class Node, class... Arguments>
[[nodiscard]] Ref<Node> createOrBlank(Arguments&&... arguments) {
    auto node = std::make_shared<Node>();
    node->init(std::forward<Arguments>(arguments)...);
    return node;
}

/// A node of the scene graph: a place, a look, children, and the actions, timers and listeners that act for it.
/// Those three run only while the node is in the running scene, hidden or not, and never outlive it.
/// Any of them may remove any node: a removed node lives until the frame ends.
class GraphNode : public std::enable_shared_from_this<GraphNode> {
public:
    GraphNode() = default;
    GraphNode(const GraphNode&) = delete;
    GraphNode& operator=(const GraphNode&) = delete;
    virtual ~GraphNode();

    static Ref<GraphNode> create() { return std::make_shared<GraphNode>(); }

    // Place. Points, y up.

    /// Where the anchor lies in the parent's space.
    [[nodiscard]] Vec2 getPosition() const { return position; }
    void setPosition(Vec2 point) { position = point; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }
    /// The node scales and turns around its anchor. Children count from its bottom left, whatever the anchor.
    void setAnchor(Vec2 place) { anchorPoint = place; }
    void place(Vec2 anchorPlace, Vec2 point) {
        anchorPoint = anchorPlace;
        position = point;
    }
    [[nodiscard]] Vec2 getScale() const { return scale; }
    void setScale(float both) { scale = {both, both}; }
    void setScale(float x, float y) { scale = {x, y}; }
    /// Degrees, clockwise.
    [[nodiscard]] float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }
    /// Before scaling.
    [[nodiscard]] Size getContentSize() const { return contentSize; }
    void setContentSize(Size size) { contentSize = size; }
    /// The node's own rectangle in its own space.
    [[nodiscard]] Rect getContentRect() const { return {0, 0, contentSize.width, contentSize.height}; }
    /// The same in the parent's space, and in the scene's.
    [[nodiscard]] Rect getBoundingBox() const { return getTransform().bounds(getContentRect()); }
    [[nodiscard]] Rect getWorldBox() const { return getWorldTransform().bounds(getContentRect()); }
    /// From the node's space to the parent's, and to the scene's.
    [[nodiscard]] Transform getTransform() const;
    [[nodiscard]] Transform getWorldTransform() const;
    /// Whether a point of the scene lies on the node's rectangle. Nothing lies on a node of scale 0.
    [[nodiscard]] bool containsWorldPoint(Vec2 point) const;

    // Look.

    [[nodiscard]] bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    /// The node and all its ancestors are visible.
    [[nodiscard]] bool isShowing() const { return visible && (!parent || parent->isShowing()); }
    [[nodiscard]] Color getColor() const { return tint.rgb(); }
    void setColor(Color color) { tint = {color.r, color.g, color.b, tint.a}; }
    [[nodiscard]] std::uint8_t getOpacity() const { return tint.a; }
    void setOpacity(std::uint8_t opacity) { tint.a = opacity; }
    /// Whether the children take on this node's colour or opacity, too. Both are off at first.
    void setCascadeColor(bool cascade) { cascadesColor = cascade; }
    void setCascadeOpacity(bool cascade) { cascadesOpacity = cascade; }
    /// Children are drawn and touched only inside this node's rectangle.
    void setClipsChildren(bool clip) { clipsChildren = clip; }

    // Family. Children are drawn by rising z-order, equal ones in the order of adding, negative ones behind the parent.

    /// Returns the child for further set-up. A null child is passed over. What is left out stays as the child has it.
    template <class Node>
    Node* addChild(const Ref<Node>& child, std::optional<int> z = {}, std::optional<int> childTag = {}) {
        adopt(child, z, childTag);
        return child.get();
    }
    /// The first child with the tag; null when there is none or it is of another type.
    template <class Node = GraphNode>
    [[nodiscard]] Node* getChildByTag(int wanted) const {
        return dynamic_cast<Node*>(findChild(wanted));
    }
    [[nodiscard]] const std::vector<Ref<GraphNode>>& getChildren() const { return children; }
    [[nodiscard]] GraphNode* getParent() const { return parent; }
    /// Removing a node ends the actions and timers of all below it. Removing what is absent does nothing.
    void removeFromParent();
    void removeChildByTag(int wanted);
    void removeAllChildren();
    [[nodiscard]] int getZOrder() const { return zOrder; }
    void setZOrder(int z);
    static constexpr int kNoTag = -1;
    [[nodiscard]] int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    // Actions and timers.

    /// The action begins with the next frame in which the node is running.
    void runAction(Action action, std::optional<int> actionTag = {});
    void stopAction(int actionTag);
    void stopAllActions();
    [[nodiscard]] bool hasAction(int actionTag) const;
    /// A FrameScheduler timer of this node; the interval 0 means every frame.
    void schedule(std::string_view key, float intervalSeconds, std::function<void(float)> callback);
    void unschedule(std::string_view key);
    void unscheduleAll();

    // Events.

    /// Replaces the node's earlier listener for that name.
    void listen(std::string_view eventName, NamedEventListener::Callback callback);
    void stopListening(std::string_view eventName);
    void stopListening() { listeners.clear(); }
    /// A node has one touch listener of each kind, disabled until its first use here. Nodes drawn later are asked
    /// first.
    TouchListener& touchListener();
    MultiTouchListener& multiTouchListener();

    // Life in the scene. The scene runner drives it; a node outside every scene may call enter itself to run actions.

    [[nodiscard]] bool isRunning() const { return running; }
    void enter();
    void finishTransition();
    void exit();
    /// Draws the node and its children. The brush is the parent's.
    void visit(Canvas& canvas, const Brush& outer);
    /// Lets go of the nodes removed so far. Called when the frame ends.
    static void releaseRemovedNodes();

protected:
    /// Each runs after the children's.
    virtual void onEnter() {}
    /// Once the scene's transition is over; right after onEnter for a node that joins later.
    virtual void onTransitionFinished() {}
    virtual void onExit() {}
    /// Paints the node itself, in its own space.
    virtual void draw(Canvas&, const Brush&) {}

private:
    friend class TouchDispatcher;

    void adopt(const Ref<GraphNode>& child, std::optional<int> z, std::optional<int> childTag);
    void insertByZOrder(const Ref<GraphNode>& child);
    [[nodiscard]] GraphNode* findChild(int wanted) const;
    void setRunning(bool value);
    void stopTree();
    /// Safe against a visitor that adds or removes children.
    void forEachChild(void (GraphNode::*visitor)());

    Vec2 position;
    Vec2 anchorPoint;
    Vec2 scale{1, 1};
    float rotation = 0;
    Size contentSize;
    Rgba tint;
    int zOrder = 0;
    int tag = kNoTag;
    bool visible = true;
    bool cascadesColor = false;
    bool cascadesOpacity = false;
    bool clipsChildren = false;
    bool running = false;
    bool transitionFinished = false;
    GraphNode* parent = nullptr;
    std::vector<Ref<GraphNode>> children;
    std::vector<NamedEventListener> listeners;
    std::unique_ptr<TouchListener> singleTouch;
    std::unique_ptr<MultiTouchListener> multiTouch;
};
