#pragma once

#include "Game/Layer/Local/List/ListRow.h"
#include "Game/Model/CurrencyModel.h"

/// A row of the item shop: an item, the next field level or a stone, with its price in gold.
class ItemTableViewCell : public ListRow {
public:
    static constexpr const char* kAlreadyHeldText = "すでに購入済みです。";

    static Ref<ItemTableViewCell> create(Size size) { return createNode<ItemTableViewCell>(size); }
    bool init(Size size);

    /// An item shows a lock while one of its kind is active.
    void updateInfo(int itemId);
    /// The last level keeps showing itself.
    void updateInfoField();
    void updateInfoStone(CurrencyType stone);

private:
    void updateGood(const std::string& name, double gold, const std::string& description, bool locked = false);
    void updateIconStone(CurrencyType stone);
    void updateCost(double gold);
    void updateDescription(const std::string& description);

    TextNode* costLabel = nullptr;
    TextNode* descriptionLabel = nullptr;
    ImageNode* lockOverlay = nullptr;
};
