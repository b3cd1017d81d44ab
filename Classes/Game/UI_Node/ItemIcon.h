#pragma once

#include "Game/Model/Balance/ItemEffect.h"
#include "engine/widgets/ButtonItem.h"

/// The small picture of a shop item, which blinks while the item acts. It starts hidden.
class ItemIcon : public ButtonItem {
public:
    /// The id must be in the item table. Null when the picture is missing.
    static Ref<ItemIcon> createWithID(int itemId) { return createNode<ItemIcon>(itemId); }
    bool init(int itemId);

    void appear();
    void disappear();

    [[nodiscard]] int getID() const { return id; }
    [[nodiscard]] ItemEffect::Type getType() const { return type; }
    [[nodiscard]] bool getIsActived() const { return isActived; }

private:
    int id = 0;
    ItemEffect::Type type = ItemEffect::Type::None;
    bool isActived = false;
};
