/*
 * Drives GameLogicManager through a route of worlds in simulated minutes and notes in the diary
 * when things happened. Each minute taps, spends EXP, collects drops, spends gold and perhaps
 * gambles, until the EXP held covers the next boss's hp or the time limit is reached. Time passes
 * only through pass(), which moves now and the test clock together. The purchases share their
 * estimates: income() and expMissing() judge offers and gambles, and speedPerLevelToJoin() keeps
 * out soldiers too slow for the party.
 */
#include "SimulatedPlayer.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Logic/SoldierLogic.h"
#include "Game/Model/ModelManager.h"
#include "engine/base/FrameScheduler.h"
#include "support/TestClock.h"

#include <algorithm>

namespace {

constexpr float kTickSeconds = 0.05F;

// One minute: the taps, the time in which their boost wears off, and a few looks at the shop.
constexpr double kTapGapSeconds = 0.2;
constexpr int kTaps = 50;
constexpr int kWearOffTicks = 25;
constexpr int kLooks = 3;
constexpr double kLookGapSeconds = 15;
/// What that tapping earns over the minute, in EXP/s before any tap soldier or item.
constexpr double kPlainTapIncome = 2.2;

/// How far ahead the player thinks when weighing a field level against an item.
constexpr double kHorizonSeconds = 6 * 3600;
constexpr double kDeadSeconds = 1800;

} // namespace

SimulatedPlayer::SimulatedPlayer(TestClock& wallClock, Habits ways)
    : game(*GameLogicManager::getInstance()), model(*ModelManager::getInstance()), clock(wallClock), habits(ways) {}

SimulatedPlayer::Diary SimulatedPlayer::play(const std::vector<GameWorldID>& route, double limitSeconds) {
    game.startGameLogic();
    for (const GameWorldID world : route) {
        game.moveToWorld(world);
        game.startNewGame();
        if (habits.reviews)
            game.setReviewedAppStore();
        // Enough EXP does not suffice, as a dead player must also be alive again. The limit is
        // checked between whole minutes, so now can end almost a minute beyond it.
        while ((expMissing() > 0 || !game.isAlive()) && now < limitSeconds)
            playOneMinute();
        if (!game.playWithSingleModeBoss())
            break;
        diary.bossesBeaten.push_back(now);
    }
    return diary;
}

void SimulatedPlayer::playOneMinute() {
    tapAwhile();
    for (int look = 0; look < kLooks; ++look) {
        spendEXP();
        pass(kLookGapSeconds);
    }
    collect();
    spendGold();
    if (habits.gambles)
        gamble();
}

/// One tick, however much time passes: the rules go by the wall clock.
void SimulatedPlayer::pass(double seconds) {
    now += seconds;
    clock.advance(seconds);
    FrameScheduler::getInstance()->update(kTickSeconds);
}

void SimulatedPlayer::tapAwhile() {
    for (int tick = 0; tick < kTaps + kWearOffTicks; ++tick) {
        if (tick < kTaps)
            game.handleUserTap();
        pass(kTapGapSeconds);
    }
}

void SimulatedPlayer::collect() {
    for (const Currency& treasure : game.getCoinsInScreen())
        game.collectTreasure(treasure);
}

void SimulatedPlayer::spendGold() {
    // A monster worth having blocks all other gold spending, even while its price is out of reach,
    // so that the gold adds up.
    if (const auto monster = monsterWorthSummoning()) {
        if (bool goldIsShort = false; game.canBuyMonster(*monster, goldIsShort))
            game.unlockMonster(*monster);
        return;
    }

    // Both are measured in seconds of the party's income per gold.
    double fieldValue = 0;
    if (!game.isMaxLevelField()) {
        const Field& next = model.getFieldLevel(game.getFieldLevel() + 1);
        // A field value rising from 1.0 to 1.2 is a share of 0.2; for 1000 gold that is 0.2 *
        // 21600 / 1000 = 4.32 seconds of income per gold.
        const double share = next.value / model.getFieldLevel(game.getFieldLevel()).value - 1;
        fieldValue = share * kHorizonSeconds / currency::getCostCoin(next.cost);
    }
    const auto items = model.getItemEffects();
    const auto valueOf = [](const auto& entry) {
        const ItemEffect& item = entry.second;
        const double share = item.type == ItemEffect::Type::Online ? item.effectPercent / 100 : 0;
        return share * item.effectTime / currency::getCostCoin(item.cost);
    };
    const auto item = std::ranges::max_element(items, {}, valueOf);

    if (fieldValue < valueOf(*item) && game.canBuyItemType(item->second.type)) {
        // If the item cannot be bought yet, nothing is, and the gold is kept for it rather than
        // spent on the field.
        if (game.canBuyItem(item->first))
            game.buyItem(item->first);
    } else if (game.canUpgradeField()) {
        game.upgradeFieldItem();
    }
}

/// One that would join the party, and for which nothing but gold is missing.
std::optional<int> SimulatedPlayer::monsterWorthSummoning() const {
    for (const int id : game.getAlchemyTableViewList()) {
        CostMap stones = model.getMonsterCostBuy(id);
        // With gold taken out of this copy of the price, haveEnoughCost tests the stones alone.
        // The first match in list order wins, not the fastest.
        stones.erase(CurrencyType::Coin);
        if (int missing = 0; game.isUnlockedMonster(id, missing) &&
                             currency::haveEnoughCost(game.getCurrency(), stones) &&
                             speedPerLevel(model.getSoldier(id)) > speedPerLevelToJoin())
            return id;
    }
    return std::nullopt;
}

void SimulatedPlayer::spendEXP() {
    // Each round buys at most one level and then weighs everything afresh, since a purchase
    // changes EXP, income and prices.
    while (true) {
        const std::vector<Offer> all = offers();

        // Only what earns its price back before the boss is in reach, and of that what does so soonest.
        const double perSecond = income();
        const double secondsToBoss = expMissing() / perSecond;
        std::vector<Offer> choice = all;
        std::erase_if(choice, [=](const Offer& offer) { return offer.price / offer.gain > secondsToBoss; });
        noteWhetherAnythingIsAffordable(choice.empty() ? all : choice);
        const double exp = game.getEXP();
        const auto best = std::ranges::min_element(choice, {}, [=](const Offer& offer) {
            // Waiting time plus payback time. With 50 EXP and 10 EXP/s, an offer of 100 for 10
            // scores 5 + 10 = 15 and beats one of 40 for 2, which scores 0 + 20, although only the
            // second is affordable now.
            return std::max(0.0, offer.price - exp) / perSecond + offer.price / offer.gain;
        });
        // Stops rather than buying the second best, so EXP is saved for the best offer.
        if (best == choice.end() || !game.canBuySoldier(best->id))
            return;

        if (game.haveSoldier(best->id))
            game.upgradeSoldier(best->id);
        else
            game.buySoldier(best->id);
        if (!diary.firstHire && soldier::isHuman(model.getSoldier(best->id)))
            diary.firstHire = now;
        if (!game.isSoldierAttacking(best->id))
            arrangeParty();
    }
}

void SimulatedPlayer::noteWhetherAnythingIsAffordable(const std::vector<Offer>& choice) {
    // The gap is measured before lastAffordable moves, so the stretch that ends now still counts.
    diary.longestWithNothingToBuy = std::max(diary.longestWithNothingToBuy, now - lastAffordable);
    const double exp = game.getEXP();
    if (game.canUpgradeField() || std::ranges::any_of(choice, [=](const Offer& offer) { return offer.price <= exp; }))
        lastAffordable = now;
}

std::vector<SimulatedPlayer::Offer> SimulatedPlayer::offers() const {
    std::vector<int> ids = game.getListAttackableSoldier(false);
    for (const int id : model.getWorld(game.getCurrentWorld()).soldiers) {
        if (!game.haveSoldier(id) && soldier::isHuman(model.getSoldier(id)))
            ids.push_back(id);
    }
    ids.push_back(logic::kTapSoldierId);

    // An offer needs only to equal this speed, so the slowest member of a full party can still be
    // levelled.
    const double toJoin = speedPerLevelToJoin();
    const double fieldFactor = model.getFieldLevel(game.getFieldLevel()).value * (habits.reviews ? 2 : 1);
    std::vector<Offer> choice;
    for (const int id : ids) {
        const Soldier& record = model.getSoldier(id);
        const auto level = static_cast<std::size_t>(game.haveSoldier(id) ? game.getSoldier(id).level : 0);
        // costs[level] is the price of the next level, so a soldier whose level equals the number
        // of costs has none left to buy.
        if (level >= record.costs.size())
            continue;
        const double price = currency::getCostEXP(record.costs[level]);
        // The tap soldier multiplies tap income instead of adding to it: at speed 2 and level 1,
        // tapIncome() is 4.4 and another level adds 4.4 * (2 - 1).
        if (id == logic::kTapSoldierId)
            choice.push_back({id, price, tapIncome() * (record.expSpeed - 1)});
        else if (speedPerLevel(record) >= toJoin)
            choice.push_back({id, price, speedPerLevel(record) * fieldFactor});
    }
    return choice;
}

void SimulatedPlayer::arrangeParty() {
    const auto speedAt = [this](int position) {
        return game.getSoldierEXPSpeed(game.getSoldierIDAtPosition(position));
    };
    for (const int id : game.getListAttackableSoldier(false)) {
        // The party keeps its slowest first, and is full if anyone is left outside.
        if (!game.isSoldierAttacking(id) && game.getSoldierEXPSpeed(id) > speedAt(0))
            game.setFormation(0, id);
    }
}

void SimulatedPlayer::gamble() {
    while (game.canUpgradeTrial() && expMissing() > 0)
        game.upgradeTrial();
    while (game.isAlive() && expMissing() > 0) {
        const double chance = game.getChangeToWinTrial();
        double award = model.getTrialLevel(game.getTrialLevel()).award;
        // A win must outweigh half an hour of income lost to death, both weighted by chance. At
        // 0.9, an award of 10000 and 4 EXP/s, 9000 beats 0.1 * 1800 * 4 = 720 and the player goes
        // on.
        if (chance * award <= (1 - chance) * kDeadSeconds * income())
            return;
        game.playGamble(award);
    }
}

double SimulatedPlayer::speedPerLevel(const Soldier& record) const {
    return record.expSpeed * model.getEffectOfSoldierInWorld(record.id, game.getCurrentWorld());
}

double SimulatedPlayer::speedPerLevelToJoin() const {
    if (game.getSoldierIDAtPosition(logic::kPartySize - 1) == 0)
        return 0;
    return speedPerLevel(model.getSoldier(game.getSoldierIDAtPosition(0)));
}

double SimulatedPlayer::tapIncome() const {
    const int level = game.haveSoldier(logic::kTapSoldierId) ? game.getSoldier(logic::kTapSoldierId).level : 0;
    return kPlainTapIncome * std::pow(model.getSoldier(logic::kTapSoldierId).expSpeed, level);
}

// Tap income keeps this above zero, so spendEXP can divide by it before any soldier is hired.
double SimulatedPlayer::income() const {
    return game.getBaseEXPSpeed() + tapIncome();
}

double SimulatedPlayer::expMissing() const {
    // The next boss is numbered one above the count of finished worlds: after two worlds it is
    // boss 3. The result turns negative once the EXP exceeds its hp.
    const auto fight = static_cast<int>(game.getFinishedWorld().size()) + 1;
    return model.getSingleModeBoss(fight).hp - game.getEXP();
}
