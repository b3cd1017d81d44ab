/*
 * Keeps the tree of nodes and carries life cycle, transforms and drawing through it. Adding a
 * child to a running node enters it at once, and removal exits it and stops its whole subtree.
 * Entering and leaving pause or wake the node's timers and listeners through setRunning. Removed
 * nodes wait in one shared list until releaseRemovedNodes, so callbacks can remove the very node
 * they run on. Children stay sorted by z-order, which both insertion and visit rely on.
 */
#include "engine/scene/GraphNode.h"

#include "engine/actions/ActionRunner.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"

#include <algorithm>
#include <numbers>

namespace {

// Allocated once and never destroyed, so no node is released by static destruction at program end.
std::vector<Ref<GraphNode>>& removedNodes() {
    static auto& nodes = *new std::vector<Ref<GraphNode>>;
    return nodes;
}

// Treats 255 as 1 and rounds down: 128 times 128 gives 16384 / 255 = 64. The product is an int, so
// it cannot overflow.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

} // namespace

GraphNode::~GraphNode() {
    stopAllActions();
    unscheduleAll();
    // A child that is also held elsewhere outlives this node and must not point back at it.
    for (const auto& child : children)
        child->parent = nullptr;
}

Transform GraphNode::getTransform() const {
    Transform transform{{scale.x, 0}, {0, scale.y}, {}};
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        // Positive degrees turn clockwise with y up: at 90 the x axis becomes (0, -1), pointing
        // down.
        transform.xAxis = Vec2{std::cos(radians), -std::sin(radians)} * scale.x;
        transform.yAxis = Vec2{std::sin(radians), std::cos(radians)} * scale.y;
    }
    // Solves apply(anchor) = position for the origin, so the anchor stays in place under any scale
    // or rotation.
    transform.origin = position - transform.turn(getContentRect().at(anchorPoint));
    return transform;
}

Transform GraphNode::getWorldTransform() const {
    return parent ? parent->getWorldTransform() * getTransform() : getTransform();
}

bool GraphNode::containsWorldPoint(Vec2 point) const {
    const auto local = getWorldTransform().unapply(point);
    return local && getContentRect().contains(*local);
}

void GraphNode::adopt(const Ref<GraphNode>& child, std::optional<int> z, std::optional<int> childTag) {
    if (!child)
        return;
    AssertLog(!child->parent, "the node has a parent already");
    // Leaving the old parent first keeps the node out of two child lists; it also ends the node's
    // actions and timers.
    child->removeFromParent();
    child->zOrder = z.value_or(child->zOrder);
    child->tag = childTag.value_or(child->tag);
    // The parent must be set before enter, which looks at whether the parent is running.
    // finishTransition comes last because it ignores a node that is not running.
    child->parent = this;
    insertByZOrder(child);
    if (running)
        child->enter();
    if (transitionFinished)
        child->finishTransition();
}

// Needs the list sorted already. A new child goes after its equals: 0 added to -1, 0, 2 lands just
// before the 2.
void GraphNode::insertByZOrder(const Ref<GraphNode>& child) {
    const auto above = std::upper_bound(children.begin(), children.end(), child->zOrder,
                                        [](int z, const Ref<GraphNode>& other) { return z < other->zOrder; });
    children.insert(above, child);
}

GraphNode* GraphNode::findChild(int wanted) const {
    const auto found =
        std::find_if(children.begin(), children.end(), [=](auto& child) { return child->tag == wanted; });
    return found == children.end() ? nullptr : found->get();
}

void GraphNode::removeFromParent() {
    if (!parent)
        return;
    // Both this reference and the shared list keep the node alive while its own methods are still
    // on the stack.
    const Ref<GraphNode> self = shared_from_this();
    removedNodes().push_back(self);
    exit();
    // Runs after exit so that actions and timers started by an onExit below are ended too.
    stopTree();
    // Leaving may have removed the node already.
    if (parent)
        std::erase(parent->children, self);
    parent = nullptr;
}

void GraphNode::removeChildByTag(int wanted) {
    if (GraphNode* child = findChild(wanted))
        child->removeFromParent();
}

void GraphNode::removeAllChildren() {
    forEachChild(&GraphNode::removeFromParent);
}

void GraphNode::setZOrder(int z) {
    if (z == zOrder)
        return;
    zOrder = z;
    if (parent) {
        // Erasing drops the parent's reference, so this one holds the node until it is inserted
        // again, above those that share its new z-order.
        const Ref<GraphNode> self = shared_from_this();
        std::erase(parent->children, self);
        parent->insertByZOrder(self);
    }
}

void GraphNode::runAction(Action action, std::optional<int> actionTag) {
    ActionRunner::getInstance()->start(*this, std::move(action), actionTag);
}

void GraphNode::stopAction(int actionTag) {
    ActionRunner::getInstance()->stop(*this, actionTag);
}

void GraphNode::stopAllActions() {
    ActionRunner::getInstance()->stopAll(*this);
}

bool GraphNode::hasAction(int actionTag) const {
    return ActionRunner::getInstance()->isRunning(*this, actionTag);
}

void GraphNode::schedule(std::string_view key, float intervalSeconds, std::function<void(float)> callback) {
    FrameScheduler::getInstance()->schedule(this, key, intervalSeconds, std::move(callback));
    // A timer set before the node enters starts paused; setRunning wakes it.
    FrameScheduler::getInstance()->setPaused(this, !running);
}

void GraphNode::unschedule(std::string_view key) {
    FrameScheduler::getInstance()->unschedule(this, key);
}

void GraphNode::unscheduleAll() {
    FrameScheduler::getInstance()->unscheduleAll(this);
}

void GraphNode::listen(std::string_view eventName, NamedEventListener::Callback callback) {
    stopListening(eventName);
    listeners.push_back(EventBus::getInstance()->listen(eventName, std::move(callback)));
    // The new listener takes on the node's present state, as setRunning only reaches listeners
    // that exist when it is called.
    listeners.back().setAsleep(!running);
}

void GraphNode::stopListening(std::string_view eventName) {
    std::erase_if(listeners, [=](const NamedEventListener& listener) { return listener.listensTo(eventName); });
}

TouchListener& GraphNode::touchListener() {
    if (!singleTouch)
        singleTouch = std::make_unique<TouchListener>();
    return *singleTouch;
}

MultiTouchListener& GraphNode::multiTouchListener() {
    if (!multiTouch)
        multiTouch = std::make_unique<MultiTouchListener>();
    return *multiTouch;
}

// Marks the node as running before its children enter, since each child checks its parent. A child
// added by a callback meanwhile is entered by adopt.
void GraphNode::enter() {
    if (running || (parent && !parent->running))
        return;
    setRunning(true);
    forEachChild(&GraphNode::enter);
    onEnter();
}

void GraphNode::finishTransition() {
    if (!running || transitionFinished)
        return;
    transitionFinished = true;
    forEachChild(&GraphNode::finishTransition);
    onTransitionFinished();
}

void GraphNode::exit() {
    if (!running)
        return;
    setRunning(false);
    // Cleared so that a node which enters again gets onTransitionFinished again.
    transitionFinished = false;
    forEachChild(&GraphNode::exit);
    onExit();
}

void GraphNode::setRunning(bool value) {
    running = value;
    FrameScheduler::getInstance()->setPaused(this, !running);
    for (NamedEventListener& listener : listeners)
        listener.setAsleep(!running);
}

void GraphNode::stopTree() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children)
        child->stopTree();
}

// Walks a copy that keeps the children alive while the real list changes. The parent check skips a
// child that an earlier visitor removed or moved elsewhere.
void GraphNode::forEachChild(void (GraphNode::*visitor)()) {
    for (const auto& child : std::vector(children)) {
        if (child->parent == this)
            (*child.*visitor)();
    }
}

// Draws back to front: negative children, the node, then the rest. Iterators into the child list
// stay open throughout, so nothing called from here may add, remove or reorder this node's
// children.
void GraphNode::visit(Canvas& canvas, const Brush& outer) {
    if (!visible)
        return;
    const Brush own{outer.toPixels * getTransform(),
                    {multiply(tint.r, outer.color.r), multiply(tint.g, outer.color.g), multiply(tint.b, outer.color.b),
                     multiply(tint.a, outer.color.a)}};
    // The two flags act separately. Where one is off, the children get the default colour or full
    // opacity, so what the ancestors passed down stops here too.
    Brush inherited{own.toPixels, cascadesColor ? own.color : Rgba{}};
    inherited.color.a = cascadesOpacity ? own.color.a : kOpaque;

    // The clip is an upright pixel rectangle, so a rotated node clips to its bounding box.
    if (clipsChildren)
        canvas.pushClip(own.toPixels.bounds(getContentRect()));
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child)
        (*child)->visit(canvas, inherited);
    draw(canvas, own);
    for (; child != children.end(); ++child)
        (*child)->visit(canvas, inherited);
    if (clipsChildren)
        canvas.popClip();
}

// The swap moves the list into a temporary, so nodes removed by destructors land in a fresh list,
// which the loop then empties.
void GraphNode::releaseRemovedNodes() {
    // Destructors may remove further nodes.
    while (!removedNodes().empty())
        std::vector<Ref<GraphNode>>().swap(removedNodes());
}
