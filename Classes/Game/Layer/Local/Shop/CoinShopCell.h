#pragma once

#include "Game/Layer/Local/List/ListRow.h"

/// A row of the coin shop: one of kGoldOffers.
class CoinShopCell : public ListRow {
public:
    static Ref<CoinShopCell> create(Size size) { return createNode<CoinShopCell>(size); }
    bool init(Size size);

    /// Whether the free offers are listed, too.
    [[nodiscard]] static bool isNeedDisplayAll();
    [[nodiscard]] static std::size_t getNumberOfCell();
    /// The place in kGoldOffers of what a row shows.
    [[nodiscard]] static std::size_t getIAPIDForIdx(std::size_t row);

    void updateInfo(std::size_t row);
    void setInfo(const std::string& title, const std::string& subtitle);

private:
    TextNode* subtitleLabel = nullptr;
};
