/*
 * Draws a map with a button for each listed world the player can reach and a marker on the current
 * one, and leads from a choice to the move. Tapping the marked world asks for confirmation at
 * once; tapping another makes the marker jump there first, and landOn then asks. init prepares the
 * map, and when the transition has finished, at most one narration is started on top of it.
 * markedWorld links buttons and marker, and each button's tag is its world's number.
 */
#include "Game/Layer/Story/SelectWorldScene.h"

#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/Base/PopUpLayer.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/HelpLayer.h"
#include "Game/Layer/Story/Flicker.h"
#include "Game/Logic/GameShorthand.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"

namespace {

using NarrationType = NarrationLayer::NarrationType;

struct WorldSite {
    GameWorldID world;
    int picture;
    Vec2 foot; ///< On the painted map.
};

constexpr Size kMapPixels{640, 1144};
constexpr WorldSite kSites[] = {{GameWorldID::World2, 1, {501, 741}},
                                {GameWorldID::World8, 2, {131, 694}},
                                {GameWorldID::World4, 3, {138, 121}},
                                {GameWorldID::World16, 4, {496, 188}},
                                {GameWorldID::World30, 5, {323, 404}}};

/// How far up its world's picture the marker stands.
constexpr float kMarkerShareOfHeight = 0.47F;
constexpr float kJumpHeightPoints = 75;
constexpr float kPotSoundSeconds = 1.731F;
constexpr float kLeaveSeconds = 1;
constexpr int kBobActionTag = 1001;
constexpr int kAllHelpPages = -1;

enum Child { kBackground = 0, kWorldMenu = 1, kClearedBadge = 10, kMarker, kConfirmation, kBlocker, kNarration, kHelp };

// Asked in init, which hides the castle's button, and again in dueNarration, which leads to its
// reveal. Both have to get the same answer, or the button would stay hidden.
bool isCastleToBeRevealed() {
    return game().canMoveToWorld(GameWorldID::World30) && !NarrationLayer::wasSeen(NarrationType::DemonCastle);
}

} // namespace

bool SelectWorldScene::init() {
    addChild(theme::makeBackdrop("main_back_worldselect.png"), kBackground, kBackground);
    const GameWorldID last = game().getUserGameData()->last_world;
    // This comes before the buttons and the marker are added, as both use the mark. A stored world
    // that is invalid or out of reach leaves the initial mark in place.
    if (game().isValidWorld(last) && game().canMoveToWorld(last))
        markedWorld = last;
    addWorldButtons(theme::mapScale());
    addMarker(theme::mapScale());
    if (isCastleToBeRevealed()) {
        buttonOf(GameWorldID::World30)->setVisible(false);
        buttonOf(GameWorldID::World30)->setColor(color::kBlack);
    }
    return true;
}

void SelectWorldScene::addWorldButtons(float scale) {
    worldMenu = addChild(ButtonMenu::create(), kWorldMenu, kWorldMenu);
    for (const WorldSite& site : kSites) {
        // A world out of reach gets no button, so buttonOf is of use only for reachable worlds.
        if (!game().canMoveToWorld(site.world))
            continue;
        const std::string picture = formatText("main_world_%d.png", site.picture);
        const auto button = MenuItemSpriteFrame::createTinted(
            picture, [this](ButtonItem* sender) { onBtnChooseWorldCallback(sender); });
        worldMenu->addChild(button, 0, static_cast<int>(site.world));
        button->setScale(scale);
        button->place(anchor::kBottom, posForWorld(site.world, kMapPixels));
        if (site.world == markedWorld)
            button->runAction(generateActionForWorldSprite(), kBobActionTag);
        if (game().didKillBossInWorld(site.world)) {
            ImageNode* badge =
                button->addChild(ImageNode::create("main_world_clear.png"), kClearedBadge, kClearedBadge);
            badge->setPosition(button->getContentSize().center());
        }
    }
}

void SelectWorldScene::addMarker(float scale) {
    marker = addChild(createOrBlank<PlayerSprite>(), kMarker, kMarker);
    marker->animate();
    marker->place(anchor::kBottom, markerPlaceOn(markedWorld));
    marker->setScale(scale);
    marker->runAction(generateActionForWorldSprite(), kBobActionTag);
}

ButtonItem* SelectWorldScene::buttonOf(GameWorldID world) const {
    return worldMenu->getChildByTag<ButtonItem>(static_cast<int>(world));
}

Vec2 SelectWorldScene::posForWorld(GameWorldID world, Size designSize) {
    for (const WorldSite& site : kSites) {
        // World2's foot at (501, 741) on the 640 x 1144 map becomes (0.78, 0.65) of the visible
        // area. A world without a site falls through to the origin.
        if (site.world == world)
            return VisibleArea::at({site.foot.x / designSize.width, site.foot.y / designSize.height});
    }
    return {};
}

Vec2 SelectWorldScene::markerPlaceOn(GameWorldID world) const {
    // A button 100 points high lifts the marker by 47. The height is read from the button itself,
    // so addWorldButtons has to run before addMarker.
    return posForWorld(world, kMapPixels) + Vec2{0, buttonOf(world)->getBoundingBox().height * kMarkerShareOfHeight};
}

Action SelectWorldScene::generateActionForWorldSprite() {
    constexpr Vec2 kRise{0, 5};
    return act::repeatForever(act::sequence(act::moveBy(1, kRise), act::moveBy(1, -kRise)));
}

void SelectWorldScene::onEnter() {
    onSceneEnter(ScreenCode::Standalone);
    SoundManager::getInstance()->playBackgroundMusic("BGM_Stage_Select.mp3");
}

// The loop ends after at most four passes, as each one sets the bit of the kingdom that dueKingdom
// has just given. Before the opening has been seen, no kingdom is marked.
void SelectWorldScene::onTransitionFinished() {
    // A kingdom is told of after its boss fight or not at all, so one that was missed counts as seen.
    while (NarrationLayer::wasSeen(NarrationType::Opening) && NarrationLayer::dueKingdom() != NarrationType::None)
        NarrationLayer::markSeen(NarrationLayer::dueKingdom());

    const NarrationType type = dueNarration();
    if (type == NarrationType::None)
        return;
    NarrationLayer* narration = addChild(NarrationLayer::create(type, VisibleArea::center()), kNarration, kNarration);
    if (!narration)
        return;
    if (type == NarrationType::Opening)
        prepareOpening(*narration);
    if (type == NarrationType::DemonCastle)
        revealCastle(*narration);
    else
        narration->showNarrate();
}

// Only one narration is told per visit. The castle goes before the ending, and both before the
// opening; whatever else is due waits for a later visit.
NarrationType SelectWorldScene::dueNarration() {
    if (isCastleToBeRevealed())
        return NarrationType::DemonCastle;
    if (game().canMoveToWorld(GameWorldID::World30) && NarrationLayer::isEndingDue())
        return NarrationType::Ending;
    return NarrationLayer::wasSeen(NarrationType::Opening) ? NarrationType::None : NarrationType::Opening;
}

void SelectWorldScene::prepareOpening(NarrationLayer& narration) {
    marker->setVisible(false);
    marker->setOpacity(0);
    marker->setPosition(VisibleArea::center());
    // Runs once the box has faded out, so the marker appears at the centre where the text was. The
    // help follows with func 2, half a second later by default.
    narration.setFinishFunc1([this] { marker->runAction(act::sequence(act::show(), act::fadeIn(0.5F))); });
    narration.setFinishFunc2([this] { addChild(HelpLayer::create(kAllHelpPages), kHelp, kHelp); });
}

// After a delay of 1 second, the blinking (6 + 1) and the tint (3 + 4) both take 7 seconds, and
// the four sounds fill 4 x 1.731 = 6.9 of them. The text starts 2 seconds later, 10 after the
// call. Until then the hidden narration already takes the touches. It removes itself only after
// its last text, so the captured reference still holds when showNarrate is called.
void SelectWorldScene::revealCastle(NarrationLayer& narration) {
    const auto bubble = [] { SoundManager::getInstance()->playSound("SE_Pot_Loop.mp3"); };
    auto sounds = act::repeat(act::sequence(act::call(bubble), act::delay(kPotSoundSeconds)), 4);
    auto blinking = act::sequence(flickerIntoView(), act::easeIn(act::blink(1, 10), 0.3F));
    auto coloring = act::sequence(act::delay(3), act::tintTo(4, color::kWhite));
    auto reveal = act::sequence(act::show(), act::spawn(std::move(blinking), std::move(coloring)),
                                act::after(2, [&narration] { narration.showNarrate(); }));
    buttonOf(GameWorldID::World30)
        ->runAction(act::sequence(act::delay(1), act::spawn(std::move(sounds), std::move(reveal))));
}

void SelectWorldScene::onBtnChooseWorldCallback(ButtonItem* sender) {
    const GameWorldID world{sender->getTag()};
    if (world == markedWorld) {
        showPopUpConfirm(world);
        return;
    }
    DebugLog("world %d selected", sender->getTag());
    playButtonSound();
    // A fully transparent layer lies over the map until landOn removes it by its tag. A second
    // choice in the meantime would stop the first jump before it reached its landOn.
    addChild(BasePopUpLayer::create(), kBlocker, kBlocker)->setOpacity(0);

    const float scale = marker->getScale().x;
    marker->stopAllActions();
    marker->runAction(act::sequence(act::scaleTo(0.1F, scale, scale / 2), act::scaleTo(0.1F, scale),
                                    act::jumpTo(0.5F, markerPlaceOn(world), kJumpHeightPoints, 1),
                                    act::after(0.2F, [this, world] { landOn(world); })));
}

void SelectWorldScene::landOn(GameWorldID world) {
    removeChildByTag(kBlocker);
    // The bob shifts a button by up to 5 points, and stopping it midway would leave the button off
    // its site, so the position is set anew. This has to happen while markedWorld still names the
    // old world.
    buttonOf(markedWorld)->stopAllActions();
    buttonOf(markedWorld)->setPosition(posForWorld(markedWorld, kMapPixels));
    markedWorld = world;
    marker->stopAllActions();
    marker->runAction(generateActionForWorldSprite(), kBobActionTag);
    buttonOf(world)->runAction(generateActionForWorldSprite(), kBobActionTag);
    showPopUpConfirm(world);
}

void SelectWorldScene::showPopUpConfirm(GameWorldID world) {
    if (!game().canMoveToWorld(world)) {
        showPopUp("この世界へはまだ行けない。", nullptr, nullptr);
        return;
    }
    const char* question = game().didKillBossInWorld(world)
                               ? "すでにこの世界を制覇しています。\nそれでももう一度行きますか？"
                               : "この世界に旅立ちますか？";
    const auto dialog = PopUpLayer::create(
        question, nullptr, [this](PopUpLayer* answered) { onPopUpConfirmChooseWorldOKCallback(answered); });
    // The world travels in the dialog as a number, and the OK callback turns it back into an ID,
    // so the answer does not depend on markedWorld.
    dialog->setAdditionalData(static_cast<int>(world));
    addChild(dialog, kConfirmation, kConfirmation);
}

void SelectWorldScene::onPopUpConfirmChooseWorldOKCallback(PopUpLayer* dialog) {
    // The scene is left only if the move succeeds; otherwise the player stays on the map.
    if (game().moveToWorld(GameWorldID{dialog->getAdditionalData().toInt()}))
        fadeToScene(kLeaveSeconds, LocalRootScene::create(), color::kWhite);
    else
        DebugLog("ERROR: some thing go wrong");
}
