#pragma once

#include "Game/Layer/Local/List/ListRow.h"
#include "Game/Model/CurrencyModel.h"

class MonsterCostNode;

/// A row of the monster list: the price and speed, or, dimmed, the fellow levels that are still missing.
class AlchemyTableViewCell : public ListRow {
public:
    static Ref<AlchemyTableViewCell> create(Size size) { return createNode<AlchemyTableViewCell>(size); }
    bool init(Size size);

    void updateInfo(int monsterId);
    void updateCostMonster(const CostMap& price);

    /// Each writes the bottom line. Monsters need only the first.
    void updateEXPIncrease(double expPerSecond);
    void updateOfflineIncrease(double share);
    void updateClickIncrease(double factor);
    void updateAward(double exp);

private:
    MonsterCostNode* costRow = nullptr; ///< Null when the coin picture is missing.
    float costRoom = 0;
    TextNode* speedLabel = nullptr;
    GraphNode* dimCover = nullptr;
    TextNode* lockLabel = nullptr;
};
