/*
 * Draws one shop row in any of three forms: an item, the field upgrade or a stone. init() builds
 * the labels and the lock once, and each public update picks an icon and then passes name, price,
 * description and lock state to updateGood(). Since that method sets every one of them, a cell can
 * change from one form to another without keeping anything of the former.
 */
#include "Game/Layer/Local/Shop/ItemTableViewCell.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/UI_Node/Cost/CurrencyDisplay.h"
#include "Utils/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/ImageNode.h"
#include "engine/text/TextNode.h"

#include <algorithm>

namespace {

constexpr float kFontSize = 15;
// Share of the text width at which the price begins; the name has the space to its left.
constexpr float kNameShare = 0.55F;
// The bottoms of the two lines, as shares of the height between the margins.
constexpr float kDescriptionLine = 0.1F;
constexpr float kNameLine = 0.6F;

} // namespace

bool ItemTableViewCell::init(Size size) {
    const RowLayout row(size);
    // With textLeft 60 and textWidth 200 the price starts at 170, and the name must end one margin
    // before that.
    const float costLeft = row.textLeft + row.textWidth * kNameShare;
    const float nameY = row.margin + row.band * kNameLine;
    const float descriptionY = row.margin + row.band * kDescriptionLine;
    setUpRow(size, row.margin);
    nameLabel = addText(kFontSize, anchor::kBottomLeft, {row.textLeft, nameY}, costLeft - row.margin);
    costLabel = addText(kFontSize, anchor::kBottomLeft, {costLeft, nameY}, row.textRight);
    // The last argument limits the height to the gap between the two lines, half of the band (0.6
    // - 0.1), so a long description stays below the name.
    descriptionLabel =
        addText(kFontSize, anchor::kBottomLeft, {row.textLeft, descriptionY}, row.textRight, nameY - descriptionY);

    lockOverlay = addChild(ImageNode::create("main_frame_2_lock.png"));
    const Size lock = lockOverlay->getContentSize();
    lockOverlay->setPosition(size.center());
    // The smaller ratio keeps the whole picture inside the row undistorted: a 300 by 50 lock in a
    // 240 by 60 row gets min(0.8, 1.2) = 0.8.
    lockOverlay->setScale(std::min(size.width / lock.width, size.height / lock.height));
    return true;
}

void ItemTableViewCell::updateInfo(int itemId) {
    AssertLog(ModelManager::getInstance()->haveItem(itemId), "Item not exist");
    const ItemEffect& item = ModelManager::getInstance()->getItem(itemId);
    const GameLogicManager& game = *GameLogicManager::getInstance();
    updateIcon(item.icon);
    // Being held and being locked are independent: the first replaces the description, the second
    // shows the overlay while the item's type cannot be bought.
    updateGood(item.name, currency::getCostCoin(item.cost), game.haveItem(itemId) ? kAlreadyHeldText : item.description,
               !game.canBuyItemType(item.type));
}

void ItemTableViewCell::updateInfoField() {
    const GameLogicManager& game = *GameLogicManager::getInstance();
    const int level = game.getFieldLevel();
    // At level 3 the row offers level 4; at the maximum there is no next level to look up.
    const Field& field = ModelManager::getInstance()->getFieldLevel(game.isMaxLevelField() ? level : level + 1);
    updateIcon(field.icon);
    updateGood(field.name, currency::getCostCoin(field.cost), field.description);
}

void ItemTableViewCell::updateInfoStone(CurrencyType stone) {
    updateIconStone(stone);
    updateGood(currency::stoneName(stone), GameLogicManager::getInstance()->getCostForStone(stone),
               stone == CurrencyType::StoneSpecial ? "レアモンスター練金に必要" : "モンスター練金に必要");
}

void ItemTableViewCell::updateGood(const std::string& name, double gold, const std::string& description, bool locked) {
    updateName(name);
    updateCost(gold);
    updateDescription(description);
    // Field and stone rows leave the argument at false, which also clears a lock left by an item
    // shown earlier.
    lockOverlay->setVisible(locked);
    // Comes last because the texts must already be in place when their size is checked.
    checkFontSize();
}

void ItemTableViewCell::updateIconStone(CurrencyType stone) {
    // Counts from the red stone, which gives picture 1. The picture numbers follow the enum
    // values, so reordering the stones there would change the icons.
    const int number = static_cast<int>(stone) - static_cast<int>(CurrencyType::StoneRed) + 1;
    updateIcon(formatText("main_item_buy_gem_%d.png", number));
}

void ItemTableViewCell::updateCost(double gold) {
    costLabel->setText(formatText("Gold: %s", format::formatCoin_short(gold).c_str()));
}

void ItemTableViewCell::updateDescription(const std::string& description) {
    descriptionLabel->setText(description);
}
