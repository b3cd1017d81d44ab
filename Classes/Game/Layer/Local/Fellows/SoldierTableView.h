#pragma once

#include "Game/Layer/Local/List/ListPopUp.h"

/// The list in which fellows are hired and levelled up with EXP. Its rows stay the same while it is open.
class SoldierTableView : public ListPopUp {
public:
    enum class Tab : int { Main, Sub };

    static Ref<SoldierTableView> create() { return createNode<SoldierTableView>(); }
    bool init();

    void changeToTab(Tab tab);
    /// Buys a trial level at the trial table's price. The trial row does not lead here: it pays as a soldier does.
    void onPopUpOKCallback(PopUpLayer* dialog);

    [[nodiscard]] std::size_t getRowCount() const override { return currentList().size(); }
    [[nodiscard]] Ref<ScrollTableCell> createCell() override;
    void fillCell(ScrollTableCell& cell) override;
    void onRowTapped(ScrollTableCell& cell) override;

protected:
    [[nodiscard]] std::optional<int> offsetKey() const override;

private:
    void reloadFellowIdArray(Tab tab);
    [[nodiscard]] const std::vector<int>& currentList() const { return idLists.at(rememberedTab); }
    void addTabButtons();
    void showTabButtons();
    void updateTableView(Tab from, Tab to);

    void onBtnTabCallback(ButtonItem* sender);
    void onPopUpUpgradeSoldierOKCallback(PopUpLayer* dialog);
    void onPopUpBuySoldierOKCallback(PopUpLayer* dialog);

    /// The tab that is showing, and on which the next list opens.
    static inline Tab rememberedTab = Tab::Main;

    std::map<Tab, std::vector<int>> idLists;
    ButtonMenu* tabMenu = nullptr; ///< Null while the second tab has no rows.
};
