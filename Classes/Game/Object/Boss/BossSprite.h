#pragma once

#include "Game/Object/GameObjectSprite.h"

class BossDelegate {
public:
    virtual void bossAfterDie() = 0;
    /// The egg has landed.
    virtual void bossAfterTransform() = 0;
    virtual void bossAfterPlayGameOverSound() = 0;
    /// The top of the egg has flown off.
    virtual void bossEggAfterBreak() = 0;

protected:
    ~BossDelegate() = default;
};

/// The boss of a battle, which can come back as an egg. Any step may be called in any state.
class BossSprite : public GameObjectSprite {
public:
    static Ref<BossSprite> create(const std::string& name) { return createNode<BossSprite>(name); }

    void animate() { animateForever("animate"); }
    /// Blinks faster and faster, then hides.
    void die();
    /// Drops in from above as an egg that trembles, and plays the game-over jingle.
    void transformEgg();
    /// The first and the second crack.
    void eggStep2();
    void eggStep3();
    void breakEgg();

    [[nodiscard]] BossDelegate* getDelegate() const { return delegate; }
    /// Not owned.
    void setDelegate(BossDelegate* receiver) { delegate = receiver; }

private:
    void afterDie();
    void afterTransform();
    void playGameOverSound();
    void afterPlayGameOverSound() { report(&BossDelegate::bossAfterPlayGameOverSound); }
    void afterBreak() { report(&BossDelegate::bossEggAfterBreak); }
    void report(void (BossDelegate::*event)());

    BossDelegate* delegate = nullptr;
};
