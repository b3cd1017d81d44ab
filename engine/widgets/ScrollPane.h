#pragma once

#include "engine/scene/GraphNode.h"

class ScrollPane;

class ScrollPaneListener {
public:
    /// The offset has changed, by a finger, by coasting or by code.
    virtual void onPaneScrolled(ScrollPane& pane) = 0;

protected:
    ~ScrollPaneListener() = default;
};

/// A window onto a taller container, which a finger or the wheel moves up and down. It clips, coasts and bounces.
/// The offset is the container's bottom left in the pane: (0, 0) shows its bottom, and (0, pane height − container
/// height) its top. A container shorter than the pane stays at the top.
class ScrollPane : public GraphNode {
public:
    ScrollPane();

    /// Without a container the pane makes an empty one of its own size.
    static Ref<ScrollPane> create(Size viewSize, const Ref<GraphNode>& content = nullptr);

    [[nodiscard]] GraphNode* getContainer() const { return container; }
    /// Not owned.
    void setPaneListener(ScrollPaneListener* receiver) { paneListener = receiver; }
    /// A pane that does not scroll still tells taps from drags.
    void setScrollable(bool value) { scrollable = value; }
    void setTouchEnabled(bool value) { touchListener().enabled = value; }

    [[nodiscard]] Vec2 getContentOffset() const { return container->getPosition(); }
    /// Both hold the offset within its limits. The animated move is an action of the container.
    void setContentOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds);
    [[nodiscard]] Vec2 getTopOffset() const;

protected:
    void setUp(Size viewSize, const Ref<GraphNode>& content);
    /// A finger went down and up inside the view without dragging, at a point of the container.
    virtual void onTap(Vec2) {}
    virtual void onScrolled() {}

private:
    [[nodiscard]] float clamped(float y) const;
    void moveContainer(float y);
    void reportScroll();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    bool onWheel(Vec2 location, float notches);
    void update(float seconds);

    GraphNode* container = nullptr;
    ScrollPaneListener* paneListener = nullptr;
    bool scrollable = true;
    bool touched = false;
    bool dragged = false;
    Vec2 lastTouch;      ///< In the scene; where the finger came down, until it drags.
    float velocity = 0;  ///< Points a second.
    float reportedY = 0; ///< The offset that the listener knows.
    float lastFrameY = 0;
};
