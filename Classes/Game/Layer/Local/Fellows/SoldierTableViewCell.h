#pragma once

#include "Game/Layer/Local/List/ListRow.h"

struct Soldier;

/// A row of the soldier list: name and level, the price of the next level, and what that level brings.
class SoldierTableViewCell : public ListRow {
public:
    static Ref<SoldierTableViewCell> create(Size size) { return createNode<SoldierTableViewCell>(size); }
    bool init(Size size);

    void updateInfo(int soldierId);

    /// Each writes one text of the row.
    void updateLevel(int level);
    void updateCost(double exp);
    void updateAward(double exp);
    void updateEXPIncrease(double expPerSecond);
    void updateClickIncrease(double factor);
    void updateOfflineIncrease(double share);

private:
    void updateInfoSoldier(const Soldier& record);
    void updateInfoTrial();
    void updateBonus(const Soldier& record, int level);

    TextNode* levelLabel = nullptr;
    TextNode* costLabel = nullptr;
    TextNode* bonusLabel = nullptr;
};
