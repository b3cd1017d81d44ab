/*
 * Turns a row number into a place in kGoldOffers and shows that offer's texts and picture. When
 * the free offers are hidden, count and lookup both shift by kFirstPack, so they must change
 * together.
 */
#include "Game/Layer/Local/Shop/CoinShopCell.h"

#include "Game/Layer/Local/Shop/GoldOffers.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"

namespace {

constexpr float kFontSize = 14;
constexpr float kMargin = 10;
// The middles of the lines, as shares of the row's height.
constexpr float kTitleLine = 0.7F;
constexpr float kSubtitleLine = 0.3F;
constexpr float kLoneTitleLine = 0.5F;

} // namespace

bool CoinShopCell::init(Size size) {
    setUpRow(size, kMargin);
    // The row's height serves as the left edge of the text, which keeps a square free at the row's
    // start.
    const Vec2 subtitleStart{size.height, size.height * kSubtitleLine};
    nameLabel = addText(kFontSize, anchor::kLeft, subtitleStart, size.width - kMargin);
    subtitleLabel = addText(kFontSize, anchor::kLeft, subtitleStart, size.width - kMargin);
    return true;
}

bool CoinShopCell::isNeedDisplayAll() {
    return getIsNeedToDisplay();
}

std::size_t CoinShopCell::getNumberOfCell() {
    // If there were eight offers and kFirstPack were 2, six rows would remain, and row 0 would
    // show place 2.
    return kGoldOffers.size() - getIAPIDForIdx(0);
}

std::size_t CoinShopCell::getIAPIDForIdx(std::size_t row) {
    return isNeedDisplayAll() ? row : row + kFirstPack;
}

void CoinShopCell::updateInfo(std::size_t row) {
    const GoldOffer& offer = kGoldOffers.at(getIAPIDForIdx(row));
    setInfo(offer.title, offer.subtitle);
    // A pack without a picture of its own borrows that of a smaller one.
    for (int picture = offer.picture; picture >= 1; --picture) {
        // Picture 5 tries 5, then 4, and so on down to 1, stopping at the first that updateIcon()
        // accepts.
        if (updateIcon(formatText("main_item_pay_%d.png", picture)))
            break;
    }
}

void CoinShopCell::setInfo(const std::string& title, const std::string& subtitle) {
    updateName(title);
    // In a row 60 high, a title alone sits at 30, and one with a subtitle at 42, above the
    // subtitle at 18.
    nameLabel->setPositionY(getContentSize().height * (subtitle.empty() ? kLoneTitleLine : kTitleLine));
    subtitleLabel->setText(subtitle);
    subtitleLabel->setVisible(!subtitle.empty());
    checkFontSize();
}
