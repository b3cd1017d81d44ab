#pragma once

#include "Game/Object/GameObjectSprite.h"

class AttackEffectSprite;

class EnemyDelegate {
public:
    /// A rare enemy has died and faded out.
    virtual void enemyAfterDisappear(int id) = 0;

protected:
    ~EnemyDelegate() = default;
};

/// An enemy of the current world. A normal one dies on its 3rd hit and comes straight back; a rare one dies on its
/// 30th and stays at opacity 0.
class EnemySprite : public GameObjectSprite {
public:
    enum class Type { Normal, Rare };

    static Ref<EnemySprite> create(Type kind) { return createNode<EnemySprite>(kind); }
    bool init(Type kind);

    /// Shows the enemy idling and unhurt, whatever it was doing.
    void animate();
    /// Has it hit every few seconds, until it dies.
    void startEffect();
    /// One hit, which also starts that loop. A dying enemy ignores hits until it is back.
    void damaged();
    /// Both end the hits and go back to idling, so they also show a hidden enemy.
    void stopEffect();
    void stop() { stopEffect(); }

    [[nodiscard]] int getID() const { return id; }
    void setID(int value) { id = value; }
    [[nodiscard]] Type getType() const { return type; }
    /// Shows from the next animate on.
    void setType(Type kind) { type = kind; }
    [[nodiscard]] EnemyDelegate* getDelegate() const { return delegate; }
    /// Not owned.
    void setDelegate(EnemyDelegate* receiver) { delegate = receiver; }
    /// The hits taken.
    [[nodiscard]] int getEffectCount() const { return effectCount; }
    void setEffectCount(int hits) { effectCount = hits; }

private:
    void flash(void (EnemySprite::*next)());
    [[nodiscard]] Action nextHit();
    void afterDamaged();
    void die();
    void beforeDisappear();
    void disappear();
    void afterDisppear();

    int id = 0;
    Type type = Type::Normal;
    EnemyDelegate* delegate = nullptr;
    int effectCount = 0;
    bool dying = false;
    AttackEffectSprite* hitEffect = nullptr;
};
