#pragma once

#include "Game/Model/Player/UserSoldier.h"
#include "Game/Object/GameObjectSprite.h"

class MonsterBornDelegate {
public:
    virtual void monsterBornDidShow() = 0;

protected:
    ~MonsterBornDelegate() = default;
};

/// The new monster of the summoning show. It starts hidden.
class MonsterBornSprite : public GameObjectSprite {
public:
    static Ref<MonsterBornSprite> create(const UserSoldier& monster) { return createNode<MonsterBornSprite>(monster); }
    bool init(const UserSoldier& monster);

    /// The reveal, with a bang.
    void show();
    /// The reveal: a silhouette blinks and takes on its colours, in 7 s. It ends without a report.
    void monsterAnimation();
    /// Reports to the delegate, in whatever state.
    void endShow();

    /// An egg appears, cracks and breaks. Each step leads to the next, and the last to the reveal.
    void eggStep1();
    void eggStep2();
    void eggStep3();
    /// A sparkle over the monster.
    void showParticle();

    [[nodiscard]] MonsterBornDelegate* getDelegate() const { return delegate; }
    /// Not owned.
    void setDelegate(MonsterBornDelegate* receiver) { delegate = receiver; }
    /// The monster's object name.
    [[nodiscard]] const std::string& getFrameName() const { return frameName; }
    void setFrameName(const std::string& name) { frameName = name; }

private:
    MonsterBornDelegate* delegate = nullptr;
    std::string frameName;
};
