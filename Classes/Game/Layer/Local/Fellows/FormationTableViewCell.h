#pragma once

#include "Game/Layer/Local/List/ListRow.h"

/// A row of the party: an owned fellow with its level, and what it earns for each level and in all.
class FormationTableViewCell : public ListRow {
public:
    static Ref<FormationTableViewCell> create(Size size) { return createNode<FormationTableViewCell>(size); }
    bool init(Size size);

    /// The id 0, of an empty position, hides the row.
    void updateInfo(int soldierId);

protected:
    [[nodiscard]] static float lineHeight(Size size);
    void setUpTexts(Size size, float fontSize, float levelShift);
    [[nodiscard]] virtual const char* unknownSoldierMessage() const { return "Soldier ID not found"; }

private:
    void updateLevel(int level);
    void updateEXPIncrease(double expPerSecond);
    void updateTotalValue(double expPerSecond);

    TextNode* levelLabel = nullptr;
    TextNode* perLevelLabel = nullptr;
    TextNode* totalLabel = nullptr;
};
