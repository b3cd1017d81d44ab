/*
 * Builds the frame, icon and texts that list rows share. Each text is recorded with the room it
 * has, and checkFontSize later compares the two.
 */
#include "Game/Layer/Local/List/ListRow.h"

#include "Game/UI_Node/Theme.h"
#include "engine/render/FrameCache.h"
#include "engine/text/TextNode.h"

#include <algorithm>

void ListRow::setUpRow(Size size, float iconMargin) {
    setContentSize(size);
    addChild(theme::makePanel(theme::kInsetPanel, size))->setPosition(size.center());
    iconSide = size.height - 2 * iconMargin;
    icon = addChild(ImageNode::create());
    icon->place(anchor::kLeft, {iconMargin, size.height / 2});
    updateIcon("main_item_chara_01_1.png");
}

TextNode* ListRow::addText(float fontSize, Vec2 anchorPlace, Vec2 position, float limit, float maxHeight) {
    TextNode* label = addChild(TextNode::create("", theme::kRegularFont, fontSize));
    label->place(anchorPlace, position);
    // The limit is an x position, so the room is what lies between it and the text's start: 404
    // less 114 leaves 290.
    texts.push_back({label, {limit - position.x, maxHeight}});
    return label;
}

void ListRow::updateName(const std::string& name) {
    nameLabel->setText(name);
}

bool ListRow::updateIcon(const std::string& frameName) {
    if (!icon->setFrame(FrameCache::getInstance()->find(frameName)))
        return false;
    const Size picture = icon->getContentSize();
    // Each axis has its own factor, so a picture that is not square is stretched: 48 by 64 on a
    // side of 96 gives 2 and 1.5.
    icon->setScale(iconSide / picture.width, iconSide / picture.height);
    return true;
}

void ListRow::checkFontSize() {
    float factor = 1;
    for (const auto& [label, room] : texts) {
        // Hidden and empty texts do not count, which also avoids dividing by a zero width. A text
        // 200 wide with room for 160 brings all of them to 0.8.
        if (const Size size = label->getContentSize(); label->isVisible() && size.width > 0)
            factor = std::min({factor, room.width / size.width, room.height / size.height});
    }
    for (const Text& text : texts)
        text.label->setScale(factor);
}
