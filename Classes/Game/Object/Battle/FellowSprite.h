#pragma once

#include "Game/Model/Player/UserSoldier.h"
#include "Game/Object/Battle/PartySprite.h"

class TextNode;

/// A soldier or monster of the party with its level under it, idling from the start.
class FellowSprite : public PartySprite {
public:
    static Ref<FellowSprite> create(const UserSoldier& soldier) { return createNode<FellowSprite>(soldier); }
    bool init(const UserSoldier& soldier);

    /// Changes the label only.
    void setLevel(int shownLevel);
    /// Lunges every few seconds, until animate or die, and always returns to where it stands now.
    /// The angle is in degrees: 0 is right and 90 is up.
    void attack(float angle);
    void attack() { attack(attackAngle); }

    /// The soldier's object name.
    [[nodiscard]] const std::string& getFrameName() const { return frameName; }
    void setFrameName(const std::string& name) { frameName = name; }

private:
    float attackAngle = 0;
    TextNode* levelLabel = nullptr;
    std::string frameName;
};
