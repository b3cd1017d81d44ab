/*
 * Builds the summon page inside the hub's drawable area and switches it on and off with the hub.
 * The background goes in first, then the button and the gold display. enable() and disable() pair
 * the base class's switch with that of the menu, which init() must have created by then; a tap on
 * the button passes control to the hub, which opens the monster list.
 */
#include "Game/Layer/Local/Summon/AlchemyLayer.h"

#include "Game/Layer/Base/SceneManager.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/StatsNode.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/SoundManager.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"

namespace {

constexpr Vec2 kGoldPanelShift{0, -2};

} // namespace

bool AlchemyLayer::init() {
    const Rect area = LocalRootScene::getInstance()->getDrawableRect();
    initBackground(area);
    initMenu(area);
    return true;
}

void AlchemyLayer::initBackground(const Rect& area) {
    addChild(theme::makeBackdrop(kRoomPicture));
    // The circle is centred across the hub's area but takes its height from the visible area, as
    // the button does, so the two stay level even if the hub's area sits off centre.
    addChild(ImageNode::create(kCirclePicture))->setPosition({area.midX(), VisibleArea::center().y});
}

void AlchemyLayer::initMenu(const Rect& area) {
    const auto onTap = std::bind_front(&AlchemyLayer::onClickAlchemyList, this);
    menu = addChild(ButtonMenu::create({MenuItemSpriteFrame::createTinted("main_btn_summons_1.png", onTap)}));
    menu->setPosition(VisibleArea::center());
    addChild(StatsNode::create({StatsNode::Type::Coin}))->place(anchor::kTop, area.at(anchor::kTop) + kGoldPanelShift);
}

void AlchemyLayer::onClickAlchemyList(ButtonItem*) {
    playButtonSound();
    LocalRootScene::getInstance()->showMonsterList();
}

void AlchemyLayer::onEnter() {
    onSceneEnter(ScreenCode::Main);
}

void AlchemyLayer::enable() {
    onSceneEnter(ScreenCode::Main);
    BaseRootChildLayer::enable();
    setMenuEnable(true);
    // Records this page as the current one. disable() does not reset the index, so it stays until
    // something else sets it.
    SceneManager::getInstance()->setSceneIndex(SceneManager::SceneIndex::Alchemy);
}

void AlchemyLayer::disable() {
    BaseRootChildLayer::disable();
    setMenuEnable(false);
}

void AlchemyLayer::setMenuEnable(bool enable) {
    menu->setEnabled(enable);
}
