/*
 * Lays the help pictures side by side, one window width apart, and slides them by moving all of
 * them together. The arrows, the dots and the marker meet in moveHelpTo(), which keeps currentPage
 * and refreshes them. The background is itself a button: a tap on it fades the help out and then
 * removes the layer. The arrows exist only when all pages are shown, and the dots only after
 * addPageDots().
 */
#include "Game/Layer/Local/PopUp/HelpLayer.h"

#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/GameViewHelper.h"
#include "engine/actions/Actions.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, HelpLayer::kPageCount> kPagePictures{"help_help_1.png", "help_help_2.png",
                                                                       "help_help_3.png", "help_help_4.png"};
constexpr const char* kDotPicture = "help_point.png";

constexpr float kSlideSeconds = 0.5F;
constexpr float kBackgroundFadeSeconds = 0.3F;
constexpr float kPageFadeSeconds = 0.2F;
constexpr float kArrowInset = 7.5F; ///< From the page's edge to the arrow's centre.

} // namespace

bool HelpLayer::init(int page) {
    fullMode = page == kAllPages;
    addBackground();
    for (int shown = 0; shown < kPageCount; ++shown) {
        // A negative number takes in every page, any other only its own. A number past the last
        // page adds no picture, which is why later code tests whether pages is empty.
        if (page < 0 || page == shown)
            addPage(shown);
    }
    if (fullMode)
        addArrows();
    return true;
}

void HelpLayer::addBackground() {
    const auto background =
        MenuItemSpriteFrame::create("help_back.png", "", std::bind_front(&HelpLayer::closeHelp, this));
    const Vec2 stretch = GameViewHelper::getBGScaleRate();
    background->setScale(stretch.x, stretch.y);
    theme::stretchToWindowWidth(*background);
    addChild(ButtonMenu::create({background}))->setPosition(VisibleArea::center());
}

void HelpLayer::addPage(int page) {
    const Vec2 stretch = GameViewHelper::getBGScaleRate();
    ImageNode* picture = addChild(ImageNode::create(kPagePictures.at(page)));
    // One scale for both directions keeps the picture's proportions. With stretches of 1.2 and
    // 1.5, a picture 600 high in a window of 480 gets 480 / 600 = 0.8 and just fits.
    picture->setScale(std::min({stretch.x, stretch.y, VisibleArea::size().height / picture->getContentSize().height}));
    // The place depends on how many pages are already there, not on the page's number. In a window
    // 320 wide the offsets are 0, 320, 640 and 960, while a single page is centred whichever it
    // is.
    picture->setPosition(VisibleArea::center() + Vec2{VisibleArea::size().width * static_cast<float>(pages.size()), 0});
    pages.push_back(picture);
}

void HelpLayer::addArrows() {
    ButtonMenu* arrows = addChild(ButtonMenu::create());
    leftArrow = arrows->addChild(
        MenuItemSpriteFrame::createTinted("help_btn_l.png", std::bind_front(&HelpLayer::moveLeft, this)));
    rightArrow = arrows->addChild(
        MenuItemSpriteFrame::createTinted("help_btn_r.png", std::bind_front(&HelpLayer::moveRight, this)));
    // Needs at least one page. The arrows are placed by the first one while it is centred, and do
    // not slide along with the pictures.
    const Rect page = pages.front()->getBoundingBox();
    leftArrow->setPosition({page.x + kArrowInset, page.midY()});
    rightArrow->setPosition({page.maxX() - kArrowInset, page.midY()});
    setMoveButton(currentPage);
}

void HelpLayer::addPageDots() {
    if (dotMenu || pages.empty())
        return;
    dotMenu = addChild(ButtonMenu::create());
    for (int page = 0; page < kPageCount; ++page) {
        const auto onTap = std::bind_front(&HelpLayer::moveByNavigation, this);
        // The tag is the page's number, which moveByNavigation() and dotPosition() rely on.
        dotMenu->addChild(MenuItemSpriteFrame::createTinted(kDotPicture, onTap), 0, page)->setColor(color::kGray);
    }
    marker = addChild(ImageNode::create(kDotPicture));
    dotMenu->alignInRow(0);
    dotMenu->setPosition(
        {VisibleArea::center().x, pages.front()->getBoundingBox().y - marker->getContentSize().height / 2});
    // Comes last, since the dot's place is known only after the row is aligned and the menu moved.
    marker->setPosition(dotPosition(currentPage));
}

Vec2 HelpLayer::dotPosition(int page) const {
    // The marker is a child of the layer and the dots are children of the menu, so the menu's
    // place has to be added.
    return dotMenu->getPosition() + dotMenu->getChildByTag(page)->getPosition();
}

void HelpLayer::moveByNavigation(ButtonItem* dot) {
    moveHelpTo(dot->getTag());
}

void HelpLayer::moveHelpTo(int page) {
    if (page == currentPage || page < 0 || page >= kPageCount)
        return;
    const float seconds = fullMode ? kSlideSeconds : 0;
    // Going from page 0 to page 2 in a window 320 wide gives (0 - 2) * 320 = -640, so all pictures
    // move left by two widths.
    const Vec2 way{VisibleArea::size().width * static_cast<float>(currentPage - page), 0};
    for (GraphNode* picture : pages)
        picture->runAction(act::moveBy(seconds, way));
    currentPage = page;
    setMoveButton(page);
    if (marker) {
        // An earlier slide of the marker may still run towards another dot and would pull against
        // the new one.
        marker->stopAllActions();
        marker->runAction(act::moveTo(seconds, dotPosition(page)));
    }
}

void HelpLayer::setMoveButton(int page) {
    // The arrow pointers are null unless all pages are shown.
    if (!fullMode)
        return;
    theme::setAvailable(*leftArrow, page > 0);
    theme::setAvailable(*rightArrow, page < kPageCount - 1);
}

void HelpLayer::closeHelp(ButtonItem* background) {
    // The layer goes only when the background has faded, after 0.3 seconds. The page's fade of 0.2
    // seconds is over by then.
    background->runAction(act::sequence(act::fadeOut(kBackgroundFadeSeconds), act::call([this] { removeHelp(); })));
    if (!pages.empty())
        pages.front()->runAction(act::fadeOut(kPageFadeSeconds));
}

void HelpLayer::onTransitionFinished() {
    onSceneEnter(ScreenCode::Popup);
}

void HelpLayer::onExit() {
    if (!fullMode)
        onSceneEnter(ScreenCode::Main);
}
