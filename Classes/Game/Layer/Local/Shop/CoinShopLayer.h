#pragma once

#include "Game/Layer/Local/List/ListPopUp.h"

/// The shop in which gold is had: for a share once a day, from the offer walls, or in packs from the store.
class CoinShopLayer : public ListPopUp {
public:
    /// The callback runs when the player has closed the shop and it has left the hub.
    static Ref<CoinShopLayer> create(std::function<void()> onClose = {}) {
        return createNode<CoinShopLayer>(std::move(onClose));
    }
    bool init(std::function<void()> onClose);

    [[nodiscard]] std::size_t getRowCount() const override;
    [[nodiscard]] Ref<ScrollTableCell> createCell() override;
    void fillCell(ScrollTableCell& cell) override;
    void onRowTapped(ScrollTableCell& cell) override;

protected:
    [[nodiscard]] std::optional<int> offsetKey() const override { return std::nullopt; }

private:
    void shareForGold();
    void onTwitterShareDone(const NamedEvent& event);
};
