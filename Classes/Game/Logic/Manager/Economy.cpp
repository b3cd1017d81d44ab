// GameLogicManager: gold, stones, items, the field and the review.

#include "Game/Logic/FieldLogic.h"
#include "Game/Logic/GameEvents.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Logic/ItemLogic.h"
#include "Game/Logic/Precondition.h"
#include "Game/Logic/StoneLogic.h"
#include "Utils/PrivateUserDefault.h"
#include "Utils/Saturate.h"
#include "Utils/TimerHelper.h"

#include <cmath>

double GameLogicManager::getCoin() const {
    return getCurrency(CurrencyType::Coin);
}

double GameLogicManager::getCurrency(CurrencyType type) const {
    return currency::getCostFromMap(gameData->currency, type);
}

const CostMap& GameLogicManager::getCurrency() const {
    return gameData->currency;
}

int GameLogicManager::getStone(CurrencyType type) const {
    AssertLog(logic::isStone(type), "stone only");
    // Amounts are held as double, and converting one beyond the range of int directly would be
    // undefined behaviour.
    return saturate<int>(getCurrency(type));
}

void GameLogicManager::increaseCoin(double amount) {
    currency::increaseCoin(gameData->currency, amount);
    // Saved before the event goes out, so that the gold is on file before any listener reacts to
    // it.
    saveDataImmediately();
    reportCoin();
}

void GameLogicManager::increaseCoinByShareTwitter(double amount) {
    // Set before increaseCoin, whose save then holds both the gold and the day on which it was
    // given.
    gameData->twitter_day = TimerHelper::getDayFrom1970();
    increaseCoin(amount);
}

bool GameLogicManager::isAlreadySharedTwitterToday() const {
    // A stored day of 19000 gives 0 on day 19000, so true, and 1 on day 19001, so false.
    return std::abs(gameData->twitter_day - TimerHelper::getDayFrom1970()) < 1;
}

// The coin page

int GameLogicManager::getCoinLevel() const {
    return logic::getCoinLevel(*gameData);
}

bool GameLogicManager::isMaxCoinLevel(int level) const {
    return logic::isMaxCoinLevel(*gameData, level);
}

// Gives a copy, so that a caller can walk through it while collectTreasure changes the original.
std::vector<Currency> GameLogicManager::getCoinsInScreen() const {
    return gameData->coin_in_screen;
}

bool GameLogicManager::collectTreasure(Currency treasure) {
    const bool isCoin = treasure.type == CurrencyType::Coin;
    // The type is tested first, so that any other currency is turned away before the rule is
    // asked. The rule then needs both type and value to match what lies on the page.
    if (!(isCoin || logic::isStone(treasure.type)) || !logic::collectTreasure(*gameData, treasure.type, treasure.value))
        return false;
    if (isCoin) {
        reportCoin();
        return true;
    }
    reportData(game_event::kStoneChange);
    // A stone needs a second event that carries its type and value, so that listeners know which
    // one went away.
    reportData(game_event::kStoneDisappear, data::convertCurrencyToMap(treasure));
    DebugLog("num of coin inscreen %ld", static_cast<long>(gameData->coin_in_screen.size()));
    return true;
}

double GameLogicManager::getCostForStone(CurrencyType type) const {
    // The rule gives a whole cost map, of which only the gold is returned.
    return currency::getCostCoin(logic::getCostOfStone(type, 1));
}

bool GameLogicManager::canBuyStone(CurrencyType type, int count) const {
    return logic::require(logic::isStone(type), "Must be stone") && logic::canBuyStone(*gameData, type, count);
}

bool GameLogicManager::buyStone(CurrencyType type) {
    // One purchase moves two balances, stones up and gold down, so both events follow. A refusal
    // posts neither.
    if (!logic::buyStone(*gameData, type, 1))
        return false;
    reportData(game_event::kStoneChange);
    reportCoin();
    return true;
}

// Items

bool GameLogicManager::haveItem(int id) const {
    return logic::haveItem(*gameData, id);
}

const UserItem& GameLogicManager::getItem(int id) const {
    return logic::getItem(*gameData, id);
}

bool GameLogicManager::canBuyItem(int id) const {
    return logic::canBuyItem(*gameData, id);
}

bool GameLogicManager::canBuyItemType(ItemEffect::Type type) const {
    return logic::canBuyItemType(*gameData, type);
}

bool GameLogicManager::buyItem(int id) {
    if (!logic::buyItem(*gameData, id))
        return false;
    // An elapsed time of 0 lets the new item count at once without using up any time of the active
    // ones. Starting from the items is enough, since the base speed does not build on them. The
    // tap boost comes after the items and so is refreshed too.
    updateEXPSpeedFromItem(0, TimerHelper::getTimeMilliSeconds(), true);
    reportCoin();
    reportData(game_event::kUpdateItemInfo, id);
    return true;
}

// The field and the review

int GameLogicManager::getFieldLevel() const {
    return gameData->field;
}

bool GameLogicManager::isMaxLevelField() const {
    return logic::isMaxLevelField(*gameData);
}

bool GameLogicManager::canUpgradeField() const {
    return logic::canUpgradeField(*gameData);
}

bool GameLogicManager::upgradeFieldItem() {
    // The rule settles both level and price. The events and the new speeds follow only on success,
    // so listeners already read the new level.
    if (!logic::upgradeField(*gameData))
        return false;
    reportData(game_event::kFieldChange, gameData->field);
    reportCoin();
    refreshSpeeds();
    reportEXP();
    return true;
}

bool GameLogicManager::didReviewedAppStore() const {
    return gameData->review_app;
}

void GameLogicManager::setReviewedAppStore() {
    // Must come before refreshSpeeds, or the speeds would be recomputed without the doubling.
    gameData->review_app = true;
    refreshSpeeds();
    saveDataImmediately();
    // Kept in PrivateUserDefault and not in the player's state, so the save above does not cover
    // it.
    PrivateUserDefault::setValue(PrivateUserDefault::kNeedThankReview, true);
}
