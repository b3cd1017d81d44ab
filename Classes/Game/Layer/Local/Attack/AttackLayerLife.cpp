// The party's death and revival.

#include "Game/Layer/Local/Attack/AttackLayer.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/DeadLayer.h"
#include "Game/Logic/GameEvents.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/EventValueCustom.h"
#include "Game/Object/Battle/FellowSprite.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/PrivateUserDefault.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"

namespace {
// Switches the page between fighting and fallen. While the party is down, the page listens for the
// game's alive status and shows a pop-up, whose button leads to a question about reviving with
// gold or buying more. Paying does not touch the sprites: it changes the game state, and they rise
// when alive runs, for instance on the event that reports the revival.
constexpr float kAdDelaySeconds = 2;
}

void AttackLayer::dead() {
    listen(game_event::kAliveStatus, std::bind_front(&AttackLayer::onEventChangeAliveStatusCallback, this));
    showDeadLayer();
    SoundManager::getInstance()->stopBackgroundMusic();
    playerSprite->die();
    for (const auto& [id, fellow] : fellowSprites)
        fellow->die();
    stopEnemyEffect();
}

// Reverses dead: the listener and the pop-up go, and the sprites, item icons and enemy hits start
// again.
void AttackLayer::alive() {
    stopListening(game_event::kAliveStatus);
    hideDeadLayer();
    playerSprite->animate();
    playerSprite->attack();
    for (const auto& [id, fellow] : fellowSprites) {
        fellow->animate();
        fellow->attack();
    }
    rebuildItemIcons();
    startEnemyEffect();
    LocalRootScene::getInstance()->checkSound();
}

// A report of false leaves the party as it is. The advertisement is scheduled in both cases.
void AttackLayer::onEventChangeAliveStatusCallback(const NamedEvent& event) {
    if (EventValueCustom::valueOf(event).toBool())
        alive();
    showAdsSplashDeadSoon();
}

void AttackLayer::showAdsSplashDeadSoon() {
    runAction(act::after(kAdDelaySeconds, showAdsSplashDead));
}

void AttackLayer::showAdsSplashDead() {
    // Read when the delay is over, so a value changed during those two seconds still counts.
    if (!PrivateUserDefault::getValue(PrivateUserDefault::kNeedThankTwitter, false))
        showPopAdInterstitialWithTag("Death_Screen");
}

void AttackLayer::showDeadLayer() {
    // The check for an existing pop-up lets this be called repeatedly without stacking them.
    if (!GameLogicManager::getInstance()->isAlive() && !getChildByTag(kDeadPopUp))
        addChild(DeadLayer::create(std::bind_front(&AttackLayer::deadShouldRemoveByClickOK, this)), kDeadPopUp,
                 kDeadPopUp);
}

void AttackLayer::deadShouldRemoveByClickOK(DeadLayer*) {
    hideDeadLayer();
    // The wording fits the gold at this moment only. confirmBuyCoinOK decides again from the state
    // it finds.
    const char* question = GameLogicManager::getInstance()->canReviveByCoin()
                               ? "10,000 G ですぐに復活しますか？"
                               : "ゴールドが足りない。\nゴールドを購入しますか？";
    LocalRootScene::getInstance()->showPopUp(question, confirmBuyCoinCancel, confirmBuyCoinOK);
}

void AttackLayer::confirmBuyCoinOK(PopUpLayer* dialog) {
    dialog->remove();
    GameLogicManager& game = *GameLogicManager::getInstance();
    // The dead time can run out while the question is open.
    if (game.isAlive())
        return;
    // The gold may have changed since the question was worded, so too little now leads to the shop
    // whatever the text said. The game is saved only after a revival that succeeded.
    if (!game.canReviveByCoin())
        LocalRootScene::getInstance()->showCoinShop();
    else if (game.reviveByCoin())
        game.saveDataImmediately();
}

void AttackLayer::confirmBuyCoinCancel(PopUpLayer* dialog) {
    dialog->remove();
    LocalRootScene::getInstance()->checkAliveStatus();
}
