/*
 * Builds a scene of switchable pages above a tab bar, and shows the dialog and the loading overlay
 * on top. Set-up fixes the usable rectangle, lays out the bar, which decides the area left over,
 * and then adds the pages. A tap on a tab button leads through the button's tag to changeToTab,
 * which switches pages and buttons together. Bar, dialog and overlay are looked up by tag when
 * needed, so their absence is an ordinary case.
 */
#include "Game/Layer/Base/BaseRootScene.h"

#include "Game/Layer/Base/StaticLoadingLayer.h"
#include "Utils/GameViewHelper.h"
#include "Utils/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"

namespace {
constexpr float kIconAdsHeight = 80;
constexpr float kTabBarLift = 5;
} // namespace

bool BaseRootScene::init() {
    rootRect = VisibleArea::rect();
    rootRect.y += GameViewHelper::getAdHeight();
    // Both bands are taken off: a window 568 high with an advertisement height of 50 leaves y at
    // 50 and a height of 468.
    rootRect.height -= 2 * GameViewHelper::getAdHeight();
    iconAdsHeight = kIconAdsHeight;
    initBottomMenu(generateButtons());
    // generateLayers runs after the bar is laid out, so pages can already size themselves by
    // getDrawableRect.
    initLayers(generateLayers());
    return true;
}

void BaseRootScene::initBottomMenu(const std::vector<Ref<ButtonItem>>& buttons) {
    AssertLog(!getChildByTag(kTabBarTag), "Tab Button already init");
    drawableRect = rootRect;
    if (buttons.empty())
        return;

    ButtonMenu* bar = addChild(ButtonMenu::create(buttons), kTabBarTag, kTabBarTag);
    const Size button = buttons.front()->getBoundingBox().size();
    const auto count = static_cast<float>(buttons.size());
    // Equal gaps between the buttons and at both ends: four buttons of 70 in a width of 320 give
    // (320 - 280) / 5 = 8. The first button's width stands for all.
    bar->alignInRow((rootRect.width - count * button.width) / (count + 1));
    bar->setPosition({rootRect.midX(), rootRect.y + kTabBarLift + button.height / 2});

    // Read only after the bar has been positioned, since the world box depends on it.
    drawableRect.y = buttons.front()->getWorldBox().maxY();
    drawableRect.height = rootRect.maxY() - drawableRect.y;
}

void BaseRootScene::initLayers(const std::vector<Ref<BaseRootChildLayer>>& pages) {
    AssertLog(tabChildsLayers.empty(), "Childs Layers already init");
    for (const auto& page : pages) {
        page->place(anchor::kBottomLeft, {});
        tabChildsLayers.push_back(addChild(page));
    }
}

// The tab is a place in the page list, not a page's tag. A number that matches no page disables
// them all and leaves every button enabled.
void BaseRootScene::changeToTab(int tab) {
    if (tab == currentTab)
        return;
    int index = 0;
    for (BaseRootChildLayer* page : tabChildsLayers) {
        if (index++ == tab)
            page->enable();
        else
            page->disable();
    }
    currentTab = tab;
    changeTabMenuBtnStatus(tab);
}

// The button of the current tab is disabled, so it cannot be tapped again.
void BaseRootScene::changeTabMenuBtnStatus(int tab) {
    int index = 0;
    for (ButtonItem* button : tabButtons())
        button->setEnabled(index++ != tab);
}

void BaseRootScene::onBtnChangeTabClick(ButtonItem* sender) {
    playButtonSound();
    changeToTab(sender->getTag());
}

std::vector<ButtonItem*> BaseRootScene::tabButtons() const {
    const auto* bar = getChildByTag<ButtonMenu>(kTabBarTag);
    return bar ? bar->getItems() : std::vector<ButtonItem*>();
}

BaseRootChildLayer* BaseRootScene::getTabLayer(int pageTag) const {
    return getChildByTag<BaseRootChildLayer>(pageTag);
}

ButtonItem* BaseRootScene::getTabButton(int buttonTag) const {
    const GraphNode* bar = getChildByTag(kTabBarTag);
    return bar ? bar->getChildByTag<ButtonItem>(buttonTag) : nullptr;
}

Rect BaseRootScene::getTabWorldRect(int index) const {
    const auto buttons = tabButtons();
    // A negative index turns into a huge unsigned number, so the one bounds check below covers it
    // too.
    const auto place = static_cast<std::size_t>(index);
    return place < buttons.size() ? buttons[place]->getWorldBox() : Rect{};
}

Rect BaseRootScene::belowIconAds(Rect area) const {
    // y grows upwards, so reducing the height alone cuts the band off the top.
    area.height -= iconAdsHeight;
    return area;
}

PopUpLayer* BaseRootScene::showPopUp(const std::string& text, PopUpLayer::Callback onCancel,
                                     PopUpLayer::Callback onOk) {
    if (!onCancel)
        onCancel = [this](PopUpLayer* dialog) { onPopUpCancelCallback(dialog); };
    return addChild(PopUpLayer::create(text, std::move(onCancel), std::move(onOk)), kDialogTag, kDialogTag);
}

// With no dialog up, the callback is dropped without being run.
void BaseRootScene::removePopUp(std::function<void()> callback) {
    if (auto* dialog = getChildByTag<PopUpLayer>(kDialogTag))
        dialog->remove(std::move(callback));
}

void BaseRootScene::onPopUpCancelCallback(PopUpLayer* dialog) {
    playButtonSound();
    dialog->remove();
}

void BaseRootScene::showStaticLoadingLayer() {
    addChild(StaticLoadingLayer::create(), kLoadingOverlayTag, kLoadingOverlayTag);
}

void BaseRootScene::hideStaticLoadingLayer() {
    removeChildByTag(kLoadingOverlayTag);
}
