#pragma once

#include "Game/Layer/Local/List/ListPopUp.h"

class TotalStoneInfoNode;

/// The list of the world's monsters that are still to be summoned, under the player's stones.
/// Summoning one plays its show and then closes the list.
class AlchemyTableView : public ListPopUp {
public:
    static Ref<AlchemyTableView> create() { return createNode<AlchemyTableView>(); }
    bool init();

    /// Takes the show away and says whom the player has got.
    void returnToCollectView();

    [[nodiscard]] std::size_t getRowCount() const override { return monsterIds.size(); }
    [[nodiscard]] Ref<ScrollTableCell> createCell() override;
    void fillCell(ScrollTableCell& cell) override;
    void onRowTapped(ScrollTableCell& cell) override;

protected:
    [[nodiscard]] Vec2 offsetToKeep() const override { return offsetAfterUnlock.value_or(table->getContentOffset()); }
    void onPopUpCancelCallback(PopUpLayer* dialog) override;

private:
    void updateStoneLabel();
    void onPopUpUnlockMonsterOKCallback(PopUpLayer* dialog);
    void summon(int monsterId);
    void showMonster();

    std::vector<int> monsterIds;
    TotalStoneInfoNode* stonePanel = nullptr;
    int shownMonster = 0;
    std::optional<Vec2> offsetAfterUnlock; ///< Allows for the row that the next list will lack.
};
