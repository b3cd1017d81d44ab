#pragma once

#include "Game/Layer/Local/List/ListPopUp.h"
#include "Game/Model/CurrencyModel.h"

/// The shop in which gold buys things: first the items, then the next field level, then the five stones.
class ItemTableView : public ListPopUp {
public:
    static Ref<ItemTableView> create() { return createNode<ItemTableView>(); }
    bool init();

    [[nodiscard]] std::size_t getRowCount() const override;
    [[nodiscard]] Ref<ScrollTableCell> createCell() override;
    void fillCell(ScrollTableCell& cell) override;
    void onRowTapped(ScrollTableCell& cell) override;

protected:
    /// This one closes without a sound.
    void onBtnCloseCallback(ButtonItem*) override { hide(); }

private:
    using Handler = void (ItemTableView::*)(PopUpLayer*);

    void reloadItemID();
    [[nodiscard]] std::size_t fieldRow() const { return itemIds.size(); }
    [[nodiscard]] CurrencyType stoneAt(std::size_t row) const;

    void offerItem(int itemId);
    void offerField();
    void offer(bool affordable, const std::string& name, Variant subject, Handler onOk);
    void conclude(PopUpLayer* dialog, bool bought, const std::string& name);
    void onPopUpBuyItemOKCallback(PopUpLayer* dialog);
    void onPopUpBuyFieldOKCallback(PopUpLayer* dialog);
    void onPopUpBuyStoneOKCallback(PopUpLayer* dialog);

    std::vector<int> itemIds;
};
