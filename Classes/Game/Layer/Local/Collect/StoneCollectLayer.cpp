/*
 * Builds a panel with a button, a message and the stone's picture, stacked from the bottom up,
 * each placed by the upper edge of the one beneath. The button plays its sound and starts the
 * closing animation, at whose end the layer leaves its parent.
 */
#include "Game/Layer/Local/Collect/StoneCollectLayer.h"

#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/UI_Node/Cost/CurrencyDisplay.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "Utils/SoundManager.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/ButtonMenu.h"

namespace {

constexpr theme::PanelStyle kPanel{"main_frame_1.png", {12, 12, 8, 8}};
constexpr float kFontSize = 15;
// The proportions of the layout.
constexpr float kMarginPerHeight = 20.0F / 236;
constexpr float kButtonRowPerWidth = 345.0F / 401;
constexpr float kButtonHeightPerWidth = 68.0F / 144;
constexpr float kTextPerWidth = 320.0F / 401;

} // namespace

bool StoneCollectLayer::init(CurrencyType stone) {
    if (!BasePopUpLayer::init())
        return false;
    const Rect area = LocalRootScene::getInstance()->getDrawableRectWithIconAds();
    const Size size{area.width * 0.7F, area.height * 0.5F};
    frame = addChild(theme::makePanel(kPanel, size), 0, 0);
    frame->setPosition(area.center());

    const float margin = size.height * kMarginPerHeight;
    // The height of one button if two shared the row. On a panel of 401 by 236 the margin is 20, a
    // button gets (345 - 20) / 2 = 162.5 of width, and the room is 162.5 * 68 / 144, about 76.7
    // high. The single button is centred in it.
    const float buttonRoom = (size.width * kButtonRowPerWidth - margin) / 2 * kButtonHeightPerWidth;
    const auto ok = MenuItemSpriteFrame::createTinted("main_btn_yes.png", [this](ButtonItem*) { onClickOK(); });
    ok->setPosition({size.width / 2, margin + buttonRoom / 2});
    frame->addChild(ButtonMenu::create({ok}));

    const std::string message = formatText("%s\nを手に入れた！", currency::stoneName(stone).c_str());
    TextNode* text = frame->addChild(TextNode::create(message, theme::kRegularFont, kFontSize));
    // The width has to be set before the text is placed, since line breaks change its height and
    // the picture stands on its upper edge.
    text->setMaxLineWidth(std::trunc(size.width * kTextPerWidth));
    text->setAlignment(TextAlign::Center, VerticalAlign::Center);
    text->place(anchor::kBottom, {size.width / 2, ok->getBoundingBox().maxY() + margin});

    ImageNode* picture = frame->addChild(ImageNode::create(currency::iconFrameName(stone)));
    picture->place(anchor::kBottom, {size.width / 2, text->getBoundingBox().maxY() + margin});
    // In a low window the frame grows to hold the picture.
    frame->setContentSize({size.width, std::max(size.height, picture->getBoundingBox().maxY() + margin)});
    return true;
}

void StoneCollectLayer::onClickOK() {
    playButtonSound();
    remove();
}

void StoneCollectLayer::remove() {
    // The layer must stay in the scene until the animation ends, so it is removed in the callback.
    animateOut(frame, [this] { removeFromParent(); });
}
