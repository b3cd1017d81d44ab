/*
 * Shows the gold offers as a pop-up list and acts on the one behind a tapped row. The layer
 * creates and fills cells through its overrides, and onRowTapped() branches on the kind of offer.
 * Packs go to GoldPurchases, which credits them by itself, while the result of a share comes back
 * to this layer as an event.
 */
#include "Game/Layer/Local/Shop/CoinShopLayer.h"

#include "Game/Layer/Local/PopUp/Sharing.h"
#include "Game/Layer/Local/Shop/CoinShopCell.h"
#include "Game/Layer/Local/Shop/GoldOffers.h"
#include "Game/Layer/Local/Shop/GoldPurchases.h"
#include "Game/Logic/GameLogicManager.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/VisibleArea.h"

namespace {

constexpr Vec2 kMargin{15, 7};
constexpr float kRowHeightShare = 0.3F; ///< Of its width.
constexpr float kSlackAroundAllRows = 15;

} // namespace

bool CoinShopLayer::init(std::function<void()> onClose) {
    if (!BasePopUpLayer::init())
        return false;
    setOnClosed(std::move(onClose));

    Size size = fullFrameSize();
    const float rowWidth = size.width - 2 * kMargin.x;
    const Size row{rowWidth, rowWidth * kRowHeightShare};
    // A frame 330 wide gives rows of 300 by 90, so nine rows would need 9 * (90 + kRowGap) + 14.
    // If that fits the full height, the frame shrinks to it plus the slack and the table stays
    // still.
    const float needed = static_cast<float>(getRowCount()) * (row.height + kRowGap) + 2 * kMargin.y;
    const bool scrolls = needed > size.height;
    if (!scrolls)
        size.height = needed + kSlackAroundAllRows;

    addFrame(size, VisibleArea::center());
    Rect area = insideFrame(kMargin);
    if (!scrolls)
        area.height -= kMargin.y;
    addTable(area, row);
    table->setScrollable(scrolls);
    addCloseButton();
    return true;
}

std::size_t CoinShopLayer::getRowCount() const {
    return CoinShopCell::getNumberOfCell();
}

Ref<ScrollTableCell> CoinShopLayer::createCell() {
    return CoinShopCell::create(rowSize);
}

void CoinShopLayer::fillCell(ScrollTableCell& cell) {
    static_cast<CoinShopCell&>(cell).updateInfo(cell.getIndex());
}

void CoinShopLayer::onRowTapped(ScrollTableCell& cell) {
    DebugLog("cell touched %ld", static_cast<long>(cell.getIndex()));
    // The row index is translated first, so it need not equal the place in kGoldOffers; at()
    // throws on an id beyond the array.
    const GoldOffer& offer = kGoldOffers.at(CoinShopCell::getIAPIDForIdx(cell.getIndex()));
    switch (offer.kind) {
    case GoldOffer::Kind::Share:
        shareForGold();
        break;
    case GoldOffer::Kind::TapJoyWall:
        showTapJoyWall();
        break;
    case GoldOffer::Kind::AppDriverWall:
        if (AppStoreUtil* store = AppStoreUtil::sharedAppStoreUtil())
            store->showFreeUpdate();
        break;
    case GoldOffer::Kind::Pack:
        GoldPurchases::getInstance()->request(offer);
        break;
    }
}

void CoinShopLayer::shareForGold() {
    if (GameLogicManager::getInstance()->isAlreadySharedTwitterToday()) {
        showInfoDialog("ここからシェアできるのは\n１日１回だけです。\nまた明日おねがいします！");
        return;
    }
    // Listening starts before the share, so that its result cannot arrive unheard. Touches stay
    // off until the sharing callback restores them, which keeps a second tap from starting another
    // share.
    listen(sharing::kSentEvent, std::bind_front(&CoinShopLayer::onTwitterShareDone, this));
    table->setTouchEnabled(false);
    sharing::shareExp(*this, [this] { table->setTouchEnabled(true); });
}

void CoinShopLayer::onTwitterShareDone(const NamedEvent& event) {
    if (!sharing::wasSent(event))
        return;
    const int gold = kGoldOffers[kShareOffer].gold;
    GameLogicManager::getInstance()->increaseCoinByShareTwitter(gold);
    showInfoDialog(formatText("%dコインを購入しました。", gold));
}
