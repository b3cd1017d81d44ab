#pragma once

#include "Game/Object/GameObjectSprite.h"

class CollectorDelegate {
public:
    /// The collector has arrived, and stands still until it is told to wander again.
    virtual void collectorAfterMove(int coinIndex) = 0;

protected:
    ~CollectorDelegate() = default;
};

/// Wanders about the coin page and runs to the coin that the player touches. It does nothing until told.
class CollectorSprite : public GameObjectSprite {
public:
    /// The area in which it wanders is in its parent's space.
    static Ref<CollectorSprite> create(const Rect& wanderArea) { return createNode<CollectorSprite>(wanderArea); }
    bool init(const Rect& wanderArea);

    void animate() { animateForever("animate"); }
    /// Wanders until moveTo or reset.
    void randomMove();
    /// Runs to the target, takes the z-order there and reports the index. Ask isMoving first: runs do not queue.
    void moveTo(int index, Vec2 target, int zOrderThere);
    /// Stops everything, without a report.
    void reset();
    /// Whether it is running to a coin.
    [[nodiscard]] bool isMoving() const { return moving; }

    [[nodiscard]] CollectorDelegate* getDelegate() const { return delegate; }
    /// Not owned.
    void setDelegate(CollectorDelegate* receiver) { delegate = receiver; }

private:
    [[nodiscard]] Action travel(Vec2 target, float pointsPerSecond) const;
    void afterMove();

    int arrivalZOrder = 0;
    bool moving = false;
    int coinIndex = 0;
    Rect area;
    CollectorDelegate* delegate = nullptr;
};
